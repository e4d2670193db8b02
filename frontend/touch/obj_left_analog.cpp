/*
 * Turns tap and drag gestures into a stick position, and that position into held arrow keys. A
 * gesture only updates the last position and two flags; the begin step then either drives the keys
 * from them or lets everything go. The position persists between gestures, so a finger resting
 * still keeps its direction until the drag ends or the tap's timer runs out. Drawing reads just
 * the knob offset computed by the last begin step.
 */
#include "frontend/touch/obj_left_analog.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "frontend/touch/arrow_sectors.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {

namespace {

// Three colour channels of 200, 50 and 25, packed from the lowest byte up.
constexpr int kRingTint = 200 | (50 << 8) | (25 << 16);
constexpr double kRingScale = 1.1;
constexpr double kRingAlpha = 0.3;
constexpr int kKnobEdge = 255;

constexpr std::array<int, 4> kArrows = {rt::key::Up, rt::key::Right, rt::key::Down, rt::key::Left};

bool wanted(const ArrowSectors& s, int key) {
  switch (key) {
    case rt::key::Up: return s.up;
    case rt::key::Right: return s.right;
    case rt::key::Down: return s.down;
    // Stands for Left, the one entry of kArrows without a case of its own.
    default: return s.left;
  }
}

}  // namespace

void obj_left_analog::on_create() {
  // x and y set here are the stick's centre: distances, angles and drawing all start from them.
  persistent = true;
  x = 100;
  y = 380;
}

void obj_left_analog::read_gestures() {
  const rt::Gestures& g = game_of(*this).input().gestures();
  if (g.tap) {
    accept(*g.tap);
    timer[0] = kStickTapFrames;
  }
  if (g.drag) accept(*g.drag);
  // Read last, so a drag that ends in this frame stops the stick even if a tap or drag was
  // accepted just above.
  if (g.drag_end) is_using_analog = is_inside_diameter = false;
}

void obj_left_analog::accept(rt::Point at) {
  const double d = std::hypot(at.x - x, at.y - y);
  // With the default sizes a touch 100 away is accepted but lies outside the inner radius of 90,
  // and one 181 away is ignored. An ignored touch leaves the flags as they were, so a drag that
  // wanders too far keeps the last accepted direction.
  if (d > circle_border * screen_size) return;
  last_gui_pos_x = at.x;
  last_gui_pos_y = at.y;
  is_using_analog = true;
  is_inside_diameter = d < circle_area * screen_size;
}

void obj_left_analog::on_timer(int n) {
  if (n == 0) is_using_analog = false;
}

// In the begin step, so every step of the frame sees the keys pressed. The tap's timer then runs
// out in the timer pass two frames later, after that frame's begin step: the tap drives the stick
// for three frames.
void obj_left_analog::on_begin_step() {
  read_gestures();
  if (is_using_analog) drive();
  else let_go();
}

void obj_left_analog::drive() {
  const double angle = direction_to({x, y}, {last_gui_pos_x, last_gui_pos_y});
  // Inside the inner radius the knob sits under the finger; outside it stays on the rim at the
  // finger's angle. A touch 120 to the right of the centre gives an offset of (90, 0).
  if (is_inside_diameter) {
    dir_x = last_gui_pos_x - x;
    dir_y = last_gui_pos_y - y;
  } else {
    const double reach = circle_area * screen_size, radians = angle * std::numbers::pi / 180;
    dir_x = reach * std::cos(radians);
    // Negated because the angle runs counterclockwise while y grows downward: 90 degrees must move
    // the knob up.
    dir_y = -reach * std::sin(radians);
  }
  rt::Input& input = game_of(*this).input();
  const ArrowSectors sectors = arrows_at(angle);
  // Each pass settles all four arrows, so turning from 0 to 90 degrees presses Up and releases
  // Right in the same frame.
  for (int key : kArrows) {
    if (wanted(sectors, key)) keys_.press(input, key);
    else keys_.release(input, key);
  }
}

void obj_left_analog::let_go() {
  // Runs in each idle frame: the knob returns to the centre, and releasing does nothing once no
  // key is held.
  dir_x = dir_y = 0;
  keys_.release_all(game_of(*this).input());
}

void obj_left_analog::on_clean_up() { keys_.release_all(game_of(*this).input()); }

void obj_left_analog::on_draw_gui() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState keep(r);
  r.draw_sprite_ext(game.sprites().find("spr_left_analog"), 0, x, y, kRingScale, kRingScale, 0, kRingTint,
                    kRingAlpha);
  r.set_alpha(1);
  r.set_colour(kKnobEdge);
  // The knob's radius is a third of its reach, 30 at the default sizes.
  r.draw_circle(x + dir_x, y + dir_y, circle_area * screen_size / 3, true);
}

rt::FieldRef obj_left_analog::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"circle_area", &circle_area},
                                          {"circle_border", &circle_border},
                                          {"screen_size", &screen_size},
                                          {"is_using_analog", &is_using_analog},
                                          {"is_inside_diameter", &is_inside_diameter},
                                          {"last_gui_pos_x", &last_gui_pos_x},
                                          {"last_gui_pos_y", &last_gui_pos_y},
                                          {"dir_x", &dir_x},
                                          {"dir_y", &dir_y}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
