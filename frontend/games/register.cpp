/*
 * Makes the selection screen and the title card known to the engine: classes are added under
 * string names, then two rooms are defined that refer to those names. Each room lists a single
 * starting instance; the selection controller creates its cards, arrows and other pieces itself.
 */
#include "frontend/games/register.h"

#include "core/game.h"
#include "frontend/games/game_selection_pieces.h"
#include "frontend/games/logo_emberlay.h"
#include "frontend/games/obj_game_selection.h"

namespace hw {

void register_games(Game& game) {
  rt::ClassRegistry& classes = game.classes();
  classes.add<obj_game_selection, rt::Instance>("obj_game_selection");
  classes.add<obj_game, rt::Instance>("obj_game");
  classes.add<obj_game_selection_arrow_left, rt::Instance>("obj_game_selection_arrow_left");
  classes.add<obj_game_selection_arrow_right, rt::Instance>("obj_game_selection_arrow_right");
  classes.add<obj_game_selection_arrow_up, rt::Instance>("obj_game_selection_arrow_up");
  classes.add<obj_game_selection_arrow_down, rt::Instance>("obj_game_selection_arrow_down");
  classes.add<obj_game_selection_scrollbar, rt::Instance>("obj_game_selection_scrollbar");
  classes.add<obj_game_selection_quit, rt::Instance>("obj_game_selection_quit");
  classes.add<logo_emberlay, rt::Instance>("logo_emberlay");
  // The room refers to its class by this string, so it has to match the name registered above.
  game.add_room({.name = "room_games", .instances = {{.class_name = "obj_game_selection"}}});
  game.add_room({.name = "room_logo_emberlay", .instances = {{.class_name = "logo_emberlay"}}});
}

}  // namespace hw
