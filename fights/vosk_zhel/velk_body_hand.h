#pragma once
// The knife wielder's throwing hand, one per knife of the Vosk-Zhel fight: it shows the spinning
// knife over the raised hand until shortly before its knife strikes, then plays the throw. Only
// the oldest hand alive shows, and the wielder keeps the raised pose while any is alive.
#include <optional>

#include "runtime/instance.h"

namespace hw {

class Game;
class battle_bullet_warning_knife;

class velk_body_hand : public rt::Instance {
 public:
  double wait = 0;    // frames until its knife strikes
  double count = 0;   // its place among the hands alive, 1 the oldest
  bool draw = true;   // the spinning knife, not yet the hand's own frames
  double sub = 0;     // frame of the spinning knife

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void follow_wielder();
};

// A warning knife of the fight with its hand. Its own random x and y come first (used when left
// out), then the four draws of Battle_MakeKvKnife; width 5 and hit damage 25 unless given.
battle_bullet_warning_knife* Battle_MakeKnife_ZHEL(Game& game, std::optional<double> x = {},
                                                   std::optional<double> y = {}, rt::ClassId object = rt::kNoone,
                                                   std::optional<double> image_angle = {},
                                                   std::optional<double> type = {},
                                                   std::optional<double> width = {},
                                                   std::optional<double> warning_time = {},
                                                   std::optional<double> knife_time = {},
                                                   std::optional<double> hit_damage = {});

}  // namespace hw
