// The controller's step: one block per state in the order 0 to 5, each testing the state anew, so
// a state entered by an earlier block gets its first tick in the same step; then the win check.
#include "battle/battle.h"
#include "battle/battle_ending.h"
#include "battle/board/board_operations.h"
#include "battle/board_link.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slots.h"
#include "battle/menu/menu_input.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle/battle_states.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

bool box_0_free(Game& game) { return board_text_typer(game, 0) == rt::kNoone; }

void tick_dialog(Game& game) {
  if (!box_0_free(game)) return;
  if (!Dialog_IsEmpty(game))
    Battle_SetDialog(game, Dialog_Get(game) + "{pause}{end}");
  else if (Battle_IsDialogAutoEnd(game))
    Battle_EndDialog(game);
}

// The soul is held at the board's centre until the bubbles are read and the board stands still.
void tick_turn_preparation(Game& game) {
  if (rt::ClassId souls = game.classes().find("battle_soul"); souls != rt::kNoone) {
    Anim_Destroy(game, souls, "x");
    Anim_Destroy(game, souls, "y");
  }
  if (rt::Instance* soul = soul_of(game)) {
    const BoardFrame board = board_frame(game);
    soul->x = board.x;
    soul->y = board.y;
  }
  if (Battle_IsTurnPreparationAutoEnd(game) && !exists_by_name(game, "battle_dialog_enemy") &&
      !Battle_IsBoardTransforming(game))
    Battle_EndTurnPreparation(game);
}

// Above 0 the time drops by one; the step that finds it at 0 ends the turn; below 0 is endless.
void tick_turn(Game& game) {
  battle& b = *battle_of(game);
  if (b._turn_time > 0)
    b._turn_time -= 1;
  else if (b._turn_time == 0)
    Battle_EndTurn(game);
}

void tick_board_reset(Game& game) {
  if (Battle_IsBoardTransforming(game)) return;
  Battle_CallEnemyEvent(game, 13);
  Battle_GotoNextState(game);
}

void tick_end(Game& game) {
  if (box_0_free(game)) Battle_End(game);
}

struct Block {
  int state;
  void (*tick)(Game&);
};

constexpr Block kBlocks[] = {
    {BATTLE_STATE::MENU, menu_input},
    {BATTLE_STATE::DIALOG, tick_dialog},
    {BATTLE_STATE::TURN_PREPARATION, tick_turn_preparation},
    {BATTLE_STATE::TURN, tick_turn},
    {BATTLE_STATE::BOARD_RESET, tick_board_reset},
    {BATTLE_STATE::END, tick_end},
};

}  // namespace

void battle::on_step() {
  Game& game = game_of(*this);
  if (const rt::Instance* soul = soul_of(game)) {
    tempx = soul->x;
    tempy = soul->y;
  }
  for (const Block& block : kBlocks)
    if (_state == block.state) block.tick(game);
  check_for_win(game);
}

rt::FieldRef battle::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_state", &_state},
                                            {"_state_next", &_state_next},
                                            {"_enemy_atk", &_enemy_atk},
                                            {"_turn_number", &_turn_number},
                                            {"_turn_time", &_turn_time},
                                            {"_dialog_auto_end", &_dialog_auto_end},
                                            {"_dialog_enemy_auto_end", &_dialog_enemy_auto_end},
                                            {"_reward_exp", &_reward_exp},
                                            {"_reward_gold", &_reward_gold},
                                            {"_player_temp_atk", &_player_temp_atk},
                                            {"_player_temp_def", &_player_temp_def},
                                            {"_player_temp_spd", &_player_temp_spd},
                                            {"_player_temp_inv", &_player_temp_inv},
                                            {"_player_inv", &_player_inv},
                                            {"tempx", &tempx},
                                            {"tempy", &tempy}});
  if (std::holds_alternative<std::monostate>(own)) own = menu_field(menu, name);
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
