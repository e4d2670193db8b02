/*
 * Keeps an instance's motion in two forms, speed with direction and hspeed with vspeed, and wraps
 * its animation. Each setter stores its own form and then rebuilds the other through
 * sync_from_polar() or sync_from_cartesian(). Access by field name points straight at the private
 * values, so after_field_write() has to run the matching sync afterwards. The inline
 * apply_motion() calls apply_forces() and wrap_image_index() only for the cases it doesn't settle
 * itself.
 */
#include "runtime/instance.h"

#include <cmath>
#include <numbers>

#include "runtime/runtime.h"

namespace rt {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;

// Keeps tiny float noise out of the cartesian parts of a polar motion (cos 90° is not quite 0).
double clean(double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; }
}  // namespace

bool Instance::is_a(ClassId ancestor) const { return runtime_->classes().is_a(class_id_, ancestor); }

void Instance::on_draw() {
  // A negative index means no sprite, so the default draw does nothing.
  if (sprite_index < 0) return;
  runtime_->renderer().draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                                       image_blend, image_alpha);
}

// The minus on vspeed makes direction 90 point toward smaller y: at speed 4 it gives hspeed 0 and
// vspeed -4.
void Instance::sync_from_polar() {
  hspeed_ = clean(speed_ * std::cos(direction_ * kDegToRad));
  vspeed_ = clean(-speed_ * std::sin(direction_ * kDegToRad));
}

void Instance::sync_from_cartesian() {
  speed_ = std::hypot(hspeed_, vspeed_);
  // At rest there is no angle to take, so the last direction stays and a later set_speed() resumes
  // along it.
  if (hspeed_ != 0 || vspeed_ != 0) {
    double d = std::atan2(-vspeed_, hspeed_) / kDegToRad;
    // atan2 yields -180 to 180: hspeed 0 with vspeed 3 gives -90, stored as 270.
    direction_ = d < 0 ? d + 360 : d;
  }
}

void Instance::set_speed(double s) {
  speed_ = s;
  sync_from_polar();
}

void Instance::set_direction(double d) {
  // fmod keeps the sign, so -450 becomes -90 and then 270.
  d = std::fmod(d, 360.0);
  direction_ = d < 0 ? d + 360 : d;
  sync_from_polar();
}

void Instance::set_hspeed(double h) {
  hspeed_ = h;
  sync_from_cartesian();
}

void Instance::set_vspeed(double v) {
  vspeed_ = v;
  sync_from_cartesian();
}

void Instance::set_motion(double direction_deg, double s) {
  // Stored first, because set_direction() ends by rebuilding hspeed and vspeed from it.
  speed_ = s;
  set_direction(direction_deg);
}

void Instance::apply_forces() {
  if (friction != 0 && speed_ != 0) {
    // Positive friction stops at 0 instead of reversing the motion: speed 0.3 with friction 0.5
    // ends at 0, and a negative speed rises toward 0.
    double s = speed_ > 0 ? std::max(0.0, speed_ - friction) : std::min(0.0, speed_ + friction);
    set_speed(s);
  }
  if (gravity != 0) {
    // Both components change before the one sync. The default direction 270 adds gravity to vspeed
    // alone, as clean() drops the cosine's noise.
    hspeed_ += clean(gravity * std::cos(gravity_direction * kDegToRad));
    vspeed_ += clean(-gravity * std::sin(gravity_direction * kDegToRad));
    sync_from_cartesian();
  }
}

void Instance::wrap_image_index(double frames) {
  // With 0 frames this test keeps fmod from a zero divisor, which would give NaN.
  if (frames > 0 && (image_index >= frames || image_index < 0)) {
    // One lap past either end, the usual case, wraps by a subtraction that is as exact as fmod.
    if (image_index >= frames && image_index < 2 * frames) image_index -= frames;
    else if (image_index >= -frames && image_index < 0) image_index += frames;
    else image_index = std::fmod(image_index, frames);
  }
  // Needed after fmod, which keeps the sign: with 8 frames, -20 becomes -4 and ends at 4.
  if (image_index < 0) image_index += frames;
}

FieldRef Instance::member_field(std::string_view name) {
  return find_member(name, {
                               {"x", &x},
                               {"y", &y},
                               {"xprevious", &xprevious},
                               {"yprevious", &yprevious},
                               {"xstart", &xstart},
                               {"ystart", &ystart},
                               {"depth", &depth},
                               {"visible", &visible},
                               {"persistent", &persistent},
                               {"sprite_index", &sprite_index},
                               {"mask_index", &mask_index},
                               {"image_index", &image_index},
                               {"image_speed", &image_speed},
                               {"image_xscale", &image_xscale},
                               {"image_yscale", &image_yscale},
                               {"image_angle", &image_angle},
                               {"image_blend", &image_blend},
                               {"image_alpha", &image_alpha},
                               {"speed", &speed_},
                               {"direction", &direction_},
                               {"hspeed", &hspeed_},
                               {"vspeed", &vspeed_},
                               {"gravity", &gravity},
                               {"gravity_direction", &gravity_direction},
                               {"friction", &friction},
                           });
}

void Instance::after_field_write(std::string_view name) {
  // The field already holds the new value; passing it back through the setter rebuilds hspeed and
  // vspeed, and for direction also reduces the angle.
  if (name == "speed") set_speed(speed_);
  else if (name == "direction") set_direction(direction_);
  else if (name == "hspeed" || name == "vspeed") sync_from_cartesian();
}

}  // namespace rt
