// FIGHT and a whole battle played with real key events in a real window: the aim bar clipped to
// the board, the test enemy dodging the knife before its turn, a probe enemy's damage number, and
// a battle from the encounter to a flee.
#include "battle/battle_states.h"
#include "battle/encounter/encounter_start.h"
#include "battle/fight/battle_damage.h"
#include "battle/fight/fight_ops.h"
#include "battle/board/board_operations.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "bullets/bone_makers.h"
#include "bullets/gun_shot.h"
#include "core/player/health.h"
#include "core/flags/flag_store.h"
#include "support/still_player.h"
#include "window_bullets/window_probe_turn.h"

namespace test {
namespace {

// Stands at y 150 and answers the damage page with a number over itself, as a fight's enemy
// does: 12 of its 30 HP.
struct NumberEnemy : hw::battle_enemy {
  void on_user(int n) override {
    hw::Game& game = hw::game_of(*this);
    if (n == hw::ENEMY_EVENT::MENU_PAGE && hw::Battle_GetMenu(game) == hw::MENU_PAGE::FIGHT_DAMAGE)
      hw::Battle_AttackDamage(game, *this, 30, 30, 12);
    hw::battle_enemy::on_user(n);
    if (n == hw::ENEMY_EVENT::PLACED) y = 150;
  }
};

class FightWindow : public ProbeTurnWindowTest {
 protected:
  FightWindow() {
    game.classes().add<NumberEnemy, hw::battle_enemy>("window_number_enemy");
    game.random().set_seed(11);
    // The knife, as a new game sets it.
    hw::Flag_Set(game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::BATTLE_MENU_FIGHT_OBJ,
                 static_cast<double>(game.classes().find("battle_menu_fight_knife")));
  }
  int page() { return hw::Battle_GetMenu(game); }
  int state() { return hw::Battle_GetState(game); }
  std::string room() { return game.room_name(game.room()); }
  // FIGHT, the first target, and the knife thrown when the aim has run `aim_frames`.
  void fight(int aim_frames) {
    tap(SDLK_z);
    tap(SDLK_z);
    ASSERT_EQ(page(), hw::MENU_PAGE::FIGHT_AIM);
    frames(aim_frames);
    tap(SDLK_z);
  }
  // A short turn that lays a row of bones through the board.
  void bone_turn() {
    script().turn_time = 60;
    script().start = [](hw::Game& g) { hw::Battle_MakeBoneTwoV(g, 600, 320, -4, 30, false); };
  }
};

TEST_F(FightWindow, the_aim_bar_is_clipped_to_a_narrowed_board) {
  enter_battle();
  hw::Battle_SetBoardSize(game, 65.0, 65.0, 120.0, 120.0, 0);
  frames(2);
  tap(SDLK_z);
  tap(SDLK_z);
  ASSERT_EQ(page(), hw::MENU_PAGE::FIGHT_AIM);
  frames(3);
  screenshot("fight_aim_narrow_board");
  EXPECT_TRUE(lit(210, 270, 430, 370)) << "the bar inside the board";
  EXPECT_FALSE(lit(50, 270, 190, 370)) << "nothing of it left of the board";
  EXPECT_FALSE(lit(450, 270, 590, 370)) << "nor right of it";
}

// The test enemy steps aside from the knife and comes back; its turn, here a row of bones,
// runs after the attack, and the battle comes back to the menu.
TEST_F(FightWindow, the_test_enemy_dodges_the_knife_and_its_turn_follows) {
  use_enemy("window_probe_enemy");
  bone_turn();
  enter_battle();
  screenshot("test_enemy_menu");
  const rt::InstanceId enemy = hw::battle_of(game)->slots[1].enemy;
  auto enemy_x = [&] { return live(enemy).x; };
  fight(40);
  ASSERT_TRUE(frames_until([&] { return std::abs(enemy_x() - 320) > 60; }, 30)) << "stepping aside";
  screenshot("test_enemy_dodges");
  EXPECT_LT(std::abs(enemy_x() - 320), 101);
  ASSERT_TRUE(frames_until([&] { return state() == hw::BATTLE_STATE::TURN; }));
  ASSERT_TRUE(game.exists(enemy)) << "the knife missed";
  frames(20);
  screenshot("test_enemy_turn");
  EXPECT_TRUE(lit(400, 260, 600, 290)) << "the turn's bones";
  ASSERT_TRUE(frames_until([&] { return state() == hw::BATTLE_STATE::MENU; }));
  EXPECT_EQ(hw::Battle_GetTurnNumber(game), 1);
  EXPECT_NEAR(enemy_x(), 320, 1e-6) << "back in place";
  EXPECT_EQ(game.count(game.classes().find("battle_bullet")), 0) << "the turn's end took the bones";
}

TEST_F(FightWindow, an_enemy_that_takes_the_blow_shows_its_damage_number) {
  use_enemy("window_number_enemy");
  enter_battle();
  fight(40);
  ASSERT_TRUE(frames_until([&] { return game.first<hw::battle_damage>() != nullptr; }, 60));
  frames(50);  // the bar has slid
  screenshot("damage_number");
  const Box digits = find(kRed, 280, 100, 360, 160);
  EXPECT_FALSE(digits.empty()) << "red digits over the enemy";
  const Box green = find({0, 255, 0}, 250, 160, 400, 185), grey = find({64, 64, 64}, 250, 160, 400, 185);
  EXPECT_EQ(green.left, 270) << "the HP bar, 100 px centred";
  EXPECT_NEAR(green.right - green.left + 1, 100.0 * 18 / 30, 1) << "slid to 18 of 30";
  EXPECT_EQ(grey.right, 369);
}

// The test enemy's battle has the shield: its green bar under the HP bar drains while C is held,
// and a shot on the soul then only meets the shield.
TEST_F(FightWindow, holding_c_raises_the_shield_its_bar_drains_and_a_shot_takes_nothing) {
  use_enemy("window_probe_enemy");
  enter_battle();
  frames(15);  // the HUD has slid into place
  auto shield_bar = [&] { return find({0, 255, 0}, 250, 418, 400, 428); };
  const Box full = shield_bar();
  ASSERT_FALSE(full.empty()) << "the shield bar";
  rt::InstanceId gun = rt::kNoone;
  script().start = [&](hw::Game& g) {
    soul_at(320, 320, 30);
    gun = hw::Battle_GunShoot(g, 320, 320, 0, 0, 5, 5)->id();
  };
  play_turn();
  const double hp = hw::Player_GetHp(game);
  key_event(SDLK_c, true);
  ASSERT_TRUE(frames_until([&] { return !game.exists(gun); }, 40));
  EXPECT_TRUE(game.global.shielding);
  screenshot("shield_held");
  EXPECT_LT(shield_bar().right, full.right) << "drained while held";
  EXPECT_EQ(hw::Player_GetHp(game), hp) << "the shot met the shield";
  key_event(SDLK_c, false);
  frames(2);
  EXPECT_FALSE(game.global.shielding);
}

// From the field: the intro, the menu, one FIGHT and its turn, then MERCY and Flee until the roll
// lets the soul go, and the field again.
TEST_F(FightWindow, a_whole_battle_from_the_encounter_to_a_flee) {
  game.classes().add<StillPlayer, hw::char_player>("window_field_player");
  game.add_room({.name = "room_window_field", .instances = {{.class_name = "window_field_player", .x = 100, .y = 80}}});
  use_enemy("window_probe_enemy");
  bone_turn();
  game.room_goto(game.room_find("room_window_field"));
  frame();
  ASSERT_TRUE(hw::Encounter_Start(game, 0, true, false));
  ASSERT_TRUE(frames_until([&] { return room() == "room_battle" && state() == hw::BATTLE_STATE::MENU; }));
  frames(30);
  screenshot("battle_from_field_menu");
  EXPECT_EQ(rgb(320, 200), kWhite) << "the test enemy";
  fight(30);
  ASSERT_TRUE(frames_until([&] { return state() == hw::BATTLE_STATE::TURN; }));
  ASSERT_TRUE(frames_until([&] { return state() == hw::BATTLE_STATE::MENU; }));
  frames(5);
  int tries = 0;
  while (room() == "room_battle" && state() == hw::BATTLE_STATE::MENU && tries < 8) {
    ++tries;
    for (int i = 0; i < 3; ++i) tap(SDLK_RIGHT);
    ASSERT_EQ(hw::Battle_GetMenuChoiceButton(game), hw::MENU_BUTTON::MERCY);
    tap(SDLK_z);
    ASSERT_EQ(page(), hw::MENU_PAGE::MERCY);
    tap(SDLK_DOWN);
    if (tries == 1) screenshot("battle_mercy_flee");
    tap(SDLK_z);
    frames_until([&] { return room() != "room_battle" || state() == hw::BATTLE_STATE::MENU; }, 400);
    frames(3);
  }
  ASSERT_TRUE(frames_until([&] { return room() == "room_window_field"; }, 400)) << tries << " tries";
  frames(30);
  screenshot("battle_fled_to_field");
  EXPECT_EQ(rgb(100, 80), kWhite) << "the player stands in the field again";
}

}  // namespace
}  // namespace test
