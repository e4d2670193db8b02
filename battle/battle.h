#pragma once
// The battle controller: the one instance in room_battle. It owns the battle record, builds the
// scene at room start, runs the state machine once a frame and ends the battle. Other objects
// change the record only through the Battle_* operations; while it exists the player is in a
// battle, and those operations do nothing (and give false or a neutral value) without it.
#include <array>
#include <map>
#include <string>

#include "battle/enemy_slots.h"
#include "battle/menu_record.h"
#include "runtime/instance.h"

namespace hw {

class Game;

namespace BATTLE_STATE {
inline constexpr int NONE = -1;
inline constexpr int MENU = 0;
inline constexpr int DIALOG = 1;
inline constexpr int TURN_PREPARATION = 2;
inline constexpr int TURN = 3;
inline constexpr int BOARD_RESET = 4;
inline constexpr int END = 5;
}  // namespace BATTLE_STATE

inline constexpr int kDialogBoxCount = 2;

class battle : public rt::Instance {
 public:
  std::array<EnemySlot, kEnemySlotCount> slots{};
  double _enemy_atk = 1;

  int _state = BATTLE_STATE::NONE;
  int _state_next = BATTLE_STATE::NONE;
  MenuRecord menu;

  double _turn_number = 0;
  double _turn_time = 0;  // negative: endless
  std::map<double, double> _turn_info;

  std::array<rt::InstanceId, kDialogBoxCount> _dialog{rt::kNoone, rt::kNoone};
  bool _dialog_auto_end = true;
  bool _dialog_enemy_auto_end = true;

  double _reward_exp = 0, _reward_gold = 0;
  double _player_temp_atk = 0, _player_temp_def = 0, _player_temp_spd = 0, _player_temp_inv = 0;
  // The invincibility this battle plays with, in place of the stored one (which the battle never
  // writes, so a save or checkpoint made during it keeps the player's own value).
  double _player_inv = 0;

  double tempx = 0, tempy = 0;  // the soul's position at the start of this step
  bool return_room_missing_reported = false;  // logged once, though the end is tried every step

  void on_create() override;
  void on_room_start() override;
  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The controller, or null outside a battle.
battle* battle_of(Game& game);

// Plain accessors of the record: a write gives false and a read gives `fallback` outside a battle.
template <class T, class V>
bool set_record(Game& game, T battle::*field, V value) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->*field = static_cast<T>(value);
  return true;
}
template <class T>
T get_record(Game& game, T battle::*field, T fallback) {
  battle* b = battle_of(game);
  return b ? b->*field : fallback;
}

}  // namespace hw
