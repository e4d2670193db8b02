/*
 * Runs a crosshair shot as a chain of timers, each stage arming the next: fade in and converge,
 * shoot, fade out, remove. The makers create the instance and then overwrite its settings, and the
 * first timer waits a frame so that the chain starts from the final values. Animations drive the
 * opacity and the copies' distance, which drawing merely reads. The `shot` flag, set for one
 * stage, decides whether a touch gets through to the base bullet.
 */
#include "bullets/gun_shot.h"

#include "battle/battle.h"
#include "bullets/bullet_maker.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"

namespace hw {

namespace {

constexpr int kFadeIn = 1, kShot = 2, kShotEnd = 3, kRemove = 4;
// Removal waits one frame longer than the fade-out, so the fade can finish.
constexpr int kShotFrames = 2, kFadeOutFrames = 5, kRemoveAfter = 6;
constexpr double kCopyAlpha = 0.65;

}  // namespace

// An unknown sprite gives 0, which puts the copies on the centre; a width of 32 gives 64.
double gun_aim_offset_of(Game& game, rt::SpriteId sprite) {
  const rt::SpriteInfo* info = game.sprites().get(sprite);
  return info ? 2.0 * info->width : 0;
}

void battle_bullet_gun::on_create() {
  battle_bullet::on_create();
  depth = -1000;
  image_alpha = 0;
  sprite_index = runtime().sprites().find("spr_battle_gun_crosshair");
  aim_offset = gun_aim_offset_of(game_of(*this), sprite_index);
  // Sounds and animations must not start here, since the maker has yet to write the times and
  // sound names.
  timer[kFadeIn] = 1;
}

// With the default times, counted from creation: fade-in starts at frame 1, the copies move from
// 11, the shot falls at 31, ends at 33, and the instance goes at 39. Numbers 1 to 4 are used up
// here, and only others reach the base bullet.
void battle_bullet_gun::on_timer(int n) {
  Game& game = game_of(*this);
  const int me = static_cast<int>(id());
  if (n == kFadeIn) {
    play_sound(game, prepare_snd);
    Anim_Create(game, me, "image_alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, 1, static_cast<int>(spawn_time));
    // The change is minus the start, so the distance ends at 0. Easing in with BACK first draws
    // the copies slightly apart before they close. The delay of spawn_time holds them still during
    // the fade-in.
    Anim_Create(game, me, "aim_offset", ANIM_TWEEN::BACK, ANIM_EASE::IN, aim_offset, -aim_offset,
                static_cast<int>(wait_time), static_cast<int>(spawn_time));
    // Same sum as the delay and length of the converging, so the shot falls as the copies meet.
    timer[kShot] = static_cast<int>(spawn_time + wait_time);
  } else if (n == kShot) {
    play_sound(game, shoot_snd);
    shot = true;
    timer[kShotEnd] = kShotFrames;
  } else if (n == kShotEnd) {
    shot = false;
    Anim_Create(game, me, "image_alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 1, -1, kFadeOutFrames);
    timer[kRemove] = kRemoveAfter;
  } else if (n == kRemove) {
    runtime().destroy(*this);
  } else {
    battle_bullet::on_timer(n);
  }
}

void battle_bullet_gun::on_user(int n) {
  // Event 0 is dropped outside the shot's frames; other user events pass through unchanged.
  if (n == 0 && !shot) return;
  battle_bullet::on_user(n);
}

void battle_bullet_gun::on_draw() {
  battle_bullet::on_draw();
  // The copies need full opacity, so they are absent during both fades.
  if (image_alpha < 1) return;
  rt::Renderer& r = runtime().renderer();
  // The order matters: the loop ties the first two, below and above, to hoffset and the last two,
  // right and left, to voffset.
  const rt::Point copies[] = {{0, aim_offset}, {0, -aim_offset}, {aim_offset, 0}, {-aim_offset, 0}};
  for (int i = 0; i < 4; ++i) {
    if (i < 2 ? !hoffset : !voffset) continue;
    // Drawn at scale 1 and angle 0, whatever scale and angle the shot itself has.
    r.draw_sprite_ext(sprite_index, 0, x + copies[i].x, y + copies[i].y, 1, 1, 0, image_blend, kCopyAlpha);
  }
}

rt::FieldRef battle_bullet_gun::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"spawn_time", &spawn_time},
                                            {"wait_time", &wait_time},
                                            {"shot", &shot},
                                            {"prepare_snd", &prepare_snd},
                                            {"shoot_snd", &shoot_snd},
                                            {"aim_offset", &aim_offset},
                                            {"hoffset", &hoffset},
                                            {"voffset", &voffset}});
  // An empty result means the name is none of the shot's own, so the base bullet is asked.
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

// Only settings that hold a value are written, so an explicit 0 or false counts as given while an
// empty one keeps the default.
battle_bullet_gun* make_gun_shot(Game& game, double x, double y, const GunShotSettings& s) {
  auto* g = make_bullet_of<battle_bullet_gun>(game, s.object, x, y);
  if (!g) return nullptr;
  if (s.image_angle) g->image_angle = *s.image_angle;
  if (s.type) g->type = *s.type;
  if (s.spawn_time) g->spawn_time = *s.spawn_time;
  if (s.wait_time) g->wait_time = *s.wait_time;
  if (s.xscale) g->image_xscale = *s.xscale;
  if (s.yscale) g->image_yscale = *s.yscale;
  if (s.hoffset) g->hoffset = *s.hoffset;
  if (s.voffset) g->voffset = *s.voffset;
  if (s.sprite) g->sprite_index = *s.sprite;
  // A sprite of its own measures the copies' distance unless one is given.
  g->aim_offset = s.aim_offset ? *s.aim_offset : s.sprite ? gun_aim_offset_of(game, *s.sprite) : g->aim_offset;
  if (s.prepare_snd) g->prepare_snd = *s.prepare_snd;
  if (s.shoot_snd) g->shoot_snd = *s.shoot_snd;
  return g;
}

battle_bullet_gun* Battle_GunShoot(Game& game, double x, double y, std::optional<double> image_angle,
                                   std::optional<double> type, std::optional<double> spawn_time,
                                   std::optional<double> wait_time, std::optional<double> xscale,
                                   std::optional<double> yscale, std::optional<double> aim_offset,
                                   std::optional<bool> hoffset, std::optional<bool> voffset, rt::ClassId object,
                                   std::optional<rt::SpriteId> sprite, std::optional<std::string> prepare_snd,
                                   std::optional<std::string> shoot_snd) {
  // Designated initialisers must keep the order in which GunShotSettings declares its members.
  return make_gun_shot(game, x, y,
                       {.image_angle = image_angle,
                        .type = type,
                        .spawn_time = spawn_time,
                        .wait_time = wait_time,
                        .xscale = xscale,
                        .yscale = yscale,
                        .aim_offset = aim_offset,
                        .hoffset = hoffset,
                        .voffset = voffset,
                        .object = object,
                        .sprite = sprite,
                        .prepare_snd = std::move(prepare_snd),
                        .shoot_snd = std::move(shoot_snd)});
}

}  // namespace hw
