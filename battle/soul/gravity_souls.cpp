/*
 * Gives the blue souls their fall, jump and landing toward any of four sides. The step settles
 * which supports still hold, then the jump state, then the landing, and moves the soul along the
 * gravity axis before it reads the inputs for jumping and sliding. `move` is the one speed on that
 * axis, positive toward the gravity side. The base's end step then brings the soul back inside the
 * board, after which a sticky platform carries it along. A slam enters from outside through these
 * same fields, with `impact` pending until the next landing.
 */
#include "battle/soul/gravity_souls.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul/soul_queries.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/view/camera.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kSlideStep = 0.1;
constexpr double kProbeGap = 1;  // the board probes stand 1 px beyond the soul's edge on every side
constexpr int kLiftLimit = rt::kGameHeight;
constexpr Side kInputOrder[] = {Side::Left, Side::Right, Side::Up, Side::Down};

// The angle is compared exactly; values other than 0, 90 and 180 mean down.
Side gravity_side(double dir) {
  if (dir == 0) return Side::Right;
  if (dir == 90) return Side::Up;
  if (dir == 180) return Side::Left;
  return Side::Down;
}

// Turns the picture's lower side toward the gravity side.
double picture_angle(Side down) {
  switch (down) {
    case Side::Right: return 90;
    case Side::Up: return 180;
    case Side::Left: return -90;
    case Side::Down: break;
  }
  return 0;
}

rt::ClassId platform_class(Game& game) { return game.classes().find("battle_platform"); }

}  // namespace

bool lies_across(double angle, double dir) {
  // `fmod` keeps the sign of the difference, so a negative remainder is brought into 0 to 180. A
  // level platform (0) under a fall toward 270 gives -90, then 90: across. One at 90 gives 0:
  // parallel.
  double d = std::fmod(angle - dir, 180.0);
  if (d < 0) d += 180;
  constexpr double kTolerance = 1e-9;
  // Rounding can leave a parallel platform just above 0 or just below 180, so both ends are
  // excluded.
  return d > kTolerance && d < 180 - kTolerance;
}

void battle_soul_gravity::on_step() {
  battle_soul::on_step();
  mask_index = -1;  // its own step collides with its picture
  image_angle = picture_angle(gravity_side(dir));
  if (state() == BATTLE_STATE::TURN && moveable) fall_and_jump();
  // The shared hit shape is put back before the step returns, so the picture serves as the mask
  // for this step alone.
  mask_index = soul_mask(game());
}

void battle_soul_gravity::fall_and_jump() {
  Game& g = game();
  // A soul resting flush against a wall does not overlap it, so the probes reach further: a half
  // size of 8 probes at 9.
  const double w = half_width() + kProbeGap, h = half_height() + kProbeGap;
  const Side down = gravity_side(dir), up = opposite(down);
  const SideInfo& fall = side_info(down);
  auto probe = [&](Side s) { return rt::Point{x + side_info(s).dx * w, y + side_info(s).dy * h}; };
  auto blocked = [&](Side s) { return block_at(g, probe(s).x, probe(s).y); };
  // These two are sampled once, while the lambdas read the position on each call. Code that moves
  // the soul therefore belongs after the support tests.
  const bool floor_inside = inside_board(g, probe(down).x, probe(down).y);
  const bool ceiling_inside = inside_board(g, probe(up).x, probe(up).y);
  const rt::ClassId platforms = platform_class(g);
  auto platform_below = [&]() -> rt::Instance* {
    return platforms == rt::kNoone ? nullptr : rt::instance_place(*this, x + fall.dx, y + fall.dy, platforms);
  };

  // Supports lost.
  if (!blocked(down)) on_block = 0;
  if (floor_inside) on_board = 0;
  if (!platform_below()) on_platform = 0, inst_plat = rt::kNoone;
  // Leaving an edge starts the fall from rest. Stepping from a block onto a platform also passes
  // through here, and the landing tests below can put the soul back to standing in the same frame.
  if (jump_state == JUMP_STATE::STANDING && on_block == 0 && on_board == 0 && on_platform == 0)
    jump_state = JUMP_STATE::AIRBORNE, move = 0;
  if (jump_state != JUMP_STATE::STANDING && (!ceiling_inside || blocked(up))) {
    jump_state = JUMP_STATE::AIRBORNE;
    // A slam that begins against the opposite side keeps its throw speed.
    if (!impact) move = 0;
  }

  const int jump_input = side_info(mapped(up, reversed_)).input;
  if (jump_state == JUMP_STATE::RISING) {
    // Letting go cuts the jump short. The airborne branch below runs in the same frame, so with
    // the default gravity the soul rises by 0.85 px and soon turns.
    if (Input_IsReleased(g, jump_input)) jump_state = JUMP_STATE::AIRBORNE, move = -1;
    if (move >= 0) jump_state = JUMP_STATE::AIRBORNE;
  }

  if (jump_state == JUMP_STATE::AIRBORNE) {
    move = move <= max_speed ? move + gravity_fall : max_speed;
    // The first support found wins: wall, then board outline, then platform.
    if (blocked(down)) {
      on_block = 1;
      land(0);
    } else if (!floor_inside) {
      // The base's `confine_to_board` takes the extra pixel back in the end step.
      on_board = 1;
      land(1);  // keeps pressing onto the outline, so the soul follows a board that moves
    } else {
      rt::Instance* plat = platform_below();
      inst_plat = plat ? plat->id() : rt::kNoone;
      // Needing a positive `move` lets a rising soul pass through a platform from below.
      if (plat && move > 0 && lies_across(plat->get_number("angle"), dir)) {
        on_platform = 1;
        land(0);
      }
    }
  }

  // Lifted out of a platform that moved up into the soul.
  if (rt::Instance* plat = g.find(static_cast<rt::InstanceId>(inst_plat));
      plat && lies_across(plat->get_number("angle"), dir)) {
    // Moves one step against gravity at a time until the soul is free of the platform, so it comes
    // to rest on its surface. The limit ends the loop if it does not get free.
    for (int i = 0; i < kLiftLimit && rt::place_meeting(*this, x, y, plat->id()) &&
                    rt::place_meeting(*this, x + fall.dx, y + fall.dy, plat->id());
         ++i) {
      move = 0;
      jump_state = JUMP_STATE::STANDING;
      x -= fall.dx;
      y -= fall.dy;
    }
  }

  // The whole fall of the frame is made in one step. If it ends with an edge inside a block, the
  // base's push moves the soul out at the next step.
  x += fall.dx * move;
  y += fall.dy * move;
  moving = 0;

  const double speed = Player_GetSpdTotal(g) / (Input_IsHeld(g, INPUT::CANCEL) ? 2 : 1);
  for (Side input : kInputOrder) {
    if (!Input_IsHeld(g, side_info(input).input)) continue;
    const Side acts = mapped(input, reversed_);
    if (acts == up) {
      // Stands before the jump so that a new jump starts at the full -4.8. While the input is
      // held, the rise is 4.8, 4.65, 4.5 and so on, about 79 px in 32 frames.
      if (move < 0) move += gravity_jump;
      // The input is tested as held, so keeping it down jumps again after a landing.
      if (jump_state == JUMP_STATE::STANDING) move = -jump_speed, jump_state = JUMP_STATE::RISING;
    } else if (acts != down) {
      slide(side_info(acts), speed);
    }
  }
}

// One slam gives at most one impact: a thud, a shake, and with landing damage 1 HP, or 1 KR once
// HP is down to 1.
void battle_soul_gravity::land(double speed) {
  jump_state = JUMP_STATE::STANDING;
  move = speed;
  if (!impact) return;
  Game& g = game();
  play_sound(g, "snd_impact");
  if (impact_shake) Camera_Shake(g, 8, 8, 1, 1, true, true);
  if (impact_damage) {
    // With damage on, 5 HP loses one, 1 HP with 3 KR goes to 2 KR, and 1 HP without KR loses
    // nothing.
    if (Player_GetHp(g) > 1)
      Player_Hurt(g, 1);
    else if (Player_GetHp(g) == 1 && Player_GetKR(g) > 0)
      Player_SetKR(g, Player_GetKR(g) - 1);
  }
  impact = false;
}

// Sub-steps of 0.1 px; a wall at the leading edge puts that coordinate back where the frame
// started it.
void battle_soul_gravity::slide(const SideInfo& to, double speed) {
  Game& g = game();
  const double w = half_width(), h = half_height();
  bool stopped = false;
  for_each_substep(speed, [&](double part) {
    // Returning from the lambda ends one sub-step, not the loop, so the flag silences the
    // remaining ones.
    if (stopped) return;
    if (block_at(g, x + to.dx * w, y + to.dy * h)) {
      // Just the axis of the slide is put back; the fall made earlier in the frame stays.
      if (to.dx != 0) x = xprevious;
      if (to.dy != 0) y = yprevious;
      stopped = true;
      return;
    }
    x += to.dx * kSlideStep * part;
    y += to.dy * kSlideStep * part;
  });
}

void battle_soul_gravity::on_end_step() {
  battle_soul::on_end_step();
  if (state() != BATTLE_STATE::TURN || !moveable) return;
  if (const rt::Instance* plat = runtime().find(static_cast<rt::InstanceId>(inst_plat));
      on_platform == 1 && plat && plat->get_number("sticky") != 0) {
    // Adds the platform's own movement this frame: from x 100 to 102 it carries the soul 2 px.
    x += plat->x - plat->xprevious;
    y += plat->y - plat->yprevious;
  }
  // Compared after the corrections, so a press onto the outline that was taken back does not count
  // as moving.
  const bool displaced = x != xprevious || y != yprevious;
  moving = jump_state != JUMP_STATE::STANDING || displaced ? 1 : 0;
}

rt::FieldRef battle_soul_gravity::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"dir", &dir},
                                            {"move", &move},
                                            {"jump_state", &jump_state},
                                            {"gravity_jump", &gravity_jump},
                                            {"gravity_fall", &gravity_fall},
                                            {"jump_speed", &jump_speed},
                                            {"max_speed", &max_speed},
                                            {"impact", &impact},
                                            {"impact_shake", &impact_shake},
                                            {"impact_damage", &impact_damage},
                                            {"on_block", &on_block},
                                            {"on_board", &on_board},
                                            {"on_platform", &on_platform},
                                            {"inst_plat", &inst_plat},
                                            {"moving", &moving}});
  return std::holds_alternative<std::monostate>(own) ? battle_soul::member_field(name) : own;
}

void register_gravity_souls(Game& game) {
  // `BlueSoulControl` looks both classes up by these names.
  game.classes().add<battle_soul_blue, battle_soul>("battle_soul_blue");
  game.classes().add<battle_soul_blue_aqua, battle_soul>("battle_soul_blue_aqua");
}

}  // namespace hw
