/*
 * Places text typers in the board's two boxes and ends the dialog state. The battle record keeps
 * one typer id per box: placing text destroys the old typer before a new id is stored, and a
 * lookup checks that the stored id still exists.
 */
#include "battle/dialog_ops.h"

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board_link.h"
#include "battle/enemy_slots.h"
#include "core/game.h"
#include "text/dialog_queue.h"
#include "text/text_typer.h"

namespace hw {

rt::InstanceId place_board_text(Game& game, const char* prefix, double x, double y, const std::string& text,
                                bool choice, bool column) {
  battle* b = battle_of(game);
  if (!b) return rt::kNoone;
  rt::InstanceId& box = b->_dialog[column ? 1 : 0];
  if (rt::Instance* old = game.find(box)) game.destroy(*old);
  // Cleared before the empty-text return, so the box does not keep the id of a destroyed typer.
  box = rt::kNoone;
  if (text.empty()) return rt::kNoone;
  auto* typer = game.create<text_typer>(x + (choice ? 40 : 0) + (column ? 256 : 0), y);
  typer->set_text(prefix + std::string(choice ? "{instant true}" : "") + text);
  box = typer->id();
  return box;
}

rt::InstanceId Battle_SetDialog(Game& game, const std::string& text, bool choice, bool column) {
  const BoardFrame board = board_frame(game);
  // On the resting board this is x 320 - 283 + 20 = 57 and y 320 - 65 + 15 = 270; a choice in the
  // second column starts at 57 + 40 + 256 = 353.
  return place_board_text(game, kBoardTextPrefix, board.x - board.left + 20, board.y - board.up + 15, text, choice,
                          column);
}

rt::InstanceId board_text_typer(Game& game, int box) {
  battle* b = battle_of(game);
  return b && game.exists(b->_dialog[box]) ? b->_dialog[box] : rt::kNoone;
}

bool Battle_SetDialogAutoEnd(Game& game, bool on) { return set_record(game, &battle::_dialog_auto_end, on); }
bool Battle_IsDialogAutoEnd(Game& game) { return get_record(game, &battle::_dialog_auto_end, false); }

bool Battle_EndDialog(Game& game) {
  if (Battle_GetState(game) != BATTLE_STATE::DIALOG) return false;
  Dialog_Clear(game);
  Battle_CallEnemyEvent(game, 7);
  Battle_GotoNextState(game);
  return true;
}

}  // namespace hw
