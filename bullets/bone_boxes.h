#pragma once
// The warning markers of the bone attacks: a rectangle (`bone_box`) and a circle round the board's
// centre (`bone_box_round`), drawn into the board so only their part inside it shows. Both flash
// red and yellow, five frames each, red first, and go after `duration` frames with
// `snd_bone_out` (a box only with `audio`). They never touch the soul.
#include "bullets/battle_bullet.h"

namespace hw {

class Game;

// What both markers share: the flashing, the countdown and the sound when they go.
class warning_marker : public battle_bullet {
 public:
  double duration = 10;
  int color = 255;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  virtual bool sounds_when_gone() const { return true; }
  // Runs `draw` with the board's surface as the target; nothing outside a battle.
  template <class F>
  void draw_into_board(F&& draw);
};

class bone_box : public warning_marker {
 public:
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool audio = true;

  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  bool sounds_when_gone() const override { return audio; }
};

class bone_box_round : public warning_marker {
 public:
  double gap = 0;  // the radius

  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// A box for `duration` frames between two corners, then `snd_exclamation` restarted; null
// outside a battle.
bone_box* warn_with_box(Game& game, double x1, double y1, double x2, double y2, double duration);
// A circle of radius `gap` round the board's centre, then `snd_exclamation` restarted.
bone_box_round* warn_with_circle(Game& game, double gap, double duration);

void register_bone_boxes(Game& game);

}  // namespace hw
