#include "core/game.h"
#include "core/register.h"

namespace hw {

namespace {
// The first screens the world leaves for, as empty rooms until their screens are built.
void add_placeholder_rooms(Game& game) {
  for (const char* name : {"room_controller", "room_logo", "room_lobby"})
    if (game.room_find(name) < 0) game.add_room({.name = name});
}
}  // namespace

void register_frontend(Game& game) { add_placeholder_rooms(game); }

}  // namespace hw
