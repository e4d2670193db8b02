// How a battle ends: the win text, the flee, and Battle_End's way back with the checkpoint gone.
#include <filesystem>

#include "battle/battle_ending.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/player_temps.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "bullets/battle_bullet.h"
#include "core/flags/flag_store.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "runtime/input.h"

namespace test {
namespace {

// A bullet that outlives the end of a turn.
struct LastingBullet : hw::battle_bullet {
  // Swallows user event 1, the one that removes a plain bullet when the turn closes, and hands
  // every other event to the base.
  void on_user(int n) override {
    if (n != 1) hw::battle_bullet::on_user(n);
  }
};

class BattleEnding : public BattleGame {
 protected:
  bool sound_playing(const char* name) { return game->audio().is_sound_playing(game->audio().find_sound(name)); }
  // Confirms the typed win text until its typer has ended.
  void confirm_text() {
    // The limit of 20 rounds turns a text that never ends into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 20 && !box_text(0).empty(); ++i) {
      frames(30);
      press({rt::key::Enter});
    }
  }
};

TEST_F(BattleEnding, the_win_text_gives_the_rewards_and_only_a_gained_level_adds_its_line) {
  // Both passes run in one game: the first starts it, the second goes back into the battle room.
  // Experience and level are therefore read afresh in each pass.
  for (bool level_up : {false, true}) {
    SCOPED_TRACE(level_up);
    if (!game) start_battle();
    else {
      game->room_goto(game->room_find("room_battle"));
      frames(1);
    }
    const double exp_before = hw::Player_GetExp(*game);
    // Exactly what is missing to the next level's threshold, the smallest reward that gains a
    // level.
    const double needed = hw::Player_GetLvExp(hw::Player_GetLv(*game) + 1) - exp_before;
    hw::Battle_RewardExp(*game, level_up ? needed : 0);
    hw::Battle_RewardGold(*game, 7);
    // The default encounter has its enemy in slot 1, so removing it leaves none and wins the
    // battle in the next frame.
    game->destroy(*enemy(1));
    frames(1);
    EXPECT_EQ(hw::Battle_GetState(*game), 5);
    EXPECT_EQ(hw::Battle_GetNextState(*game), 5);
    const std::string text = box_text(0);
    // The amounts stand in front as definitions and the sentence refers to them by name, so the 7
    // gold appear in the definition and not in the visible line.
    EXPECT_NE(text.find("{define `GOLD` 7}{font 0}* You WON!&* You earned {insert EXP} EXP and {insert GOLD} GOLD."),
              std::string::npos);
    EXPECT_EQ(text.find("* Your LV increased.") != std::string::npos, level_up);
    EXPECT_EQ(sound_playing("snd_level_up"), level_up);
    EXPECT_TRUE(text.ends_with("{pause}{end}"));
    EXPECT_EQ(hw::Player_GetExp(*game), exp_before + (level_up ? needed : 0));
    confirm_text();
    frames(1);
    EXPECT_EQ(room(), "room_probe_return");
  }
}

TEST_F(BattleEnding, an_encounter_without_enemies_is_won_in_the_first_step_with_nothing_earned) {
  // Three empty names leave all the enemy slots unfilled.
  start_battle({"", "", ""});
  const double gold = hw::Player_GetGold(*game);
  frames(1);
  EXPECT_EQ(hw::Battle_GetState(*game), 5);
  EXPECT_NE(box_text(0).find("{define `EXP` 0}{define `GOLD` 0}"), std::string::npos);
  EXPECT_EQ(hw::Player_GetGold(*game), gold);
}

// Winning during a turn closes it: the bullets go, the turn object ends (turn number unchanged),
// and a bullet that stays hurts nobody during the win text.
TEST_F(BattleEnding, a_win_during_a_turn_closes_the_turn_and_nothing_hurts_afterwards) {
  start_battle();
  game->classes().add<LastingBullet, hw::battle_bullet>("probe_lasting_bullet");
  // The enemy answers its event 8 by creating the turn, so there is a running turn for the win to
  // interrupt.
  log().enemy_event = [this](rt::Instance&, int n) {
    if (n == 8) game->create<ProbeTurn>();
  };
  log().turn_event = [this](rt::Instance&, int n) {
    if (n == 0) hw::Battle_SetTurnInfo(*game, 0, -1);
  };
  hw::Battle_EndMenu(*game);
  frames_until([&] { return hw::Battle_GetState(*game) == 3; });
  game->create<hw::battle_bullet>(10, 10);
  auto* lasting = game->create<LastingBullet>();
  // Borrows the soul's sprite to give the bullet a shape that can overlap the soul. Without one,
  // the unchanged HP at the end would prove nothing.
  lasting->sprite_index = game->sprites().find("spr_battle_soul_red");
  // Drops the events logged on the way into the turn, so the comparison below sees only what the
  // win itself raises.
  lines().clear();
  game->destroy(*enemy(1));
  frames(1);
  EXPECT_EQ(hw::Battle_GetState(*game), 5);
  EXPECT_EQ(lines(), (std::vector<std::string>{"turn 3"}));
  EXPECT_EQ(game->count<ProbeTurn>(), 0);
  EXPECT_EQ(game->count<hw::battle_bullet>(), 1) << "only the bullet that outlives turns stays";
  EXPECT_EQ(hw::Battle_GetTurnNumber(*game), 0);
  const double hp = hw::Player_GetHp(*game);
  // Puts the surviving bullet right on the soul, where it would hurt if hits still counted.
  lasting->x = soul().x;
  lasting->y = soul().y;
  frames(3);
  EXPECT_EQ(hw::Player_GetHp(*game), hp);
}

TEST_F(BattleEnding, battle_end_deletes_the_checkpoint_and_fades_back_to_the_stored_room) {
  start_battle();
  ASSERT_TRUE(std::filesystem::exists("file10.ini"));
  frames(30);
  EXPECT_TRUE(hw::Battle_End(*game));
  EXPECT_FALSE(std::filesystem::exists("file10.ini"));
  EXPECT_FALSE(std::filesystem::exists("flag/10"));
  // The screen is fully covered as soon as Battle_End() returns, which hides the room change of
  // the next frame. The cover is gone 21 frames after that.
  EXPECT_EQ(game->first<hw::fader>()->alpha, 1);
  frames(1);
  EXPECT_EQ(room(), "room_probe_return");
  frames(21);
  EXPECT_EQ(game->first<hw::fader>()->alpha, 0);
}

TEST_F(BattleEnding, battle_end_with_a_missing_or_unknown_return_room_goes_to_the_lobby) {
  // One value is a name that no room bears, the other a number where a name is expected. Both have
  // to end in the lobby.
  for (const rt::Value& stored : {rt::Value(std::string("room_nowhere")), rt::Value(3.0)}) {
    if (!game) start_battle();
    else {
      game->room_goto(game->room_find("room_battle"));
      frames(1);
    }
    // The value is replaced only once the battle is running, so that entering the battle room
    // cannot overwrite it.
    hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, stored);
    EXPECT_TRUE(hw::Battle_End(*game));
    frames(1);
    EXPECT_EQ(room(), "room_lobby");
  }
}

TEST_F(BattleEnding, a_flee_runs_the_figure_off_and_ends_the_battle_once_it_has_left) {
  start_battle();
  soul().x = 30;
  soul().y = 300;
  ASSERT_TRUE(hw::Battle_Flee(*game));
  EXPECT_EQ(hw::Battle_GetState(*game), 5);
  EXPECT_EQ(game->count<hw::battle_result_flee>(), 1);
  const std::string text = box_text(0);
  EXPECT_TRUE(text.find("{instant true}{font 0}* ") != std::string::npos) << text;
  // Unlike the win text this one has no pause, so it waits for no key; the end is timed by the
  // figure leaving.
  EXPECT_EQ(text.find("{pause}"), std::string::npos);
  const int run = frames_until([&] { return game->first<hw::battle_result_flee>()->_ended; });
  EXPECT_GT(run, 10);
  // 19 frames after the figure has left the text must still stand, and the 20th frame both clears
  // it and changes the room.
  frames(19);
  EXPECT_EQ(box_text(0), text) << "the text stays until 20 frames after the figure has left";
  frames(1);
  EXPECT_EQ(room(), "room_probe_return") << "the cleared box lets the end tick of that frame end the battle";
}

TEST_F(BattleEnding, a_flee_with_rewards_grants_them_without_a_level_line) {
  start_battle();
  const double needed = hw::Player_GetLvExp(hw::Player_GetLv(*game) + 1) - hw::Player_GetExp(*game);
  // The reward is just enough for a new level. The level sound plays, but the flee text has no
  // line for it.
  hw::Battle_RewardExp(*game, needed);
  hw::Battle_Flee(*game);
  const std::string text = box_text(0);
  EXPECT_NE(text.find("* Ran away with {insert EXP} EXP&  and {insert GOLD} GOLD."), std::string::npos);
  EXPECT_EQ(text.find("LV"), std::string::npos);
  EXPECT_TRUE(sound_playing("snd_level_up"));
}

}  // namespace
}  // namespace test
