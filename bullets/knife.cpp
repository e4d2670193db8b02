/*
 * Runs a knife strike on two counters: warning_time shows a marker, then a long strip appears, and
 * knife_time holds it before it widens, fades and is destroyed. The step method drives both
 * counters and triggers the strip. If the strip appears over the soul, a timer delivers a strike
 * of its own, separate from the touch events, which pass to the base bullet only after the
 * warning. The maker fills in random values for a missing place, angle or type.
 */
#include "bullets/knife.h"

#include <string>

#include "battle/battle.h"
#include "bullets/bullet_maker.h"
#include "battle/soul_calls.h"
#include "bullets/hit_rule.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr int kStrike = 1;
constexpr double kStripLength = 1000;
constexpr double kFadeFrames = 10, kWiden = 3;
constexpr double kAllHp = 99999999;
constexpr int kRed = 0x0000FF;
constexpr double kEasyMode = 1;

// Marker scale by strip width, with a different divisor per band: 8 gives 1.6, 15 gives 1.875 and
// 20 gives 2. The scale drops just past each limit, as 10 gives 1.25.
double warning_scale(double width) {
  if (width <= 8) return width / 5;
  if (width <= 15) return width / 8;
  return width / 10;
}

}  // namespace

void battle_bullet_warning_knife::on_create() {
  battle_bullet::on_create();
  depth = -602;
  Game& game = game_of(*this);
  sprite_index = runtime().sprites().find("spr_battle_knife_warning");
  play_sound(game, "snd_kvknife_warning");
  // Taken at creation as the default; the maker may overwrite it afterwards.
  hit_damage = Battle_GetDamage(game);
}

void battle_bullet_warning_knife::on_step() {
  // Set here, not when drawn, so a frame that skips drawing cannot weaken the strike.
  if (type == BULLET_TYPE::RED) hit_damage = kAllHp;
  const double before = warning_time;
  if (warning_time > 0) --warning_time;
  if (warning_time > 1) image_xscale = image_yscale = warning_scale(width);
  // Catches the step that takes the count from 2 to 1. warning_time must be a whole number of at
  // least 2 to pass through here.
  if (warning_time == 1 && before != 1) show_strip();
  // Starts on the very step that brings warning_time to 0: a knife_time of 5 becomes 4 at once and
  // reaches 1, where the fade begins, on the fourth step.
  if (warning_time == 0 && knife_time > 0) {
    --knife_time;
    if (knife_time == 1) {
      Game& game = game_of(*this);
      const int me = static_cast<int>(id());
      Anim_Create(game, me, "image_alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 1, -1, kFadeFrames);
      // kWiden is added to the current width, so a strip 20 wide ends at 23.
      Anim_Create(game, me, "image_xscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, image_xscale, kWiden, kFadeFrames);
    }
  }
  // The fade's end is what removes the knife. Returning here keeps the base step from running on a
  // destroyed instance.
  if (image_alpha <= 0) {
    runtime().destroy(*this);
    return;
  }
  battle_bullet::on_step();
}

// Timers count whole frames, so Easy's strike comes one frame later than the others'.
void battle_bullet_warning_knife::show_strip() {
  Game& game = game_of(*this);
  depth = -601;
  play_sound(game, "snd_kvknife_spawn");
  sprite_index = runtime().sprites().find("spr_pixel_mid");
  image_xscale = width;
  image_yscale = kStripLength;
  const rt::ClassId souls = game.classes().find("battle_soul");
  // The sprite and scales must be set before this test, as it measures the strip and not the
  // marker. It is made once, when the strip appears; a soul that enters later is left to the touch
  // events.
  if (souls != rt::kNoone && rt::place_meeting(*this, x, y, souls)) timer[kStrike] = game.global.mode == kEasyMode ? 2 : 1;
}

// The overlap is not tested again, so leaving the strip after the timer is set does not avoid the
// strike. Invincibility and the shield are read now, at the moment of the blow.
void battle_bullet_warning_knife::strike() {
  Game& game = game_of(*this);
  const rt::Instance* soul = soul_of(game);
  if (!soul || soul->get_number("_inv", 0) != 0) return;
  if (game.global.shielding) {
    play_sound(game, "snd_ding");
    return;
  }
  if (type == BULLET_TYPE::GREEN) {
    // Green heals the full hit_damage here, not the single HP of apply_hit_rule.
    Player_Heal(game, hit_damage);
    play_sound(game, "snd_item_heal");
    return;
  }
  // Red skips the type test, so neither moving nor standing still avoids it.
  if (type != BULLET_TYPE::RED && !type_hurts(game, type)) return;
  // A killing strike: karma left over would otherwise keep the soul alive at 1 HP.
  if (type == BULLET_TYPE::RED) Player_SetKR(game, 0);
  Battle_CallSoulEventHurt(game);
  // Uses the stored damage directly, in karma fights too.
  Player_Hurt(game, hit_damage);
}

void battle_bullet_warning_knife::on_timer(int n) {
  if (n == kStrike) return strike();
  battle_bullet::on_timer(n);
}

void battle_bullet_warning_knife::on_user(int n) {
  // Touch events are held back until the warning has counted down to exactly 0.
  if (n == 0 && warning_time != 0) return;
  battle_bullet::on_user(n);
}

void battle_bullet_warning_knife::on_draw() {
  battle_bullet::on_draw();
  Game& game = game_of(*this);
  // The counters and damage are written beside the knife in debug mode only.
  if (!game.global.debug) return;
  rt::Renderer& r = runtime().renderer();
  r.set_font(r.font_find("font_chs_enemy"));
  r.set_colour(rt::c_white);
  std::string lines;
  for (double v : {type, warning_time, knife_time, width, hit_damage}) lines += std::to_string(v) + "\n";
  r.draw_text_transformed(x, y, lines, 1, 1, image_angle);
}

// Red is a type the knife colours itself; the base bullet picks the tint for the rest.
int battle_bullet_warning_knife::tint() const { return type == BULLET_TYPE::RED ? kRed : battle_bullet::tint(); }

rt::FieldRef battle_bullet_warning_knife::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"warning_time", &warning_time},
                                            {"knife_time", &knife_time},
                                            {"width", &width},
                                            {"hit_damage", &hit_damage}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

battle_bullet_warning_knife* Battle_MakeKvKnife(Game& game, std::optional<double> x, std::optional<double> y,
                                                rt::ClassId object, std::optional<double> image_angle,
                                                std::optional<double> type, std::optional<double> width,
                                                std::optional<double> warning_time, std::optional<double> knife_time,
                                                std::optional<double> hit_damage) {
  // Four draws on every call, in this order, so a turn's random sequence does not hang on which
  // arguments it gave.
  const rt::RoomDef* room = game.room_def(game.room());
  // Without a room definition the random place falls within 640 by 480.
  const double room_w = room ? room->width : 640, room_h = room ? room->height : 480;
  rt::Random& random = game.random();
  const double random_x = random.real_range(0, room_w);
  const double random_y = random.real_range(0, room_h);
  const double random_angle = random.real_range(-180, 180);
  const double random_type = static_cast<double>(random.integer(2));
  // The draws are already done, so a call that fails here has still advanced the random sequence.
  auto* k = make_bullet_of<battle_bullet_warning_knife>(game, object, x.value_or(random_x), y.value_or(random_y));
  if (!k) return nullptr;
  k->image_angle = image_angle.value_or(random_angle);
  k->type = type.value_or(random_type);
  if (width) k->width = *width;
  if (warning_time) k->warning_time = *warning_time;
  if (knife_time) k->knife_time = *knife_time;
  // For a red knife the next step replaces this value with kAllHp.
  if (hit_damage) k->hit_damage = *hit_damage;
  return k;
}

}  // namespace hw
