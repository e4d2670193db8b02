/*
 * Builds the game root: the base takes the backends first, then the body connects the globals,
 * loads art, adds the first room and registers the classes.
 */
#include "core/game.h"

#include "core/register.h"
#include "core/world/first_room.h"
#include "runtime/draw/sprite_art.h"

namespace hw {

Game::Game(rt::Backends backends, Boot boot) : rt::Runtime(std::move(backends)) {
  set_globals(&global);
  rt::load_sprite_art(*this);
  add_room(first_room(boot));
  register_core(*this);
  register_text(*this);
  register_battle(*this);
  register_bullets(*this);
  register_fights(*this);
  register_overworld(*this);
  register_frontend(*this);
}

}  // namespace hw
