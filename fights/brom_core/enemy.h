#pragma once
// The Brom core fight's enemy (fight 2): a skeleton whose one endless turn is timed to the fight
// music it starts at placement. It keeps the music clock from then on, answers the C key (skip
// the intro) and the Space key (heal), and draws its figure and the key notes.
#include "fights/brom_core/heal_key.h"
#include "fights/common/fight_enemy.h"
#include "fights/common/music_clock.h"

namespace hw {

class battle_enemy_brom_core : public fight_enemy {
 public:
  HealCounter heal;  // its hint starts at 300 frames with the enemy's creation
  MusicClock music;  // the fight music from placement; its `audio` a running sum of frames
  rt::SpriteId _face_spr = -1;
  rt::SpriteId legspr = -1;
  double sweat = 0;  // 0 none, else frame sweat - 1 of the sweat picture over the head

  static constexpr double kSkipTo = 1499;  // the turn frame before the attacks begin

  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;
  const FightEnemyShape& shape() const override;

  // The C key's skip: the music and clock to where the attacks begin and the turn just before
  // them, every speech bubble gone. Only while turn 0 has not reached its attacks.
  void skip_intro();
  void stop_bob() { timer[kBobTimer] = -1; }

 protected:
  void on_placed() override;
  void place_parts() override;
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
