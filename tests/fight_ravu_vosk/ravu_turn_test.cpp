// The Ravu battle: the menu never opens, the turn's frame counter runs from its creation, the
// figure rises with a tall box, medal 4 is written at frame 1560 and guns fire every 3 frames on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board/board_operations.h"
#include "battle/enemy_slot_fields.h"
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/save/ini_mirror.h"
#include "fights/ravu/enemy.h"
#include "fights/ravu/turn0.h"
#include "fight_ravu_vosk/fight_turn_fixture.h"

namespace test {
namespace {

class RavuTurn : public FightTurnTest<hw::battle_ravu_vexa_turn0, hw::battle_enemy_ravu_vexa, 4> {
 protected:
  std::string mirror() {
    std::ifstream in(hw::ini_GetPath(hw::Flag_GetSaveSlot(game())));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(RavuTurn, places_the_player_at_lv_20_with_karma_and_the_figure_at_half_size) {
  EXPECT_EQ(hw::Player_GetLv(game()), 20);
  EXPECT_TRUE(game().global.kr);
  EXPECT_FALSE(game().global.shield);
  EXPECT_EQ(game().global.battle, 4);
  EXPECT_EQ(enemy().image_xscale, 0.5);
  EXPECT_EQ(enemy().image_index, 1);
  EXPECT_EQ(game().renderer().window_caption(), "Vexa");
}

// The counter starts with the turn and runs through the preparation, while the board tweens to
// the tall box; frame 30 counts from the creation, not from the turn state.
TEST_F(RavuTurn, the_counter_runs_through_the_preparation) {
  EXPECT_TRUE(hw::Battle_IsBoardTransforming(game()));
  const int preparation = run.frames_until([&] { return hw::Battle_GetState(game()) == hw::BATTLE_STATE::TURN; });
  EXPECT_GT(preparation, 1);
  EXPECT_EQ(turn()->frame_timer, preparation);
  run_to(29);
  EXPECT_FALSE(turn()->generators.running(0));
  run_to(30);
  EXPECT_TRUE(turn()->generators.running(0)) << "the platforms start with the walls";
}

TEST_F(RavuTurn, the_figure_rises_with_the_box_above_72) {
  run.frames_until([&] { return !hw::Battle_IsBoardTransforming(game()); });
  const double centre = hw::Battle_GetEnemyCenterPosY(game(), enemy()._enemy_slot);
  struct Row {
    double up, above_centre;
  };
  for (Row row : {Row{160, 88}, Row{73, 1}, Row{72, 0}, Row{32, 0}}) {
    SCOPED_TRACE(row.up);
    hw::Battle_SetBoardSize(game(), row.up, "", "", "", 0);
    run.frames(1);
    EXPECT_EQ(enemy().y, centre - row.above_centre);
  }
}

TEST_F(RavuTurn, medal_4_is_written_at_1560_and_kept_by_a_death_at_1561) {
  run_to(1559);
  EXPECT_FALSE(game().global.passed[4]);
  run.frames(1);
  EXPECT_TRUE(game().global.passed[4]);
  EXPECT_NE(mirror().find("4=1"), std::string::npos) << mirror();
  game().global.undead = false;
  hw::Player_SetHp(game(), 0);
  run.frames(2);
  EXPECT_NE(game().room_name(game().room()), "room_battle") << "the death left the battle";
  EXPECT_TRUE(game().global.passed[4]);
  EXPECT_NE(mirror().find("4=1"), std::string::npos);
}

TEST_F(RavuTurn, after_1560_a_gun_fires_every_3_frames_for_ever) {
  run_to(1560);
  run.watch({"battle_bullet_gun"});
  run.reset_schedule();
  run.frames(600);
  std::vector<int> frames;
  for (const MadeBullet& made : run.schedule()) frames.push_back(made.frame);
  ASSERT_EQ(frames.size(), 200u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 3);
  EXPECT_EQ(turn()->frame_timer, 2160);
}

}  // namespace
}  // namespace test
