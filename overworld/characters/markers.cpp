/*
 * Gives the small room objects their pictures and per-frame behaviour. Creation takes a default
 * sprite unless one was set; after that the landmark only draws its debug mark, the pillar follows
 * the camera and the exclamation counts down its own life.
 */
#include "overworld/characters/markers.h"

#include "core/game.h"
#include "core/view/camera.h"
#include "overworld/debug_marks.h"

namespace hw {
namespace {

constexpr double kPillarDepth = -700;
constexpr double kPillarParallax = 1.2;
constexpr double kExclamationDepth = -1600;
constexpr double kLandmarkLabelDx = -15, kLandmarkLabelDy = -20;

// Keeps a sprite given before creation, else takes the class's own picture.
void take_sprite(rt::Instance& inst, const char* name) {
  if (inst.sprite_index < 0) inst.sprite_index = inst.runtime().sprites().find(name);
}

}  // namespace

void hint_landmark::on_create() { take_sprite(*this, "spr_hint_landmark"); }

void hint_landmark::on_draw() {
  draw_debug_mark(*this, "landmark(" + rt::to_display_string(landmark_id) + ")", kLandmarkLabelDx, kLandmarkLabelDy);
}

rt::FieldRef hint_landmark::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"landmark_id", &landmark_id}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void char_pillar::on_create() {
  take_sprite(*this, "spr_char_pillar");
  depth = kPillarDepth;
  x_at_creation_ = x;
}

void char_pillar::on_step() {
  const camera* cam = game_of(*this).first<camera>();
  // Computed from the creation position each frame, so no error adds up: a camera at 100 puts the
  // pillar 120 px left of where it was created. Without a camera it stands at that position.
  x = x_at_creation_ - kPillarParallax * (cam ? cam->x : 0);
}

void exclamation::on_create() {
  take_sprite(*this, "spr_exclamation");
  depth = kExclamationDepth;
  image_index = 0;
  image_speed = 0;
}

void exclamation::on_step() {
  _count += 1;
  // The count rises before the test, so a time of 60 ends on the 60th step and a time of 0 on the
  // first.
  if (_count >= time) runtime().destroy(*this);
}

rt::FieldRef exclamation::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"time", &time}, {"_count", &_count}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
