#include "core/game.h"

namespace hw {

Game::Game(rt::Backends backends) : rt::Runtime(std::move(backends)) {
  set_globals(&global);
  add_room({.name = "room_init"});
}

}  // namespace hw
