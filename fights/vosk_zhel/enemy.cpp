/*
 * Runs two figures from one enemy object, each with its own x, alpha and bob phase. place_parts
 * turns those into coordinates for the heads, bodies and legs, and on_draw only reads the results,
 * so a new offset belongs in place_parts. The second figure's phase advances on a timer of its
 * own, while other timers go to the base class. The turn moves and fades the figures through the
 * fields that member_field exposes by name.
 */
#include "fights/vosk_zhel/enemy.h"

#include <cmath>

#include "core/game.h"
#include "fights/common/medal.h"

namespace hw {

namespace {

constexpr FightEnemyShape kShape{
    .fight_id = FIGHT_ID::VOSK_ZHEL,
    .turn_prefix = "battle_vosk_zhel_p1_turn",
    .caption = {"HarrowickEngine - Vosk Brom x Zhel Velk Fight", "HarrowickEngine - Vosk Brom x Zhel Velk 战"},
    .bob_period = 5,
    .menu_at_turn0 = false,
};
constexpr EnemyAct kActs[] = {{}};
constexpr Bilingual kKeyHint{"Press Space to heal\nPress C or Ctrl to skip intro", "按下空格吃药\n按下C或Ctrl来跳过开头"};
constexpr int kSecondBobPeriod = 8;
constexpr double kScale = 2;

struct Part {
  rt::SpriteId sprite;
  double frame, x, y;
};

void draw_figure(rt::Renderer& r, std::initializer_list<Part> parts, double alpha) {
  // List order is drawing order, so later parts cover earlier ones. A negative sprite id skips
  // that part and the rest of the figure is still drawn.
  for (const Part& p : parts)
    if (p.sprite >= 0) r.draw_sprite_ext(p.sprite, p.frame, p.x, p.y, kScale, kScale, 0, rt::c_white, alpha);
}

}  // namespace

const FightEnemyShape& battle_enemy_vosk_zhel_p1::shape() const { return kShape; }

void battle_enemy_vosk_zhel_p1::on_placed() {
  Game& game = game_of(*this);
  place({.acts = kActs, .level = 20, .unit_hp = false, .karma = true});
  _face_spr = game.sprites().find("spr_brom_face");
  _face = 3;
  _body = _legs = 0;
  // Both figures start on the same x, with the second one hidden by its zero alpha until the turn
  // slides them apart.
  velkx = x;
  velk_face_spr = game.sprites().find("spr_zelk_face");
  timer[kSecondBobTimer] = 1;
  // This cuts whatever was playing when the enemy is placed; the turn starts its own music in
  // prepare.
  game.audio().stop_all();
}

void battle_enemy_vosk_zhel_p1::on_step() {
  fight_enemy::on_step();
  heal_on_space(game_of(*this), heal);
}

void battle_enemy_vosk_zhel_p1::on_timer(int n) {
  // Other timer numbers must reach the base class, or its own timers would be lost.
  if (n != kSecondBobTimer) return fight_enemy::on_timer(n);
  // The phase grows by 2 every 8 frames. The sines below divide it by 4, so a full swing needs
  // about 25.1 of phase, which is roughly 100 frames.
  animsin1 += sinn1;
  timer[kSecondBobTimer] = kSecondBobPeriod;
}

void battle_enemy_vosk_zhel_p1::place_parts() {
  velkheadx = velkbodyx = velklegx = velkx;
  // The head moves about 0.56 px either way and the body 1.5 px, in step with each other; the legs
  // stay still.
  velkheady = y - 59 + std::sin(animsin1 / 4) / 1.8;
  velkbodyy = y + 1.5 * std::sin(animsin1 / 4);
  velklegy = y + 50;
  // The vertical sine runs at twice the rate of the sideways cosine, so the head and body trace a
  // small figure of eight.
  headx = x - 1 + 1.2 * std::cos(animsin / 3);
  heady = y - 30 + std::sin(animsin / 1.5);
  bodyx = x - 1 + std::cos(animsin / 3);
  bodyy = y + 13 + std::sin(animsin / 1.5);
  legx = x;
  legy = y + 60;
}

// The knife wielder first, then the skeleton over it.
void battle_enemy_vosk_zhel_p1::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  const rt::SpriteRegistry& s = game.sprites();
  draw_figure(r,
              {{s.find("spr_zelk_legs"), velk_legs, velklegx, velklegy},
               {s.find("spr_zelk_body"), velk_body, velkbodyx, velkbodyy},
               {static_cast<rt::SpriteId>(velk_face_spr), velk_face, velkheadx, velkheady}},
              velkalpha);
  draw_figure(r,
              {{s.find("spr_brom_leg"), _legs, legx, legy},
               {s.find("spr_brom_body"), _body, bodyx, bodyy},
               {static_cast<rt::SpriteId>(_face_spr), _face, headx, heady}},
              bromalpha);
  // Drawn at the head's position so that it bobs along, but at full alpha even when bromalpha is
  // lower.
  if (sweat > 0) r.draw_sprite_ext(s.find("spr_brom_sweat"), sweat - 1, headx, heady, kScale, kScale, 0, rt::c_white, 1);
  // Both keys are named in every difficulty, though Space does nothing in Hard.
  draw_key_hint(game, heal, in_language(game, kKeyHint));
  draw_heal_counter(game, heal);
}

rt::FieldRef battle_enemy_vosk_zhel_p1::member_field(std::string_view name) {
  // The turn's tweens refer to velkx and velkalpha by these strings, so a renamed string must be
  // changed there as well.
  rt::FieldRef own = rt::find_member(name, {{"_face_spr", &_face_spr},
                                            {"sweat", &sweat},
                                            {"bromalpha", &bromalpha},
                                            {"velkx", &velkx},
                                            {"velkalpha", &velkalpha},
                                            {"velk_face_spr", &velk_face_spr},
                                            {"velk_face", &velk_face},
                                            {"velk_body", &velk_body},
                                            {"velk_legs", &velk_legs},
                                            {"animsin1", &animsin1},
                                            {"sinn1", &sinn1},
                                            {"velkheadx", &velkheadx},
                                            {"velkheady", &velkheady},
                                            {"velkbodyx", &velkbodyx},
                                            {"velkbodyy", &velkbodyy},
                                            {"velklegx", &velklegx},
                                            {"velklegy", &velklegy}});
  // The heal counter is searched after the figure fields and before the base class; the first
  // match wins.
  if (std::holds_alternative<std::monostate>(own)) own = counter_field(heal, name);
  return std::holds_alternative<std::monostate>(own) ? fight_enemy::member_field(name) : own;
}

}  // namespace hw
