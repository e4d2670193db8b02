/*
 * Binds the board's classes to name strings in the game's class registry, then stores two
 * callbacks in the shared typer services that point the renderer at the board's surface and back.
 */
#include "battle/board/register_board.h"

#include "battle/block.h"
#include "battle/board/battle_board.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_cover.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_rect.h"
#include "battle/board/board_roundrect.h"
#include "core/game.h"
#include "text/typer_services.h"

namespace hw {

namespace {

// Glyphs at the board's depth draw into its interior while a board exists.
void wire_board_surface(Game& game) {
  TyperServices& s = game.state<TyperServices>();
  // The lambda holds the game by reference, so it must not outlive it. The surface is fetched at
  // each call rather than once here, so text goes to whatever surface the board has at that
  // moment.
  s.begin_board_surface = [&game] { return game.renderer().surface_set_target(Battle_GetBoardSurface(game)); };
  s.end_board_surface = [&game] { game.renderer().surface_reset_target(); };
}

}  // namespace

void register_board(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<block, rt::Instance>("block");
  c.add<battle_board, rt::Instance>("battle_board");
  c.add<battle_board_extra, rt::Instance>("battle_board_extra");
  c.add<battle_board_extra_circle, rt::Instance>("battle_board_extra_circle");
  c.add<battle_board_extra_rect, rt::Instance>("battle_board_extra_rect");
  c.add<battle_board_extra_roundrect, rt::Instance>("battle_board_extra_roundrect");
  c.add<battle_board_cover, rt::Instance>("battle_board_cover");
  wire_board_surface(game);
}

}  // namespace hw
