#pragma once
// The Brom core fight's only turn: endless, its attacks placed against the music from frame 1500
// to 10480 (the timeline and generator tables in timeline.cpp and generators.cpp), then a closing
// speech that brings the FIGHT button into the box. Confirming on the button with the soul on it
// starts the kill sequence.
#include "fights/common/fight_turn.h"

namespace hw {

class battle_enemy_brom_core;

class battle_brom_core_turn0 : public fight_turn {
 public:
  double _dir = 45;     // direction of the next spiral blaster
  bool _alarm = false;  // the generators' second pattern set, from frame 5550
  double bonedir = 0;   // the last slam of the set-B slam generator
  bool final = false;   // the strained face, one frame further every step
  bool touched = false, pressed = false, press_temp = false;
  rt::InstanceId roundboard = rt::kNoone, _round = rt::kNoone;
  rt::InstanceId bone = rt::kNoone, bone1 = rt::kNoone, bone2 = rt::kNoone;
  rt::InstanceId bone_1 = rt::kNoone, bone_2 = rt::kNoone, bone_3 = rt::kNoone;

  void on_end_step() override;
  void on_clean_up() override;

  battle_enemy_brom_core* enemy() const;
  // The generator volleys of the current set; switching the set re-times the generators.
  void use_generator_set(bool set_b);

 protected:
  void prepare() override;
  void prepared() override;
  void each_step() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void follow_closing_wall();
  void test_fight_button();
};

// The frames of the timeline, each row the frame's whole change.
std::vector<TimelineRow> brom_core_timeline(battle_brom_core_turn0& turn);

}  // namespace hw
