// The test battle and the unfinished fights in a real window: every showcase test by its turn
// number, and FIGHT against Tollan and Draxel! Brom back to the menu. With HARROWICK_SHOTS set to
// a folder, each test's frame after 90 steps of its turn is saved there as testN.png.
#include <cstdlib>
#include <string>

#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/util/by_name.h"
#include "fights/test_battle/test_turns.h"
#include "window/battle_window_fixture.h"

namespace test {
namespace {

class FightsWindowTest : public BattleWindowTest {
 protected:
  void start(const char* enemy) {
    use_enemy(enemy);
    game.room_goto(game.room_find("room_battle"));
    frames(22);
    ASSERT_EQ(hw::Battle_GetState(game), hw::BATTLE_STATE::MENU);
  }
  // FIGHT as the menu confirms it, past the aim.
  void fight() {
    hw::Battle_SetMenuChoiceButton(game, hw::MENU_BUTTON::FIGHT, false);
    ASSERT_TRUE(hw::Battle_EndMenu(game));
  }
  // Frames until the turn state, the bubbles read at once; false when it never comes.
  bool until_turn() {
    for (int i = 0; i < 300; ++i) {
      if (hw::Battle_GetState(game) == hw::BATTLE_STATE::TURN) return true;
      hw::destroy_by_name(game, "battle_dialog_enemy");
      frame();
    }
    return false;
  }
  void shoot(const std::string& name) {
    if (const char* folder = std::getenv("HARROWICK_SHOTS")) renderer.save_screenshot(std::string(folder) + "/" + name);
  }
};

TEST_F(FightsWindowTest, the_test_battle_shows_every_test_by_its_turn_number) {
  start("battle_enemy");
  for (int n = 0; n < hw::kTestTurnCount; ++n) {
    SCOPED_TRACE("test " + std::to_string(n));
    hw::Battle_SetTurnNumber(game, n);
    fight();
    ASSERT_TRUE(until_turn());
    EXPECT_TRUE(hw::exists_by_name(game, "battle_turn_test" + std::to_string(n)));
    frames(90);
    shoot("test" + std::to_string(n) + ".png");
    if (n == 2 || n == 4 || n == 11) {
      EXPECT_EQ(rgb(320, 320), kWhite) << "the spiral's beams cross the board centre";
    }
    hw::Battle_EndTurn(game);
    for (int i = 0; i < 120 && hw::Battle_GetState(game) != hw::BATTLE_STATE::MENU; ++i) frame();
    ASSERT_EQ(hw::Battle_GetState(game), hw::BATTLE_STATE::MENU);
    EXPECT_EQ(hw::Battle_GetTurnNumber(game), n);
  }
}

TEST_F(FightsWindowTest, tollan_and_draxel_survive_fight_without_a_turn_class) {
  for (const char* enemy : {"battle_enemy_tollan", "battle_enemy_draxel"}) {
    SCOPED_TRACE(enemy);
    start(enemy);
    frames(10);
    shoot(std::string(enemy) + ".png");
    fight();
    for (int i = 0; i < 120 && hw::Battle_GetState(game) != hw::BATTLE_STATE::MENU; ++i) frame();
    EXPECT_EQ(hw::Battle_GetState(game), hw::BATTLE_STATE::MENU);
    EXPECT_EQ(hw::Battle_GetTurnNumber(game), 0);
    game.room_goto(game.room_find("room_window_return"));
    frames(2);
  }
}

}  // namespace
}  // namespace test
