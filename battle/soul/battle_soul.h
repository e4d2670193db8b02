#pragma once
// The soul: the player's heart in the board during a battle, the one thing bullets hit. Its class
// is its movement mode; every mode derives from this base, which pushes it out of walls, keeps
// it in the board, answers the two soul operations (0 bullet touched, 1 hurt), counts its
// invincibility down while blinking, and ends the battle when the player dies. A mode's picture
// is `spr_` + its class name; `default_spr` holds it, or the picture Battle_SetSoul was given.
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr double kSoulDepth = -900;

class battle_soul : public rt::Instance {
 public:
  double _inv = 0;
  double default_spr = -1;
  bool moveable = true;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

  // Half the width and height of the current picture times the scale, unturned.
  double half_width() const;
  double half_height() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // Whether the mode draws itself this frame: in the states the base draws the soul in.
  bool shown() const;
  // The picture `default_spr` shows while the cancel input is held in a turn: its `_slow`
  // variant, or itself when it has none.
  rt::SpriteId slow_picture();
  // The battle state, -1 outside a battle.
  int state() const;
  Game& game() const;

 private:
  void push_out_of_blocks();
  void count_invincibility();
  void test_death();
  void confine_to_board();

  rt::SpriteId slow_of_ = -1, slow_ = -1;
};

// The battle soul's hit shape.
rt::SpriteId soul_mask(Game& game);

}  // namespace hw
