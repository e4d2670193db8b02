// The Nimbra battle in a real window: her figure from its four parts with the greeting bubble
// beside her, then the corridor of turn 0 inside the board, and the gunman of turn 4.
#include <cstdlib>
#include <string>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "fights/nimbra/nimbra_turns.h"
#include "window/battle_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kSkin{255, 226, 204}, kHair{246, 232, 242}, kScarf{230, 70, 80};

class NimbraWindowTest : public BattleWindowTest {
 protected:
  NimbraWindowTest() { use_enemy("battle_enemy_nimbra"); }
  void start(bool greeting) {
    game.global.debug = !greeting;
    game.global.undead = !greeting;  // kept only in debug mode
    game.room_goto(game.room_find("room_battle"));
    frames(30);
  }
  // Then out of debug mode, which outlines the bullets' masks; the player stays undying.
  void run_until(int state, int limit = 400) {
    for (int i = 0; i < limit && hw::Battle_GetState(game) != state; ++i) frame();
    game.global.debug = false;
  }
  // Kept when HARROWICK_SHOTS names a folder, to look at.
  void shot(const std::string& name) {
    if (const char* folder = std::getenv("HARROWICK_SHOTS")) renderer.save_screenshot(std::string(folder) + "/" + name);
  }
};

TEST_F(NimbraWindowTest, her_figure_stands_above_the_board_with_the_greeting_beside_her) {
  start(true);
  frames(30);
  shot("nimbra_greeting.png");
  EXPECT_FALSE(find(kSkin, 300, 40, 350, 90).empty()) << "her face round (325, 58)";
  EXPECT_FALSE(find(kHair, 280, 20, 370, 150).empty()) << "her hair, behind and around it";
  EXPECT_FALSE(find(kScarf, 290, 95, 345, 140).empty()) << "the scarf of her body";
  EXPECT_FALSE(lit_box(300, 175, 340, 250).empty()) << "her legs";
  EXPECT_EQ(rgb(500, 120), kWhite) << "the bubble to her right";
  EXPECT_EQ(hw::Battle_GetState(game), hw::BATTLE_STATE::TURN_PREPARATION);
}

TEST_F(NimbraWindowTest, turn0s_corridor_shows_white_bones_inside_the_board_only) {
  start(false);
  run_until(hw::BATTLE_STATE::TURN);
  frames(230);  // the corridor has been running for some fifty frames
  shot("nimbra_turn0_corridor.png");
  const Box bones = find(kWhite, 258, 258, 383, 383);
  EXPECT_FALSE(bones.empty());
  EXPECT_TRUE(find(kWhite, 0, 250, 240, 400).empty()) << "nothing white left of the board";
}

TEST_F(NimbraWindowTest, turn4s_gunman_walks_in_beside_her) {
  start(false);
  run_until(hw::BATTLE_STATE::TURN);
  hw::Battle_EndTurn(game);
  run_until(hw::BATTLE_STATE::MENU);
  hw::Battle_SetTurnNumber(game, 4);
  hw::Battle_SetMenuChoiceButton(game, hw::MENU_BUTTON::FIGHT);
  hw::Battle_EndMenu(game);  // FIGHT, straight past the aim
  for (int i = 0; i < 300 && hw::Battle_GetState(game) != hw::BATTLE_STATE::TURN; ++i) {
    if (auto* bubble = game.first<hw::battle_dialog_enemy>()) game.destroy(*bubble);  // read
    frame();
  }
  frames(60);
  shot("nimbra_turn4.png");
  EXPECT_FALSE(lit_box(440, 40, 520, 240).empty()) << "the gunman round x 480";
}

}  // namespace
}  // namespace test
