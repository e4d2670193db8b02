#pragma once
// The Vosk-Zhel enemy: one enemy object holding two figures, the skeleton and the knife wielder
// who fades in beside it. The menu never opens; Space heals as in the core fight.
#include "fights/brom_core/heal_key.h"
#include "fights/common/fight_enemy.h"

namespace hw {

class battle_enemy_vosk_zhel_p1 : public fight_enemy {
 public:
  // The skeleton, besides the shared figure fields (_body is also the slam pose).
  double _face_spr = -1;
  double sweat = 0;  // 0 none, else frame sweat - 1 of spr_brom_sweat
  double bromalpha = 1;
  // The knife wielder.
  double velkx = 0, velkalpha = 0;
  double velk_face_spr = -1, velk_face = 6;
  double velk_body = 0, velk_legs = 0;  // velk_body 3 while a throwing hand is out
  double animsin1 = 0, sinn1 = 2;
  double velkheadx = 0, velkheady = 0, velkbodyx = 0, velkbodyy = 0, velklegx = 0, velklegy = 0;
  HealCounter heal;  // `hint`, `item_used` and `item_used_hint`

  static constexpr int kSecondBobTimer = 3;

  const FightEnemyShape& shape() const override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  void on_placed() override;
  void place_parts() override;
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
