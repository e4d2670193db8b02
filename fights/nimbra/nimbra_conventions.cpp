/*
 * Wraps the general bone, bomb, pellet, wave and animation makers with the values shared by the
 * Nimbra turns, so that a turn passes only what varies. Calls run one way: a turn gives positions
 * and sizes, the wrapper adds the cap or sprite looked up by name, and the maker's result is
 * handed back where there is one. Nothing is stored here; difficulty and language are read from
 * the game's globals at each call, so a change of mode affects the next call and not the bullets
 * already made.
 */
#include "fights/nimbra/nimbra_conventions.h"

#include <cmath>
#include <numbers>

#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "bullets/bone_makers.h"
#include "bullets/pellet.h"
#include "bullets/small_bullets.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_enemy.h"

namespace hw::nimbra {

namespace {

constexpr double kHardMode = 2;
constexpr double kWaveGrowth = 0.1, kWaveScale = 1;

// Language 0 takes the English speed and every other value the Chinese one.
std::string speed_command(const Game& game, BubbleSpeed speed) {
  return "{speed " + std::to_string(game.global.language == 0 ? speed.english : speed.chinese) + "}";
}

}  // namespace

// Speed and face tags follow the clear, so they take effect with the new page. In English, pages
// with faces 3 and 0 give voice, {speed 3}, {nimbra_face 3}, text, {pause}{clear}, {nimbra_face
// 0}, text. A page's own speed isn't reset afterwards, so later pages keep it.
std::string bubble(const Game& game, std::span<const BubblePage> pages, BubbleSpeed speed) {
  std::string markup = "{voice VOICE.TEOMAR}" + speed_command(game, speed);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const BubblePage& page = pages[i];
    if (i > 0) markup += "{pause}{clear}";
    if (page.speed) markup += speed_command(game, *page.speed);
    if (page.face != kKeepFace) markup += "{nimbra_face " + std::to_string(page.face) + "}";
    markup += in_language(game, page.text);
  }
  return markup;
}

battle_enemy_nimbra* enemy(Game& game) { return game.first<battle_enemy_nimbra>(); }

// Must match the number that ridicule_effect() writes to global.mode; Ridicule relies on this test
// to make the remaining turns harder.
bool hard(const Game& game) { return game.global.mode == kHardMode; }

void strike_pose(Game& game, double first, double second) {
  battle_enemy_nimbra* nimbra = enemy(game);
  if (!nimbra) return;
  const double poses[] = {first, second, 0};
  const int delays[] = {0, 5, 30};
  // All three are created now, so the delays count from this call and not from one another:
  // `second` shows from frame 5 to 30, then pose 0 returns.
  for (int i = 0; i < 3; ++i)
    Anim_Create(game, nimbra->id(), "_body", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, poses[i], 0, 0, delays[i]);
}

void slam(Game& game, double dir) { BlueSoulControl_Nimbra(game, dir); }

rt::SpriteId cap_sprite(Game& game, Cap cap) {
  return game.sprites().find(cap == Cap::usual ? "spr_bone_end_nimbra" : "spr_bone_end_nimbra2");
}

rt::Instance* bone(Game& game, double x, double y, double length, double hspeed, double vspeed, double angle,
                   Cap cap) {
  return Battle_MakeBone(game, x, y, length, hspeed, vspeed, 0, 0, angle, 0, true, -1, rt::kNoone, -1,
                         cap_sprite(game, cap));
}

rt::Instance* bone_v(Game& game, double x, double y, double length, double hspeed, double vspeed, Cap cap) {
  return Battle_MakeBoneV(game, x, y, length, hspeed, vspeed, 0, 0, 0, true, -1, rt::kNoone, -1,
                          cap_sprite(game, cap));
}

rt::Instance* bone_top(Game& game, double x, double length, double hspeed, Cap cap) {
  return Battle_MakeBoneTop(game, x, length, hspeed, 0, 0, 0, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

rt::Instance* bone_bottom(Game& game, double x, double length, double hspeed, Cap cap) {
  return Battle_MakeBoneBottom(game, x, length, hspeed, 0, 0, 0, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

rt::Instance* bone_left(Game& game, double y, double length, double vspeed, Cap cap) {
  return Battle_MakeBoneLeft(game, y, length, vspeed, 0, 0, 0, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

rt::Instance* bone_right(Game& game, double y, double length, double vspeed, Cap cap) {
  return Battle_MakeBoneRight(game, y, length, vspeed, 0, 0, 0, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

void bone_two_v(Game& game, double x, double y, double hspeed, double gap, Cap cap) {
  Battle_MakeBoneTwoV(game, x, y, hspeed, gap, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

void bone_two_h(Game& game, double x, double y, double vspeed, double gap, Cap cap) {
  Battle_MakeBoneTwoH(game, x, y, vspeed, gap, true, -1, rt::kNoone, -1, cap_sprite(game, cap));
}

// Named fields guard against mixing up the many doubles. The sprite option is touched only for a
// rabbit bomb; otherwise it keeps the default from LineBombOptions.
battle_bullet_line_bomb* line_bomb(Game& game, double x, double y, const LineBomb& b) {
  LineBombOptions options{.angle = b.angle,
                          .width = b.width,
                          .crossing = b.crossing,
                          .type = b.type,
                          .xscale = b.xscale,
                          .yscale = b.yscale,
                          .spawn_time = b.spawn,
                          .wait_time = b.wait,
                          .stay_time = b.stay,
                          .leave_time = b.leave,
                          .shake = b.shake};
  if (b.rabbit) options.sprite = game.sprites().find("spr_rabbit_bomb");
  return Battle_MakeLineBomb(game, x, y, options);
}

battle_bullet_friendlypellet* pellet(Game& game, double x, double y, double target_x, double target_y,
                                     const Pellet& p) {
  return Battle_MakeFriendlyPellet(game, x, y, target_x, target_y, p.type, p.wait, p.move, p.speed, p.angle,
                                   p.image_angle, p.auto_destroy, p.tween, rt::kNoone,
                                   game.sprites().find("spr_pellet_nimbra"));
}

battle_bullet_wave* wave(Game& game, double x, double y, double type) {
  return Battle_MakeWave(game, x, y, type, kWaveGrowth, kWaveScale, game.classes().find("battle_bullet_wave_nimbra"));
}

// The sine is subtracted because y grows downward: 10 px from (100, 100) toward 90 degrees gives
// (100, 90), which is above the start.
Point toward(double x, double y, double distance, double angle) {
  const double a = angle * std::numbers::pi / 180;
  return {x + distance * std::cos(a), y - distance * std::sin(a)};
}

// Without a soul the answer is (0, 0), which a caller can't tell from a soul really standing
// there.
Point soul_position(Game& game) {
  const rt::Instance* soul = soul_of(game);
  return soul ? Point{soul->x, soul->y} : Point{0, 0};
}

}  // namespace hw::nimbra
