#include "core/game.h"

#include "core/register.h"
#include "runtime/draw/sprite_art.h"

namespace hw {

Game::Game(rt::Backends backends) : rt::Runtime(std::move(backends)) {
  set_globals(&global);
  rt::load_sprite_art(*this);
  add_room({.name = "room_init"});
  register_core(*this);
  register_text(*this);
  register_battle(*this);
  register_bullets(*this);
  register_fights(*this);
  register_overworld(*this);
  register_frontend(*this);
}

}  // namespace hw
