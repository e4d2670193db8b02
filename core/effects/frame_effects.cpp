/*
 * Redraws the copied frame altered: as a grid of small copies, with shifted rows, as three tinted
 * layers or through a grey shader. The base class blacks out the cover first and then calls redraw
 * with the copy, so the code here just draws and puts back the blend mode or shader it changed.
 * Parameters are plain fields that other code can reach by name through member_field.
 */
#include "core/effects/frame_effects.h"

#include <cmath>

#include "runtime/runtime.h"

namespace hw {
namespace {

constexpr double kWidth = rt::kGameWidth, kHeight = rt::kGameHeight;

// Falls back to the game size when the current room has no definition.
double room_size(const rt::Runtime& runtime, bool width) {
  const rt::RoomDef* room = runtime.room_def(runtime.room());
  if (!room) return width ? kWidth : kHeight;
  return width ? room->width : room->height;
}

}  // namespace

void obj_effect_screens::redraw(rt::Renderer& r, int copy) {
  // The corner of the middle copy. With s 0.2 on 640x480 it is 256,192, so column -2 starts at 0
  // and column 2 ends at 640: weight 2 just fills the width.
  const double left = (kWidth - kWidth * s) / 2, top = (kHeight - kHeight * s) / 2;
  for (int j = -static_cast<int>(height); j <= static_cast<int>(height); ++j)
    for (int i = -static_cast<int>(weight); i <= static_cast<int>(weight); ++i)
      r.draw_surface_ext(copy, left + i * kWidth * s, top + j * kHeight * s, s, s, 0, rt::c_white, 1);
}

rt::FieldRef obj_effect_screens::member_field(std::string_view name) {
  // An empty result means the name is not one of ours, and the base class gets its turn.
  const rt::FieldRef own = rt::find_member(name, {{"weight", &weight}, {"height", &height}, {"s", &s}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

// Callers pass ranges such as -20 to 20: the magnitude is what counts.
void obj_effect_glitch::redraw(rt::Renderer& r, int copy) {
  rt::Random& random = runtime().random();
  // Picked once per redraw, so the rows of one frame share a reach while each draws its own shift
  // within it.
  const double a = std::fabs(random.integer(50) >= 40 ? range_max : range_min);
  const auto reach = static_cast<long long>(a);
  const int rows = static_cast<int>(cover_height());
  for (int y = 0; y < rows; ++y) {
    const auto shift = static_cast<double>(random.integer_range(-reach, reach));
    r.draw_surface_part_ext(copy, 0, y, kWidth, 1, shift, y, 1, 1, rt::c_white, 1);
  }
}

double obj_effect_glitch::cover_width() const { return room_size(runtime(), true); }
double obj_effect_glitch::cover_height() const { return room_size(runtime(), false); }

rt::FieldRef obj_effect_glitch::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"range_min", &range_min}, {"range_max", &range_max}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void obj_effect_rgb::redraw(rt::Renderer& r, int copy) {
  constexpr int kTints[] = {rt::make_colour_rgb(255, 0, 0), rt::make_colour_rgb(0, 255, 0),
                            rt::make_colour_rgb(0, 0, 255)};
  rt::Random& random = runtime().random();
  const auto reach = static_cast<long long>(std::fabs(range));
  // Where the three copies coincide they sum to the original colours. This relies on the black
  // cover below them.
  r.gpu_set_blendmode(rt::BlendMode::Add);
  for (int k = 0; k < 3; ++k) {
    // With range 4, red lands at -4,-4, green at 0,0 and blue at 4,4; a negative range swaps red
    // and blue.
    double dx = (k - 1) * range, dy = dx;
    if (shake) {
      dx = static_cast<double>(random.integer_range(-reach, reach));
      dy = static_cast<double>(random.integer_range(-reach, reach));
    }
    r.draw_surface_ext(copy, dx, dy, 1, 1, 0, kTints[k], 1);
  }
  r.gpu_set_blendmode(rt::BlendMode::Normal);
}

rt::FieldRef obj_effect_rgb::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"range", &range}, {"shake", &shake}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void obj_effect_gray::redraw(rt::Renderer& r, int copy) {
  r.shader_set(r.shader_find("shd_gray"));
  r.draw_surface(copy, 0, 0);
  r.shader_reset();
}

}  // namespace hw
