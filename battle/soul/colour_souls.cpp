/*
 * Moves the soul in the modes without gravity, with one class driven by a constant descriptor per
 * mode. Each step lets the base choose a picture and clear blocks, replaces the picture if the
 * mode has a fixed one, then moves and aims during the turn. Movement goes in small sub-steps that
 * test the leading edge before each advance, and the base's end step keeps the result inside the
 * board. Keeps-moving modes carry their direction from frame to frame in four flags, while free
 * modes read just the inputs held now.
 */
#include "battle/soul/colour_souls.h"

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul/soul_queries.h"
#include "battle/soul/yellow_aim.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/player/totals.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

// Slot 0 is taken by the base's appear effect.
constexpr int kTrailTimer = 1;
constexpr int kTrailPeriod = 5;
constexpr double kFreeStep = 0.1;
constexpr double kKeepStep = 0.15, kKeepLookAhead = 0.05;
constexpr Side kFreeOrder[] = {Side::Up, Side::Down, Side::Left, Side::Right};
// The input read last wins in `keep_moving`, so this order is also a priority: with up and left
// both held, left is chosen before any reversal.
constexpr Side kKeepOrder[] = {Side::Down, Side::Up, Side::Right, Side::Left};

// The descriptors have static storage, which lets `colour_soul` take them as template arguments
// and keeps each soul's `mode_` reference valid.
constexpr ColourMode kRed{};
constexpr ColourMode kAqua{.reversed = true};
constexpr ColourMode kOrange{.movement = Movement::KeepsMoving, .trail_first = 5, .trail = "battle_soul_orange_moving"};
constexpr ColourMode kAquaOrange{.movement = Movement::KeepsMoving,
                                 .reversed = true,
                                 .trail_first = 5,
                                 .trail = "battle_soul_aqua_orange_moving",
                                 .picture = "spr_battle_soul_aqua_orange"};
constexpr ColourMode kYellow{.aims = true};
constexpr ColourMode kYellowAqua{.reversed = true, .aims = true};
constexpr ColourMode kYellowOrange{.movement = Movement::KeepsMoving,
                                   .aims = true,
                                   .trail_first = 1,
                                   .trail = "battle_soul_yellow_orange_moving"};
constexpr ColourMode kYellowAquaOrange{.movement = Movement::KeepsMoving,
                                       .reversed = true,
                                       .aims = true,
                                       .trail_first = 1,
                                       .trail = "battle_soul_yellow_aqua_orange_moving"};

}  // namespace

void battle_soul_colour::on_create() {
  battle_soul::on_create();
  // With `trail_first` at 0 the timer is not started here, and since `on_timer` is what restarts
  // it, no trail begins.
  if (mode_.trail_first > 0) timer[kTrailTimer] = mode_.trail_first;
}

void battle_soul_colour::on_timer(int n) {
  battle_soul::on_timer(n);
  if (n != kTrailTimer) return;
  // The copy takes the current frame, so it matches a blinking soul. The timer is set again even
  // if no copy was made.
  if (rt::Instance* copy = create_by_name_at(game(), mode_.trail, x, y)) copy->image_index = image_index;
  timer[kTrailTimer] = kTrailPeriod;
}

void battle_soul_colour::on_step() {
  battle_soul::on_step();
  // Has to follow the base step, which has just set the picture from `default_spr`, and precede
  // the movement, which measures the picture.
  if (!mode_.picture.empty()) show_fixed_picture();
  if (state() != BATTLE_STATE::TURN) return;
  if (moveable) {
    Game& g = game();
    // Holding cancel halves the speed: a total of 4 moves as 2.
    const double speed = Player_GetSpdTotal(g) / (Input_IsHeld(g, INPUT::CANCEL) ? 2 : 1);
    if (mode_.movement == Movement::Free)
      move_free(speed);
    else
      keep_moving(speed);
  }
  // Outside the `moveable` test, so a soul held in place can still aim and shoot.
  if (mode_.aims) aim_and_shoot(*this);
}

void battle_soul_colour::show_fixed_picture() {
  const int s = state();
  if (s != BATTLE_STATE::TURN && s != BATTLE_STATE::MENU) return;
  const rt::SpriteId picture = runtime().sprites().find(mode_.picture);
  const rt::SpriteId slow = runtime().sprites().find(std::string(mode_.picture) + "_slow");
  // The slow picture belongs to the turn; in the menu a held cancel input changes nothing, and
  // without a slow variant the normal picture stays.
  const bool slowed = s == BATTLE_STATE::TURN && Input_IsHeld(game(), INPUT::CANCEL) && slow >= 0;
  sprite_index = slowed ? slow : picture;
}

// Each held input moves the soul 0.1 px per sub-step its way unless a wall is at its leading edge.
void battle_soul_colour::move_free(double speed) {
  Game& g = game();
  const double w = half_width(), h = half_height();
  for_each_substep(speed, [&](double part) {
    for (Side side : kFreeOrder) {
      // The input is tested for the side as pressed, and the movement uses the side it maps to;
      // swapping the two would undo the reversal.
      if (!Input_IsHeld(g, side_info(side).input)) continue;
      const SideInfo& to = side_info(mapped(side, mode_.reversed));
      // A wall drops just this direction. The other held inputs still act, so a diagonal press
      // slides along the wall.
      if (block_at(g, x + to.dx * w, y + to.dy * h)) continue;
      x += to.dx * kFreeStep * part;
      y += to.dy * kFreeStep * part;
    }
  });
}

// Returns a reference, so callers can both read and set the flag of a side.
double& battle_soul_colour::flag(Side side) {
  switch (side) {
    case Side::Up: return moveup;
    case Side::Down: return movedown;
    case Side::Left: return moveleft;
    case Side::Right: break;
  }
  return moveright;
}

// The input read last wins; the soul then travels that way until a wall, and waits there with its
// flag still set until another direction is chosen.
void battle_soul_colour::keep_moving(double speed) {
  Game& g = game();
  const double w = half_width(), h = half_height();
  for_each_substep(speed, [&](double part) {
    for (Side side : kKeepOrder) {
      if (!Input_IsHeld(g, side_info(side).input)) continue;
      const Side chosen = mapped(side, mode_.reversed);
      // Choosing a side clears the other three, which leaves one direction to travel. Before the
      // first input no flag is set and the soul rests.
      for (Side s : kKeepOrder) flag(s) = s == chosen ? 1 : 0;
    }
    for (Side side : kKeepOrder) {
      if (flag(side) != 1) continue;
      const SideInfo& to = side_info(side);
      // The probe stands slightly ahead of the edge: at a half width of 8 it tests 8.05 px out.
      // Leaving the loop here keeps the flag, so travel resumes if the wall goes away.
      if (block_at(g, x + to.dx * (w + kKeepLookAhead), y + to.dy * (h + kKeepLookAhead))) break;
      x += to.dx * kKeepStep * part;
      y += to.dy * kKeepStep * part;
      // The flags can also be set by name through `member_field`; if several are, the first one in
      // the order that moves clears the rest.
      for (Side s : kKeepOrder) flag(s) = s == side ? 1 : 0;
      break;
    }
  });
}

void battle_soul_colour::on_draw() {
  battle_soul::on_draw();
  // Drawn last, so the mark lies over the soul.
  if (mode_.aims) draw_aim_mark(*this);
}

rt::FieldRef battle_soul_colour::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"moveup", &moveup},
                                            {"movedown", &movedown},
                                            {"moveleft", &moveleft},
                                            {"moveright", &moveright},
                                            {"rot", &rot}});
  return std::holds_alternative<std::monostate>(own) ? battle_soul::member_field(name) : own;
}

void register_colour_souls(Game& game) {
  rt::ClassRegistry& c = game.classes();
  // The registered name matters beyond lookup: the base builds the default picture from it,
  // `spr_battle_soul_red` for this one.
  c.add<colour_soul<kRed>, battle_soul>("battle_soul_red");
  c.add<colour_soul<kAqua>, battle_soul>("battle_soul_aqua");
  c.add<colour_soul<kOrange>, battle_soul>("battle_soul_orange");
  c.add<colour_soul<kAquaOrange>, battle_soul>("battle_soul_aqua_orange");
  c.add<colour_soul<kYellow>, battle_soul>("battle_soul_yellow");
  c.add<colour_soul<kYellowAqua>, battle_soul>("battle_soul_yellow_aqua");
  c.add<colour_soul<kYellowOrange>, battle_soul>("battle_soul_yellow_orange");
  c.add<colour_soul<kYellowAquaOrange>, battle_soul>("battle_soul_yellow_aqua_orange");
}

}  // namespace hw
