#pragma once
// The muzzle flash of a gunman figure: it shows 15 frames before its shot, follows the figure,
// and when the last flash ends the figure lowers its gun. Fights name their gunman figures; a
// figure offers the fields `_body` (its body frame: 8 aims, 0 idles), `bodyx` and `bodyy`.
#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace hw {

class Game;
class battle_bullet_gun;

// The classes whose instances raise a gun with each shot, in the order they are named.
struct GunmanFigures {
  std::vector<rt::ClassId> classes;
};
void Gun_AddGunmanFigure(Game& game, rt::ClassId figure);

class anim_gun_shoot : public rt::Instance {
 public:
  double wait = 1;  // frames from its creation to the shot

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// A crosshair shot as Battle_GunShoot makes it, with each gunman figure aiming and flashing.
battle_bullet_gun* Battle_GunShoot_Tollan(Game& game, double x, double y, std::optional<double> image_angle = {},
                                          std::optional<double> type = {}, std::optional<double> spawn_time = {},
                                          std::optional<double> wait_time = {}, std::optional<double> xscale = {},
                                          std::optional<double> yscale = {}, std::optional<double> aim_offset = {},
                                          std::optional<bool> hoffset = {}, std::optional<bool> voffset = {},
                                          rt::ClassId object = rt::kNoone, std::optional<rt::SpriteId> sprite = {},
                                          std::optional<std::string> prepare_snd = {},
                                          std::optional<std::string> shoot_snd = {});

}  // namespace hw
