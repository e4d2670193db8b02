/*
 * Each step asks whether a matching character overlaps and turns the answer into user events 0 and
 * 1, which subclasses can override. Two flags carry the state between steps: the base enter
 * handler sets `_triggered`, while the step itself keeps `_collided_previous`.
 */
#include "overworld/triggers/trigger.h"

#include "core/game.h"
#include "overworld/characters/character.h"
#include "overworld/debug_marks.h"
#include "runtime/collision/collision.h"

namespace hw {

void trigger::on_create() {
  if (sprite_index < 0) sprite_index = runtime().sprites().find(kTriggerSprite);
  depth = kTriggerDepth;
}

bool trigger::matching_character_overlaps() {
  Game& game = game_of(*this);
  rt::Instance* found = game.find_first(game.classes().id_of<character>(), [&](const rt::Instance& inst) {
    const auto& ch = static_cast<const character&>(inst);
    return (user_char == -1 || ch.char_id == user_char) && rt::place_meeting(*this, x, y, ch.id());
  });
  return found != nullptr;
}

void trigger::on_step() {
  const bool overlapping = matching_character_overlaps();
  // With the base handler, overlap on steps 5 to 8 gives event 0 on step 5 and event 1 on step 9.
  // `_triggered` then stays true, so neither branch runs again.
  if (!_triggered && overlapping) {
    game_of(*this).user_event(*this, 0);
    _collided_previous = true;
  } else if (_triggered && _collided_previous && !overlapping) {
    game_of(*this).user_event(*this, 1);
    _collided_previous = false;
  }
}

void trigger::on_user(int n) {
  if (n == 0) _triggered = true;
}

void trigger::on_draw() { draw_debug_mark(*this, debug_label()); }

rt::FieldRef trigger::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(
      name, {{"user_char", &user_char}, {"_triggered", &_triggered}, {"_collided_previous", &_collided_previous}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
