#pragma once
// The enemy shape every fight shares. A fight's enemy derives from fight_enemy and gives:
//   - shape(): a constexpr FightEnemyShape (fight id, turn class prefix, caption, bob period,
//     menu at turn 0, dodge, MISS);
//   - on_placed(): calls place({...}) with its EnemyPlacement, then sets its own fields;
//   - answer_act(action): queues its ACT texts (Dialog_Add) and applies their effects;
//   - place_parts(): the part positions from x, y and animsin (the bob offsets);
//   - on_draw(): usually draw_parts(legs, body, face sprites).
// Every enemy event it does not answer itself goes through fight_enemy::on_user; a child that
// steps or times more calls fight_enemy::on_step / on_timer too. FIGHT creates, in turn
// preparation, the class prefix + decimal turn number; a missing class is logged once and the
// battle goes back to the menu (battle/enemy_turn_choice.h).
#include <span>
#include <string_view>

#include "battle/battle_enemy.h"
#include "fights/common/bilingual.h"

namespace hw {

struct FightEnemyShape {
  int fight_id = 0;                  // written to global.battle every step
  std::string_view turn_prefix;      // "battle_tollan_turn"
  Bilingual caption;                 // the whole window caption
  int bob_period = 0;                // frames between bob steps (timer 2); 0 never bobs
  bool bob_from_placement = true;    // else start_bob() arms it later
  bool menu_at_turn0 = true;         // false: turn 0 starts without a menu
  bool dodges = false;               // menu page 3
  bool dodge_pose = false;           // _face 2 and _body 1 before the dodge
  bool misses = false;               // menu page 4 shows MISS
  bool face_reset_for_turn = false;  // _face 0 before the turn class is made
  bool turn_for_every_choice = false;  // ACT, ITEM and MERCY lead to the turn too
};

struct EnemyAct {
  Bilingual name, info;
};

struct EnemyPlacement {
  Bilingual name;
  std::span<const EnemyAct> acts;
  double level = 1;          // the player's LV; HP maximum of that LV, HP full
  bool unit_hp = true;       // _hp = _hpmax = 1
  bool fleeable = false;
  bool karma = false;        // global.kr
};

class fight_enemy : public battle_enemy {
 public:
  double _face = 0, _body = 0, _legs = 0;
  double headx = 0, heady = 0, bodyx = 0, bodyy = 0, legx = 0, legy = 0;
  double animsin = 0, sinn = 2;
  double bgm = -4;  // a music voice the fight plays itself

  static constexpr int kBobTimer = 2;

  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override {}

  virtual const FightEnemyShape& shape() const = 0;

 protected:
  virtual void on_placed() {}
  virtual void answer_act(int /*action*/) {}
  virtual void place_parts() {}
  // Hooks for fights whose dodge or MISS stops at some turn.
  virtual bool dodges_now() const { return shape().dodges; }
  virtual bool misses_now() const { return shape().misses; }

  // The shared placement: the slot's centre, names and ACTs in the current language, not
  // spareable, DEF 1, LV and full HP, Flee removed (and refused unless `fleeable`), shield off.
  void place(const EnemyPlacement& placement);
  void start_bob() { timer[kBobTimer] = 1; }
  // Legs, body and face at their part positions, scale 2, untinted; a sprite of -1 is left out.
  void draw_parts(rt::SpriteId legs, rt::SpriteId body, rt::SpriteId face) const;
  void show_miss();
  void choose_turn();

  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
