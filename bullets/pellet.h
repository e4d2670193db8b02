#pragma once
// The flying pellet: it glides to a target, waits, with `tween` pulls back, then flies straight
// until it leaves the room.
#include <optional>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class battle_bullet_friendlypellet : public battle_bullet {
 public:
  double targetx = 0, targety = 0;
  double angle = 0;  // of the straight flight, degrees
  bool moving = false;
  double move_time = 10;  // frames of the glide
  double wait_time = 35;  // frames from the glide's start to the flight
  double spd = 8;         // px a frame; negative flies backwards
  bool auto_destroy = true;  // kept for the creator
  bool tween = false;        // eased glide, and a pull-back before the flight

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  bool drawn_clipped() const override;

 private:
  // Made outside the room, it stays until it has been inside once.
  bool touched_room_ = false;
};

battle_bullet_friendlypellet* Battle_MakeFriendlyPellet(
    Game& game, double x, double y, double targetx, double targety, std::optional<double> type = {},
    std::optional<double> wait_time = {}, std::optional<double> move_time = {}, std::optional<double> spd = {},
    std::optional<double> angle = {}, std::optional<double> image_angle = {}, std::optional<bool> auto_destroy = {},
    std::optional<bool> tween = {}, rt::ClassId object = rt::kNoone, std::optional<rt::SpriteId> sprite = {});

}  // namespace hw
