/*
 * Computes the room area to show and hands it to the renderer. The step event advances the shake,
 * and the end step places the view from the position, zoom and target. Each shake axis is a bundle
 * of references to the camera's own fields, so the same helpers serve both axes and write straight
 * into the instance. A reset puts all of this back to its defaults and applies it at once.
 * Camera_Shake only fills in the settings; the motion comes from the steps that follow.
 */
#include "core/view/camera.h"

#include <algorithm>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {
namespace {

// The axis is const but its members refer to the camera's fields, so these assignments change the
// camera.
void restart_axis(const ShakeAxis& axis) {
  axis.pos = 0;
  axis.time = 0;
  axis.positive = true;
}

// An axis at rest forgets its settings, so the next shake starts from the defaults.
void rest_axis(const ShakeAxis& axis) {
  axis.speed = 0;
  axis.decrease = 1;
  axis.random = false;
  restart_axis(axis);
}

// The view stays inside the room while following, when the room is at least the view's size.
double keep_in_room(double pos, double view_size, double room_size) {
  // In a room 1000 wide with a view of 640, a position of 700 becomes 360. If the room is smaller
  // than the view, the upper limit is negative and the outer max pins the view to 0.
  return std::max(0.0, std::min(pos, room_size - view_size));
}

// A scale of 2 shows half the size, 640 becoming 320; a scale of 0 leaves the size alone and
// avoids a division by zero.
double zoomed(double size, double scale) { return scale != 0 ? size / scale : size; }

}  // namespace

void camera::on_create() {
  persistent = true;
  reset();
}

void camera::on_room_start() { reset(); }

void camera::on_user(int n) {
  if (n == 0) reset();
}

// The renderer outlives the camera, so it gets the plain full-size view back instead of the last
// zoom or shake.
void camera::on_clean_up() { runtime().renderer().set_view(0, 0, rt::kGameWidth, rt::kGameHeight); }

void camera::reset() {
  // Tweens go first, because one still running would overwrite the defaults set below.
  Anim_Destroy(game_of(*this), id());
  x = 0;
  y = 0;
  width = rt::kGameWidth;
  height = rt::kGameHeight;
  scale_x = 1;
  scale_y = 1;
  angle = 0;
  target = rt::kNoone;
  shake_x = 0;
  shake_y = 0;
  // Resting an axis also clears its speed, decrease, random flag, offset and counter, so reset
  // only has to zero the amplitudes itself.
  rest_axis(axis_x());
  rest_axis(axis_y());
  // Applied here so that the renderer does not keep the old view until the next end step.
  apply_view();
}

// Amplitude, speed and decrease stay as they are; only the progress of the shake starts over.
void camera::restart_shake() {
  restart_axis(axis_x());
  restart_axis(axis_y());
}

void camera::on_step() {
  rt::Random& random = runtime().random();
  // The list holds copies of the two axes, but their references still lead to the camera's fields.
  for (const ShakeAxis& axis : {axis_x(), axis_y()}) {
    if (axis.distance > 0)
      shake_step(axis, random);
    else
      rest_axis(axis);
  }
}

// The view is placed after every instance has moved, so a followed target is centred where it
// ends the frame.
void camera::on_end_step() { apply_view(); }

double camera::view_width() const { return zoomed(width, scale_x); }
double camera::view_height() const { return zoomed(height, scale_y); }

void camera::apply_view() {
  const double view_w = view_width(), view_h = view_height();
  // The shake offset goes into local values, so x and y keep the unshaken position and the offsets
  // do not add up from frame to frame.
  double view_x = x + _shake_pos_x, view_y = y + _shake_pos_y;
  if (const rt::Instance* followed = runtime().find(target)) {
    const rt::RoomDef* room = runtime().room_def(runtime().room());
    // Centring uses the zoomed size: a target at x = 500 gives 180 at zoom 1 (500 - 320) and 340
    // at zoom 2 (500 - 160).
    view_x = followed->x - view_w / 2;
    view_y = followed->y - view_h / 2;
    // Without a room definition there are no bounds to keep to, and the centred position is used
    // as it is.
    if (room) {
      view_x = keep_in_room(view_x, view_w, room->width);
      view_y = keep_in_room(view_y, view_h, room->height);
    }
    // Written back so that the view stays where it was when the target is cleared or destroyed.
    x = view_x;
    y = view_y;
  }
  runtime().renderer().set_view(view_x, view_y, view_w, view_h, angle);
}

rt::FieldRef camera::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"width", &width},
                                               {"height", &height},
                                               {"scale_x", &scale_x},
                                               {"scale_y", &scale_y},
                                               {"angle", &angle},
                                               {"target", &target},
                                               {"shake_x", &shake_x},
                                               {"shake_y", &shake_y},
                                               {"shake_speed_x", &shake_speed_x},
                                               {"shake_speed_y", &shake_speed_y},
                                               {"shake_random_x", &shake_random_x},
                                               {"shake_random_y", &shake_random_y},
                                               {"shake_decrease_x", &shake_decrease_x},
                                               {"shake_decrease_y", &shake_decrease_y},
                                               {"_shake_pos_x", &_shake_pos_x},
                                               {"_shake_pos_y", &_shake_pos_y},
                                               {"_shake_time_x", &_shake_time_x},
                                               {"_shake_time_y", &_shake_time_y},
                                               {"_shake_positive_x", &_shake_positive_x},
                                               {"_shake_positive_y", &_shake_positive_y},
                                           });
  // Names not listed above, including x and y, are left to the base class.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void Camera_Reset(Game& game) {
  if (camera* cam = game.first<camera>()) cam->reset();
}

bool Camera_Shake(Game& game, double x, double y, double speed_x, double speed_y, bool random_x, bool random_y,
                  double decrease_x, double decrease_y, bool blur) {
  camera* cam = game.first<camera>();
  if (!cam) return false;
  cam->shake_x = x;
  cam->shake_y = y;
  cam->shake_speed_x = speed_x;
  cam->shake_speed_y = speed_y;
  cam->shake_random_x = random_x;
  cam->shake_random_y = random_y;
  cam->shake_decrease_x = decrease_x;
  cam->shake_decrease_y = decrease_y;
  // Clears offsets and hold counters left by a shake in progress, so the new one starts from the
  // centre with a positive step.
  cam->restart_shake();
  if (blur) create_by_name(game, "obj_effect_blur", 0);  // made with its own defaults, as Blur_Make() does
  return true;
}

}  // namespace hw
