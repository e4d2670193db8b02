#pragma once
// The crosshair shot: a crosshair fades in over a point while four faint copies of it converge on
// it, then a two-frame shot hurts whatever the crosshair covers, and it fades out.
#include <optional>
#include <string>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class battle_bullet_gun : public battle_bullet {
 public:
  double spawn_time = 10;  // frames of fade-in
  double wait_time = 20;   // frames the copies converge, after the fade-in
  bool shot = false;       // only during the shot's two frames can it hurt
  std::string prepare_snd = "snd_gun_prepare";
  std::string shoot_snd = "snd_gun_shoot";
  double aim_offset = 0;  // the copies' distance from the centre; twice the sprite's width when made
  bool hoffset = true;    // copies above and below
  bool voffset = true;    // copies left and right

  void on_create() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  bool drawn_clipped() const override { return false; }
};

// The values a maker writes into a new shot; the others keep the shot's defaults.
struct GunShotSettings {
  std::optional<double> image_angle, type, spawn_time, wait_time, xscale, yscale, aim_offset;
  std::optional<bool> hoffset, voffset;
  rt::ClassId object = rt::kNoone;
  std::optional<rt::SpriteId> sprite;
  std::optional<std::string> prepare_snd, shoot_snd;
};

// Twice a sprite's width, the default distance of the aim copies.
double gun_aim_offset_of(Game& game, rt::SpriteId sprite);
battle_bullet_gun* make_gun_shot(Game& game, double x, double y, const GunShotSettings& settings);

// The shot at (x, y); null outside a battle or for a class that is no shot.
battle_bullet_gun* Battle_GunShoot(Game& game, double x, double y, std::optional<double> image_angle = {},
                                   std::optional<double> type = {}, std::optional<double> spawn_time = {},
                                   std::optional<double> wait_time = {}, std::optional<double> xscale = {},
                                   std::optional<double> yscale = {}, std::optional<double> aim_offset = {},
                                   std::optional<bool> hoffset = {}, std::optional<bool> voffset = {},
                                   rt::ClassId object = rt::kNoone, std::optional<rt::SpriteId> sprite = {},
                                   std::optional<std::string> prepare_snd = {},
                                   std::optional<std::string> shoot_snd = {});

}  // namespace hw
