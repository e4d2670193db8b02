/*
 * Shows the result of a strike as hopping digits or a coded picture, with an HP bar below.
 * Battle_AttackDamage creates the instance and fills its fields; the start timer then reveals it,
 * begins the bar tween and the hop, and arms the end timer that destroys it. The step handler
 * stops the fall, and drawing reads the tweened `_bar_hp`. The bar hangs from the starting
 * position, so it stays still while the number moves.
 */
#include "battle/fight/battle_damage.h"

#include <string>

#include "battle/enemy_slots.h"
#include "battle/fight/fight_ops.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/view/filled_rectangle.h"

namespace hw {

namespace {

enum DamageTimer { kStart, kEnd };
constexpr double kDamageDepth = -300;
// The upward speed of 8/3 loses 0.25 a frame, so the number rises for about 10 frames and takes
// about as long to come down.
constexpr double kHopSpeed = -8.0 / 3, kFall = 0.25;
constexpr double kBarTop = 15, kBarHeight = 13, kCodeRise = 60;
constexpr int kBarBack = 4210752, kBarFill = 65280, kCodeTint = 8421504;

}  // namespace

const char* damage_code_sprite(double damage) {
  // A value below the lowest code, such as -6, is shown as a miss, just like -2 itself.
  if (damage < FIGHT_DAMAGE::PARRY || damage == FIGHT_DAMAGE::MISS) return "spr_battle_damage_miss";
  if (damage == FIGHT_DAMAGE::BLOCK) return "spr_battle_damage_block";
  if (damage == FIGHT_DAMAGE::NO_EFFECT) return "spr_battle_damage_no_effect";
  if (damage == FIGHT_DAMAGE::PARRY) return "spr_battle_damage_parry";
  return nullptr;
}

void battle_damage::on_create() {
  depth = kDamageDepth;
  visible = false;
  // The creator sets the damage and HP fields after this handler has run, so the tween that reads
  // them has to wait for the timer.
  timer[kStart] = 1;
}

void battle_damage::on_timer(int n) {
  Game& game = game_of(*this);
  if (n == kEnd) {
    game.destroy(*this);
    return;
  }
  visible = true;
  _bar_hp = bar_hp_original;
  // The tween takes a change and not an end value: HP going from 50 to 38 passes -12.
  Anim_Create(game, id(), "_bar_hp", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, bar_hp_original,
              bar_hp_target - bar_hp_original, static_cast<int>(bar_duration));
  set_vspeed(kHopSpeed);
  gravity = kFall;
  timer[kEnd] = static_cast<int>(display_time) + 1;
}

void battle_damage::on_step() {
  // Just a y past the start counts as landed. At the start of the hop y equals ystart, and testing
  // for equality as well could cancel the hop before it began.
  if (y > ystart) {
    gravity = 0;
    set_vspeed(0);
    y = ystart;
  }
}

// With a width of 100, a maximum of 50 and `_bar_hp` at 20 the fill is 40 pixels. It can be
// negative when the HP is, and drawing then leaves the fill out.
double battle_damage::bar_fill() const { return bar_hp_max > 0 ? bar_width / bar_hp_max * _bar_hp : 0; }

// Digits stand one glyph width plus 1 apart. For x 320 and width 30, three digits start at 320 - 2
// * 31 / 2 = 289, and two start at 320 - 15 = 305.
double battle_damage::first_digit_x(double x, int digits, double glyph_width) {
  if (digits % 2 == 1) return x - (digits - 1) * (glyph_width + 1) / 2;
  return x - glyph_width / 2 - (digits / 2 - 1) * (glyph_width + 1);
}

void battle_damage::draw_digits(rt::Renderer& r, rt::SpriteId digits_sprite) {
  const rt::SpriteInfo* info = game_of(*this).sprites().get(digits_sprite);
  if (!info) return;
  const std::string digits = std::to_string(static_cast<long long>(damage));
  double at = first_digit_x(x, static_cast<int>(digits.size()), info->width);
  for (char digit : digits) {
    r.draw_sprite_ext(digits_sprite, digit - '0', at, y, 1, 1, 0, static_cast<int>(color), 1);
    at += info->width + 1;
  }
}

void battle_damage::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  if (bar_visible && damage > 0) {
    const double left = xstart - bar_width / 2, top = ystart + kBarTop;
    fill_rectangle(r, left, top, left + bar_width - 1, top + kBarHeight - 1, kBarBack, 1);
    if (const double fill = bar_fill(); fill > 0)
      fill_rectangle(r, left, top, left + fill - 1, top + kBarHeight - 1, kBarFill, 1);
  }
  // This has to come before the code lookup, which gives null for NOTHING too and would send -1 on
  // to the digits.
  if (damage == FIGHT_DAMAGE::NOTHING) return;
  if (const char* code = damage_code_sprite(damage)) {
    r.draw_sprite_ext(game.sprites().find(code), 0, xstart, y - kCodeRise, 1, 1, 0, kCodeTint, 1);
    return;
  }
  draw_digits(r, game.sprites().find("spr_battle_damage"));
}

rt::FieldRef battle_damage::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"damage", &damage},
                                            {"color", &color},
                                            {"display_time", &display_time},
                                            {"bar_visible", &bar_visible},
                                            {"bar_width", &bar_width},
                                            {"bar_hp_max", &bar_hp_max},
                                            {"bar_hp_original", &bar_hp_original},
                                            {"bar_hp_target", &bar_hp_target},
                                            {"bar_duration", &bar_duration},
                                            {"_bar_hp", &_bar_hp}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void Battle_AttackDamage(Game& game, rt::Instance& enemy, double hp_max, double hp_before, double damage) {
  constexpr double kCentreX = 320;
  auto* number = game.create<battle_damage>(kCentreX, enemy.y);
  number->bar_hp_max = hp_max;
  number->bar_hp_original = hp_before;
  Battle_SetMenuFightDamage(game, damage);
  number->damage = damage;
  play_sound(game, "snd_damage");
  // The target is not held at 0: 10 HP and 25 damage give -15, which is also the HP the enemy
  // keeps.
  number->bar_hp_target = hp_before - damage;
  // An enemy outside the slots reads -1 here, which is no valid slot, so the number still appears
  // but no HP is stored. The stored HP drops at once, while the bar slides there.
  if (rt::Instance* own = game.find(Battle_GetEnemy(game, enemy.get_number("_enemy_slot", -1))))
    own->set_field("_hp", number->bar_hp_target);
}

}  // namespace hw
