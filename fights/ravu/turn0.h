#pragma once
// The Ravu fight's one endless turn, locked to the fight music: 1560 frames of attacks, then the
// medal, then a crosshair shot at the soul every 3 frames for as long as the battle lasts.
#include "fights/common/fight_turn.h"
#include "core/game.h"
#include "fights/common/music_clock.h"

namespace hw {

class battle_ravu_vexa_turn0 : public fight_turn {
 public:
  MusicClock music;                 // `bgm` and `audio`
  rt::InstanceId a = rt::kNoone;    // the rounded-square board piece of frames 770 to 1461
  double angle = 0;                 // of the next knife of the fan

  void on_begin_step() override;

 protected:
  void prepare() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void define_generators();
  Game& game() const { return game_of(*this); }
};

}  // namespace hw
