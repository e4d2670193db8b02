/*
 * Ties a gunman figure's pose and muzzle flash to a crosshair shot. The Tollan maker creates the
 * shot, then raises the gun of each listed figure and gives it a flash that knows how long the
 * shot will take. The flash runs on its own timers: arm, show, end. The list of figure classes
 * lives in the game's state and is shared by the maker, the following and the lowering of the gun.
 */
#include "bullets/gun_flash.h"

#include "bullets/gun_shot.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr int kArm = 0, kShow = 1, kEnd = 2;
constexpr int kLead = 15;       // frames the flash shows before the shot
constexpr int kAfterglow = 15;  // frames after its last bright frame until it ends
constexpr double kLastShownFrame = 3;
constexpr double kFlashSpeed = 0.2;  // slow enough to stay on its first four frames for 15 frames
constexpr double kAimPose = 8, kIdlePose = 0;

}  // namespace

// Duplicates are not filtered: a class named twice would get two flashes per shot.
void Gun_AddGunmanFigure(Game& game, rt::ClassId figure) { game.state<GunmanFigures>().classes.push_back(figure); }

void anim_gun_shoot::on_create() {
  depth = -202;
  image_xscale = image_yscale = 2;
  visible = false;
  // Holding the animation still keeps the index from passing kLastShownFrame before the flash is
  // shown.
  image_speed = 0;
  sprite_index = runtime().sprites().find("spr_battle_gun_flash");
  // One frame's delay, because the maker writes `wait` only after creation has run this method.
  timer[kArm] = 1;
}

void anim_gun_shoot::on_timer(int n) {
  if (n == kArm) {
    // A wait of 30 shows the flash after 15 more frames; at 15 or less there is no room for the
    // lead, so it shows on the next frame.
    timer[kShow] = wait > kLead ? static_cast<int>(wait) - kLead : 1;
  } else if (n == kShow) {
    visible = true;
    image_speed = kFlashSpeed;
  } else if (n == kEnd) {
    Game& game = game_of(*this);
    // This flash is still counted here, so 1 means no other is left. While shots overlap, the
    // figures keep aiming.
    const bool last = game.count<anim_gun_shoot>() <= 1;
    for (rt::ClassId figure : game.state<GunmanFigures>().classes)
      if (rt::Instance* body = game.first(figure); body && last) body->set_field("_body", kIdlePose);
    runtime().destroy(*this);
  }
}

void anim_gun_shoot::on_step() {
  // Each step above the last shown frame restarts the end timer, so it can run out only once the
  // index has dropped back.
  if (image_index > kLastShownFrame) {
    visible = false;
    timer[kEnd] = kAfterglow;
  }
  Game& game = game_of(*this);
  for (rt::ClassId figure : game.state<GunmanFigures>().classes) {
    if (const rt::Instance* body = game.first(figure)) {
      // A figure without these fields leaves the flash where it is.
      x = body->get_number("bodyx", x);
      y = body->get_number("bodyy", y);
    }
  }
}

rt::FieldRef anim_gun_shoot::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"wait", &wait}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

battle_bullet_gun* Battle_GunShoot_Tollan(Game& game, double x, double y, std::optional<double> image_angle,
                                          std::optional<double> type, std::optional<double> spawn_time,
                                          std::optional<double> wait_time, std::optional<double> xscale,
                                          std::optional<double> yscale, std::optional<double> aim_offset,
                                          std::optional<bool> hoffset, std::optional<bool> voffset,
                                          rt::ClassId object, std::optional<rt::SpriteId> sprite,
                                          std::optional<std::string> prepare_snd,
                                          std::optional<std::string> shoot_snd) {
  battle_bullet_gun* gun = Battle_GunShoot(game, x, y, image_angle, type, spawn_time, wait_time, xscale, yscale,
                                           aim_offset, hoffset, voffset, object, sprite, std::move(prepare_snd),
                                           std::move(shoot_snd));
  if (!gun) return nullptr;
  for (rt::ClassId figure : game.state<GunmanFigures>().classes) {
    rt::Instance* body = game.first(figure);
    if (!body) continue;
    body->set_field("_body", kAimPose);
    auto* flash = game.create<anim_gun_shoot>(body->get_number("bodyx", 0), body->get_number("bodyy", 0));
    // Read from the finished shot, so its defaults count too: 10 + 20 gives 30.
    flash->wait = gun->spawn_time + gun->wait_time;
  }
  return gun;
}

}  // namespace hw
