/*
 * Runs the soul that turns shields around itself, and the shields that stop bullets. The soul
 * creates its shields through a timer after its own creation, keeps them by instance id, turns
 * them with tweens of `image_angle` and destroys them when it goes. Each shield acts on its own in
 * its step: it projects its shape outward along its angle and tests the bullets there, first at
 * the blocking distance and then closer in. The two share no state beyond the ids, the angle and
 * the `enable` field that a shield writes on a bullet.
 */
#include "battle/soul/green_souls.h"

#include <cmath>
#include <numbers>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul/soul_sides.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

// Slot 0 is the base's appear effect.
constexpr int kShieldTimer = 2;
constexpr int kTurnFrames = 5;
// A bullet is blocked at the outer distance and counts as missed at the inner one.
constexpr double kBlockDistance = 31, kDisableDistance = 20;
constexpr int kFlashHold = 30;
constexpr double kDegToRad = std::numbers::pi / 180;
// As the last tween wins, this is a priority too: with up and right both held, the right input
// decides.
constexpr Side kTurnOrder[] = {Side::Up, Side::Down, Side::Left, Side::Right};

// An angle of 0 faces up, since the facing direction is the angle plus 90.
double target_angle(Side s) {
  switch (s) {
    case Side::Up: return 0;
    case Side::Down: return 180;
    case Side::Left: return 90;
    case Side::Right: break;
  }
  return 270;
}

// Turning up or right starts from the angle moved a full turn when that way is shorter.
double start_for(Side to, double angle) {
  // From right (270) to up, the start becomes -90 and the turn is 90 degrees forward instead of
  // 270 back. From up (0) to right, the start becomes 360 and the turn is 90 back.
  if (to == Side::Up && angle > 180 && angle < 360) return angle - 360;
  if (to == Side::Right && angle > -90 && angle < 90) return angle + 360;
  return angle;
}

// Each frame a side is held, a 5-frame linear tween from the shield's angle to that side; the
// tween made last wins the frame.
template <class Held>
void turn(Game& game, double shield_id, bool reversed, Held held) {
  rt::Instance* shield = game.find(static_cast<rt::InstanceId>(shield_id));
  // The id is looked up each time, so a shield that does not exist is passed over.
  if (!shield) return;
  for (Side side : kTurnOrder) {
    if (!held(side)) continue;
    const Side to = mapped(side, reversed);
    const double start = start_for(to, shield->image_angle);
    Anim_Create(game, shield->id(), "image_angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, start,
                target_angle(to) - start, kTurnFrames);
  }
}

// Every shieldable bullet of the shield's type that its shape, placed `distance` px out on the
// side it faces, overlaps.
template <class F>
void for_each_facing_bullet(rt::Instance& shield, double distance, double type, F&& fn) {
  Game& game = game_of(shield);
  const rt::ClassId shieldable = game.classes().find("battle_bullet_shieldable");
  if (shieldable == rt::kNoone) return;
  const double facing = (shield.image_angle + 90) * kDegToRad;
  // Screen y grows downward, hence the minus. At angle 0 the shape is tested `distance` px above
  // the shield, at 270 the same distance to its right.
  const double px = shield.x + distance * std::cos(facing), py = shield.y - distance * std::sin(facing);
  game.for_each(shieldable, [&](rt::Instance& bullet) {
    // A bullet without a `type` field counts as type 0.
    if (bullet.get_number("type", 0) == type && rt::place_meeting(shield, px, py, bullet.id())) fn(bullet);
  });
}

}  // namespace

void battle_soul_green_base::on_create() {
  battle_soul::on_create();
  // The shields wait for the timer, so a `shields` count set after creation but before it fires is
  // still respected.
  timer[kShieldTimer] = 1;
}

void battle_soul_green_base::on_timer(int n) {
  battle_soul::on_timer(n);
  if (n == kShieldTimer) make_shields();
}

void battle_soul_green_base::make_shields() {
  // The reversed mode swaps the classes, not the controls: `shield1` is still the one turned by
  // the logical inputs, but it is of the other class.
  const char* first = reversed_ ? "battle_soul_green_shield2" : "battle_soul_green_shield1";
  const char* second = reversed_ ? "battle_soul_green_shield1" : "battle_soul_green_shield2";
  auto make = [&](const char* cls) {
    return static_cast<double>(runtime().create_depth(runtime().classes().find(cls), x, y, depth)->id());
  };
  shield1 = make(first);
  if (shields > 1) shield2 = make(second);
}

// The shields are separate instances and would outlive the soul if it did not destroy them here.
void battle_soul_green_base::on_destroy() {
  for (double s : {shield1, shield2})
    if (rt::Instance* shield = runtime().find(static_cast<rt::InstanceId>(s))) runtime().destroy(*shield);
}

void battle_soul_green_base::on_step() {
  battle_soul::on_step();
  if (state() == BATTLE_STATE::TURN && moveable) turn_shields();
}

void battle_soul_green_base::turn_shields() {
  Game& g = game();
  // The first shield follows the logical inputs and the second the raw keys of each side, so the
  // two can turn independently in one frame.
  turn(g, shield1, reversed_, [&](Side s) { return Input_IsHeld(g, side_info(s).input); });
  turn(g, shield2, reversed_, [&](Side s) { return g.input().key_held(side_info(s).key); });
}

void battle_soul_green_base::on_draw() {
  // The background is drawn before the soul and so lies beneath it.
  if (shown())
    runtime().renderer().draw_sprite_ext(runtime().sprites().find("spr_battle_soul_green_background"), 0, x, y, 1, 1,
                                         0, 0xFFFFFF, 1);
  battle_soul::on_draw();
}

rt::FieldRef battle_soul_green_base::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"shields", &shields}, {"shield1", &shield1}, {"shield2", &shield2}});
  return std::holds_alternative<std::monostate>(own) ? battle_soul::member_field(name) : own;
}

void battle_soul_green_shield1::on_create() {
  sprite_index = runtime().sprites().find("spr_battle_soul_green_shield");
  mask_index = runtime().sprites().find("spr_battle_soul_green_shield_mask");
  // Frames do not advance by themselves; the block flash sets them.
  image_speed = 0;
  image_angle = start_angle();
}

void battle_soul_green_shield1::on_step() {
  // Blocking comes first: a bullet within reach of both distances in one frame is destroyed. In
  // the other order it would be disabled and then skipped.
  block_bullets();
  disable_bullets();
}

// Every bullet is considered, so one of another type overlapping first hides nothing.
void battle_soul_green_shield1::block_bullets() {
  Game& game = game_of(*this);
  for_each_facing_bullet(*this, kBlockDistance, blocked_type(), [&](rt::Instance& bullet) {
    // A bullet without the field counts as enabled. Zero is what `disable_bullets` writes.
    if (bullet.get_number("enable", 1) == 0) return;
    game.destroy(bullet);
    play_sound(game, "snd_ding");
    // The lit frame shows at once; the tween waits 30 frames and then goes from 1 by -1 back to
    // frame 0.
    image_index = 1;
    Anim_Create(game, id(), "image_index", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 1, -1, 1, kFlashHold);
  });
}

// A bullet the shield turned to too late can no longer be blocked by any shield.
void battle_soul_green_shield1::disable_bullets() {
  // The mark stays on the bullet itself, so the other shield finds it as well.
  for_each_facing_bullet(*this, kDisableDistance, blocked_type(),
                         [](rt::Instance& bullet) { bullet.set_field("enable", 0.0); });
}

void register_green_souls(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<battle_soul_green, battle_soul>("battle_soul_green");
  c.add<battle_soul_green_aqua, battle_soul>("battle_soul_green_aqua");
  c.add<battle_soul_green_shield1, rt::Instance>("battle_soul_green_shield1");
  // Registered as a child of the first shield's class, so that one has to be added before it.
  c.add<battle_soul_green_shield2, battle_soul_green_shield1>("battle_soul_green_shield2");
}

}  // namespace hw
