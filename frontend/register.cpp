#include "core/game.h"
#include "core/register.h"
#include "frontend/boot/register.h"
#include "frontend/debug/obj_debug.h"
#include "frontend/games/register.h"
#include "frontend/option_screens.h"
#include "frontend/title/register.h"
#include "frontend/touch/register.h"

namespace hw {

namespace {
// The screens the built ones lead to, as empty rooms until their screens are built.
void add_placeholder_rooms(Game& game) {
  for (const char* name : {"room_gameover"})
    if (game.room_find(name) < 0) game.add_room({.name = name});
}
}  // namespace

void register_frontend(Game& game) {
  register_boot(game);
  register_debug(game);
  register_title(game);
  register_touch(game);
  register_option_screens(game);
  register_games(game);
  add_placeholder_rooms(game);
}

}  // namespace hw
