// The test enemy, battle_enemy itself: its setup when placed, its ACT answers, its dodge and the
// turn it chooses after each button.
#include "battle/battle_bg.h"
#include "battle/battle_states.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_slots.h"
#include "battle/menu_ops.h"
#include "battle/player_temps.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "core/anim/anim.h"
#include "core/music/bgm.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "runtime/files/files.h"
#include "text/dialog_queue.h"

namespace test {
namespace {

// Places the enemy in the middle slot of a battle with music and drives it through the calls the
// menu makes. A test stores a button and an action, ends the menu, and then reads the player's
// stats, the dialog queue or the battle state. Ending the menu needs the battle back in state 0,
// so tests that confirm several times either set that state or wait until the enemy's answer has
// restored it.
class TestEnemy : public BattleGame {
 protected:
  void SetUp() override {
    // The flag has to be set before start_battle, which starts the music while the battle is
    // built.
    with_battle_music = true;
    start_battle({"", "battle_enemy", ""});
  }
  // The unchecked cast holds because SetUp puts a battle_enemy in slot 1.
  hw::battle_enemy& dummy() { return static_cast<hw::battle_enemy&>(*enemy(1)); }
  // Confirms a button (and an ACT action) as the menu would.
  void confirm(int button, int action = 0) {
    hw::Battle_SetMenuChoiceButton(*game, button, false);
    hw::Battle_SetMenuChoiceAction(*game, action, false);
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    ASSERT_TRUE(hw::Battle_EndMenu(*game));
  }
};

TEST_F(TestEnemy, placing_it_sets_up_the_test_battle_and_leaves_the_battle_music_playing) {
  EXPECT_EQ(hw::Battle_GetEnemyName(*game, 1), "Enemy Name");
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(*game, 1), 3);
  EXPECT_EQ(hw::Battle_GetEnemyActionName(*game, 1, 1), "Pray");
  EXPECT_EQ(hw::Battle_GetEnemyActionInfo(*game, 1, 2), "{color `lime`}+Full HP");
  EXPECT_EQ(dummy()._hp, 1);
  EXPECT_EQ(dummy()._hpmax, 1);
  EXPECT_EQ(dummy().depth, -200);
  EXPECT_FALSE(game->global.kr);
  EXPECT_TRUE(game->global.shield && game->global.shield_useable);
  EXPECT_EQ(hw::Battle_GetPlayerTempInv(*game), 60);
  EXPECT_TRUE(hw::BGM_IsPlaying(*game, 5)) << "the room start's battle music survives the placing";

  // The defaulted comparison lets the strips be checked as one vector, so their number and order
  // count as well as their fields.
  struct Strip {
    double x, y;
    int tint;
    double angle, yscale;
    bool operator==(const Strip&) const = default;
  };
  std::vector<Strip> strips;
  game->each<hw::battle_bg>([&](hw::battle_bg& s) {
    strips.push_back({s.x, s.y, s.image_blend, s.image_angle, s.image_yscale});
    EXPECT_EQ(s.image_xscale, 640);
  });
  // These scales are read before any frame has run, so they are the values the enemy wrote. The
  // bottom strip is mirrored by its -3, and the side strips are the same 640 wide picture turned
  // by 90 and -90.
  EXPECT_EQ(strips, (std::vector<Strip>{
                        {0, 0, 14772545, 0, 3}, {0, 480, 4235519, 0, -3}, {0, 480, 16776960, 90, 3}, {640, 0, 255, -90, 3}}));

  frames(1);
  EXPECT_EQ(game->renderer().window_caption(), "HarrowickEngine - Test Battle");
  // A sound must be playing first, so that setting the enemy again has something to stop besides
  // the music in slot 5.
  hw::play_sound(*game, "snd_item_heal");
  hw::Battle_SetEnemy(*game, dummy().id(), 1);
  EXPECT_FALSE(game->audio().is_sound_playing(game->audio().find_sound("snd_item_heal"))) << "other sounds stop";
  EXPECT_TRUE(hw::BGM_IsPlaying(*game, 5));
}

TEST_F(TestEnemy, pray_turns_karma_into_hp_and_heal_fills_hp_without_a_page) {
  hw::Player_SetHpMax(*game, 20);
  hw::Player_SetHp(*game, 5);
  hw::Player_SetKR(*game, 7);
  confirm(1, 1);
  // No frame has run since the confirm, so the prayer acts while the menu ends: 5 HP and 7 karma
  // become 12 HP and 0 karma.
  EXPECT_EQ(hw::Player_GetHp(*game), 12);
  EXPECT_EQ(hw::Player_GetKR(*game), 0);
  frames(1);
  EXPECT_NE(box_text(0).find("* You say your prayers silently."), std::string::npos);

  hw::Battle_SetState(*game, 0);
  hw::Player_SetHp(*game, 10);
  confirm(1, 2);
  EXPECT_TRUE(hw::Dialog_IsEmpty(*game));
  EXPECT_TRUE(game->audio().is_sound_playing(game->audio().find_sound("snd_item_heal")));
  // The sound starts at once, but the HP is read after 20 frames. By then the battle is in state 0
  // again, which lets the next confirm follow without setting it.
  frames(20);
  EXPECT_EQ(hw::Player_GetHp(*game), 20) << "healed to the maximum, not beyond";
  EXPECT_EQ(hw::Battle_GetState(*game), 0) << "after ACT the menu comes back at once";

  confirm(1, 0);
  EXPECT_EQ(hw::Dialog_Get(*game), "* Test Enemy{sleep 15}&* ATK 0 DEF 0{sleep 15}&* Check text.");
}

TEST_F(TestEnemy, it_dodges_the_fight_animation_to_one_side_and_comes_back) {
  hw::Battle_SetMenu(*game, 5);
  EXPECT_FALSE(hw::Anim_IsExists(*game, dummy().id(), "x")) << "only page 3 makes it dodge";
  hw::Battle_SetMenu(*game, 3);
  frames(15);
  // The distance is compared without its sign because the enemy may dodge to either side. It is
  // 100 px away after 15 frames and home again by frame 60.
  EXPECT_EQ(std::abs(dummy().x - 320), 100);
  frames(45);
  EXPECT_EQ(dummy().x, 320);
  EXPECT_FALSE(hw::Anim_IsExists(*game, dummy().id(), "x"));
}

TEST_F(TestEnemy, fight_brings_the_showcase_turn_of_the_turn_number_and_a_missing_one_brings_the_menu_back) {
  confirm(0);
  frames(1);
  rt::Instance* turn = hw::first_by_name(*game, "battle_turn_test0");
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->x, 0);
  EXPECT_EQ(hw::Battle_GetState(*game), 2);

  game->destroy(*turn);
  hw::Battle_SetState(*game, 0);
  // Turn number 0 brought battle_turn_test0 above; for number 14 there is no such turn.
  hw::Battle_SetTurnNumber(*game, 14);
  const int problems = rt::files::logged_problem_count();
  // The second round shows that a repeated miss adds nothing to the problem count.
  for (int round = 0; round < 2; ++round) {
    confirm(0);
    // A result below the limit of 5 means that state 0 came back before the wait ran out.
    EXPECT_LT(frames_until([&] { return hw::Battle_GetState(*game) == 0; }, 5), 5) << "back to the menu, as after ACT";
  }
  EXPECT_EQ(rt::files::logged_problem_count(), problems + 1) << "logged once";
  EXPECT_EQ(hw::Battle_GetTurnNumber(*game), 14) << "no turn was faked";

  while (hw::Item_GetNumber(*game) > 0) hw::Item_Remove(*game, 0);
  for (int button : {2, 3}) {  // ITEM with an empty bag: no item's text to read
    confirm(button);
    frames(1);
    EXPECT_EQ(hw::Battle_GetState(*game), 0) << "the test enemy never attacks after button " << button;
  }
}

}  // namespace
}  // namespace test
