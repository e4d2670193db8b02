#pragma once
// The base of every enemy class, and by itself the test battle's enemy. The battle talks to an
// enemy only through user events 0 to 13 (see ENEMY_EVENT); the base answers 0, 3, 5 and 8 as
// the test enemy and does nothing on the rest. A fight's enemy overrides on_user for the events
// it needs and passes every other event on to battle_enemy::on_user.
#include "runtime/instance.h"

namespace hw {

namespace ENEMY_EVENT {
inline constexpr int PLACED = 0;
inline constexpr int BATTLE_START = 1;
inline constexpr int MENU_START = 2;
inline constexpr int MENU_PAGE = 3;
inline constexpr int MENU_CURSOR = 4;
inline constexpr int CHOICE_CONFIRMED = 5;
inline constexpr int DIALOG_START = 6;
inline constexpr int DIALOG_END = 7;
inline constexpr int TURN_PREPARATION_START = 8;
inline constexpr int TURN_PREPARATION_END = 9;
inline constexpr int TURN_START = 10;
inline constexpr int TURN_END = 11;
inline constexpr int BOARD_RESET_START = 12;
inline constexpr int BOARD_RESET_END = 13;
}  // namespace ENEMY_EVENT

inline constexpr double kEnemyDepth = -200;

class battle_enemy : public rt::Instance {
 public:
  double _enemy_slot = -1;  // written only by the slot operations
  double _hp = 0, _hpmax = 0;

  // Also empties the dialog queue, so a battle starts without pages left over.
  void on_create() override;
  // The test battle's caption and fight id; fights replace it.
  void on_step() override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // On menu page 3 (FIGHT's attack) a tween to a random side of x = 320 and back; elsewhere nothing.
  void dodge();

 private:
  void set_up_test_enemy();
  void answer_act();
  void choose_turn();
};

}  // namespace hw
