#pragma once
// The Vosk-Zhel fight's one endless turn, locked to the fight music. Until frame 1000 it is an
// intro that the menu key skips; frames 1000 to 1900 attack; afterwards nothing more happens.
#include <vector>

#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/common/music_clock.h"

namespace hw {

class battle_enemy_vosk_zhel_p1;

class battle_vosk_zhel_p1_turn0 : public fight_turn {
 public:
  MusicClock music;                      // `bgm` and `audio`
  rt::InstanceId a = rt::kNoone;         // the glitch of frames 500 to 530
  rt::InstanceId b = rt::kNoone;         // the colour split, which stays on screen
  rt::InstanceId bg = rt::kNoone;        // the red strip of frame 500
  rt::InstanceId b1 = rt::kNoone, b2 = rt::kNoone, b3 = rt::kNoone, b4 = rt::kNoone;

  void on_begin_step() override;
  void on_draw() override;

 protected:
  void prepare() override;
  void before_timeline() override;
  void each_step() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const { return game_of(*this); }
  battle_enemy_vosk_zhel_p1* enemy() const;
  std::vector<TimelineRow> rows();
  void define_generators();
  void skip_intro();
  void reveal();
  void part_the_figures();
  void build_floor();
  void raise_gate_bones();
  void follow_left_wall();
  void knife_at_pointer();
};

}  // namespace hw
