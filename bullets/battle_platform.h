#pragma once
// Platforms: short bars that turns make inside the board for the blue soul to stand on. A sticky
// one carries the soul standing on it. A platform is a bullet that never hurts: it exists only
// during a turn and is removed with the turn's bullets.
#include <optional>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class battle_platform : public battle_bullet {
 public:
  double width = 48;  // drawn length in px
  bool sticky = true;
  double angle = 0;
  bool auto_destroy = true;  // destroyed when it leaves the room
  bool bounce = false;       // reverses its speeds at the board's outline

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  // Length, turn and picture from the fields; the begin step applies them each frame.
  void apply_shape();

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  bool probe_outside_board();
};

// The fields a maker passes; the others keep the platform's defaults.
struct PlatformOptions {
  rt::ClassId object = rt::kNoone;  // battle_platform or a child; battle_platform when none
  std::optional<bool> sticky;
  std::optional<double> width, angle, hspeed, vspeed;
  std::optional<bool> bounce, auto_destroy;
};

// The new platform at (x, y); null outside a battle or for a class that is no platform.
battle_platform* Battle_MakePlatform(Game& game, double x, double y, const PlatformOptions& options = {});

}  // namespace hw
