#pragma once
// The line bomb: a marker that fades in and swells at a point, then fires one, two or four
// straight lines of `width` through it that reach past every screen edge, and fades them out.
// Its own test hits the soul at most once a frame while `beam_alpha` is at least 0.6.
#include <optional>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class battle_bullet_line_bomb : public battle_bullet {
 public:
  double angle = 0;
  double width = 20;
  double crossing = 1;  // 0 one line, 1 two at right angles, 2 four at 45 degrees
  double spawn_time = 10, wait_time = 20, stay_time = 30, leave_time = 10;
  bool shake = true;
  double beam_alpha = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void start_tweens();
  bool lines_meet_soul();
};

// The values a caller passes after (x, y); the others keep the class defaults.
struct LineBombOptions {
  std::optional<double> angle, width, crossing, type, xscale, yscale;
  std::optional<double> spawn_time, wait_time, stay_time, leave_time;
  std::optional<bool> shake;
  rt::ClassId object = rt::kNoone;
  std::optional<int> sprite;
};

// Null outside a battle or for a class that is no line bomb.
battle_bullet_line_bomb* Battle_MakeLineBomb(Game& game, double x, double y, const LineBombOptions& options = {});

}  // namespace hw
