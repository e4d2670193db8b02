#pragma once
// The warning knife: a warning sign, then a long thin strip through the knife that strikes the
// soul lying on it when it shows, and hurts by contact while it fades. Type 4 is a red, killing
// strike.
#include <optional>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

namespace BULLET_TYPE {
inline constexpr int RED = 4;
}  // namespace BULLET_TYPE

class battle_bullet_warning_knife : public battle_bullet {
 public:
  double warning_time = 60;  // frames of warning
  double knife_time = 10;    // frames the strip stays opaque
  double width = 10;         // of the strip, px
  double hit_damage = 0;     // what the strike takes (type 3 heals it); the enemy attack when made

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  int tint() const override;
  bool drawn_clipped() const override { return false; }

 private:
  void show_strip();
  void strike();
};

battle_bullet_warning_knife* Battle_MakeKvKnife(Game& game, std::optional<double> x = {},
                                                std::optional<double> y = {}, rt::ClassId object = rt::kNoone,
                                                std::optional<double> image_angle = {},
                                                std::optional<double> type = {}, std::optional<double> width = {},
                                                std::optional<double> warning_time = {},
                                                std::optional<double> knife_time = {},
                                                std::optional<double> hit_damage = {});

}  // namespace hw
