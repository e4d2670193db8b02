/*
 * Connects the runtime's events to the functions that do the work, passing the world along as
 * their shared state. Begin step, step and end step run in that order each frame, and the HUD is
 * drawn afterwards. Apart from the room bookkeeping, the handlers hold little logic.
 */
#include "core/world/world.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/world/first_screen.h"
#include "core/world/karma_clamp.h"
#include "core/world/world_end.h"
#include "core/world/world_labels.h"
#include "core/world/world_start.h"
#include "core/world/world_step.h"

namespace hw {

void world::on_create() {
  depth = kWorldDepth;
  // Persistence carries the world through room changes; without it, it would be destroyed on
  // leaving the first room.
  persistent = true;
}

Game& world::game() const { return game_of(*this); }

void world::on_game_start() { run_game_start(*this); }

void world::on_timer(int n) {
  if (n == kStartTimer) leave_first_room(*this);
}

void world::on_room_start() {
  Game& g = game();
  // Runs on every room start, so the stored room follows the player and a later save can return
  // there.
  Flag_Set(g, FLAG_TYPE::STATIC, FLAG_STATIC::ROOM, g.room_name(g.room()));
  // A room kept alive for a battle or a shop comes back once; after that it is an ordinary room.
  g.set_room_persistent(g.room(), false);
}

void world::on_begin_step() { run_begin_step(*this); }
void world::on_step() { run_step(*this); }
// Clamped in the end step, after the changes other instances made in their steps.
void world::on_end_step() { clamp_karma(game()); }
void world::on_draw_gui() { draw_world_labels(*this); }
void world::on_game_end() { run_game_end(*this); }

rt::FieldRef world::member_field(std::string_view name) {
  // These fields can be reached by name from outside, as the window size setting does; other names
  // fall through to the base class.
  rt::FieldRef f = rt::find_member(name, {
                                             {"volume", &volume},
                                             {"_window_size", &_window_size},
                                             {"_time", &_time},
                                             {"_frame_skip", &_frame_skip},
                                             {"quitting_timer", &quitting_timer},
                                             {"quitting_text", &quitting_text},
                                         });
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

world* world_of(Game& game) { return game.first<world>(); }

}  // namespace hw
