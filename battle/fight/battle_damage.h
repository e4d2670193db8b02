#pragma once
// A damage number: hidden in its first frame while the creator sets it up, then it hops up and
// falls back to rest, with the enemy's HP bar sliding to its new value; it lives `display_time`
// + 2 frames. Values below 0 are display codes (see FIGHT_DAMAGE).
#include "runtime/instance.h"
#include "runtime/render.h"

namespace hw {

class Game;

class battle_damage : public rt::Instance {
 public:
  double damage = 0;
  double color = 255;
  double display_time = 60;
  bool bar_visible = true;
  double bar_width = 100;
  double bar_hp_max = 0, bar_hp_original = 0, bar_hp_target = 0;
  double bar_duration = 45;
  double _bar_hp = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  // The bar's green: none without an HP maximum.
  double bar_fill() const;
  // Where the first digit of D digits of width G stands, the number centred on x.
  static double first_digit_x(double x, int digits, double glyph_width);

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void draw_digits(rt::Renderer& r, rt::SpriteId digits_sprite);
};

// The picture of a display code, null for digits and for -1 (nothing shown).
const char* damage_code_sprite(double damage);

// Run by an enemy: a number over it at its height, the FIGHT damage stored, its HP lowered.
void Battle_AttackDamage(Game& game, rt::Instance& enemy, double hp_max, double hp_before, double damage);

}  // namespace hw
