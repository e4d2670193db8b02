/*
 * Rebuilds the wanted keys from scratch in each begin step and then brings the simulated keys into
 * line with them. Every touch is matched to a column by its x, or handed to the pad through a user
 * event, and leaves its result in the marks and in _ak and _ak2. The marks are shared by all
 * touches, while _ak and _ak2 belong to the touch being examined. Keys change state only after the
 * last touch has been read, apart from the fresh press a new finger gives a held key.
 */
#include "frontend/touch/mobile_control.h"

#include <array>

#include "core/game.h"
#include "frontend/touch/arrow_sectors.h"

namespace hw {

namespace {

constexpr int kTouches = 4;
// The pad's angles are measured from here, in the same coordinates as the touch positions.
constexpr rt::Point kPadCentre{140, 360};

struct ZoneKey {
  double mobile_control::*mark;
  int key;
};

// The order keys are pressed, then released, in.
constexpr std::array<ZoneKey, 7> kKeyOrder = {{
    {&mobile_control::cz, rt::key::Enter},
    {&mobile_control::cx, rt::key::Shift},
    {&mobile_control::cg, rt::key::C},
    {&mobile_control::cr, rt::key::Right},
    {&mobile_control::cu, rt::key::Up},
    {&mobile_control::cl, rt::key::Left},
    {&mobile_control::cd, rt::key::Down},
}};

// The columns by their left edge, rightmost first; left of the last one lies the pad.
struct Column {
  double left;
  double mobile_control::*mark;
  int key;
};
// The search takes the first match, so the order matters: x = 500 fails 560 and passes 480, giving
// Shift, while x = 399 passes none and goes to the pad.
constexpr std::array<Column, 3> kColumns = {{
    {560, &mobile_control::cz, rt::key::Enter},
    {480, &mobile_control::cx, rt::key::Shift},
    {400, &mobile_control::cg, rt::key::C},
}};

}  // namespace

void mobile_control::on_create() { persistent = true; }

// In the begin step, so every step of the frame sees the keys pressed.
void mobile_control::on_begin_step() {
  // A mark lasts one frame, so a key whose finger has lifted or slid away is released without any
  // record of which finger held it.
  for (const ZoneKey& k : kKeyOrder) this->*k.mark = kUnwanted;
  _m = 0;
  for (int touch = 0; touch < kTouches; ++touch) examine_touch(touch);
  apply_marks();
}

void mobile_control::examine_touch(int touch) {
  Game& game = game_of(*this);
  const rt::Touch& fingers = game.input().touch();
  // Set before the pad event, because steer_pad gets no argument and reads the touch from i.
  i = touch;
  _ak = _ak2 = 0;
  if (fingers.held(touch)) {
    const double at = fingers.position(touch).x;
    const Column* column = nullptr;
    for (const Column& c : kColumns)
      if (at >= c.left) {
        column = &c;
        break;
      }
    if (column) {
      this->*column->mark = kWanted;
      _ak = column->key;
    } else if (_m == 0) {
      // on_user passes this to steer_pad, which fills _ak and _ak2 for the loop below. Once _m is
      // 1, further touches on the pad are ignored for the frame, so two fingers cannot steer in
      // different directions.
      game.user_event(*this, kZonePadEvent);
    }
  }
  if (!fingers.pressed(touch)) return;
  // A first finger finds its key not held yet, so press_again does nothing and apply_marks makes
  // the press. A second finger finds the key held and gets a new press.
  for (int key : {_ak, _ak2})
    if (key != 0) keys_.press_again(game.input(), key);
}

void mobile_control::on_user(int n) {
  if (n == kZonePadEvent) steer_pad();
}

// Right, Up, Left, Down: the first direction marked goes into _ak, a second into _ak2.
void mobile_control::steer_pad() {
  _m = 1;
  // A touch at (200, 300) lies 60 right of and 60 above the centre, which is 45 degrees: _ak
  // becomes Right and _ak2 Up. A touch exactly on the centre counts as 0 degrees, thus Right.
  const ArrowSectors s = arrows_at(direction_to(kPadCentre, game_of(*this).input().touch().position(i)));
  const std::array<std::pair<bool, const ZoneKey*>, 4> directions = {{
      {s.right, &kKeyOrder[3]}, {s.up, &kKeyOrder[4]}, {s.left, &kKeyOrder[5]}, {s.down, &kKeyOrder[6]}}};
  // Two slots are enough, since no angle lies in more than two sectors.
  for (const auto& [marked, zone] : directions) {
    if (!marked) continue;
    this->*zone->mark = kWanted;
    (_ak == 0 ? _ak : _ak2) = zone->key;
  }
}

void mobile_control::apply_marks() {
  rt::Input& input = game_of(*this).input();
  // Pressing a key that is already held changes nothing, so a resting finger does not repeat its
  // press.
  for (const ZoneKey& k : kKeyOrder)
    if (this->*k.mark == kWanted) keys_.press(input, k.key);
  for (const ZoneKey& k : kKeyOrder)
    if (this->*k.mark == kUnwanted) keys_.release(input, k.key);
}

// Without this, keys still held by a finger would stay simulated after the instance is gone.
void mobile_control::on_clean_up() { keys_.release_all(game_of(*this).input()); }

// Makes the fields reachable by name; a name not listed here is passed on to the base class.
rt::FieldRef mobile_control::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"cu", &cu},
                                          {"cd", &cd},
                                          {"cl", &cl},
                                          {"cr", &cr},
                                          {"cz", &cz},
                                          {"cx", &cx},
                                          {"cg", &cg},
                                          {"_m", &_m},
                                          {"_ak", &_ak},
                                          {"_ak2", &_ak2},
                                          {"i", &i}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
