// The test battle: every showcase test's first 600 frames as a pinned schedule of the bullets it
// makes, what each leaves behind at its end, and a golden replay of all fourteen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "battle/soul_calls.h"
#include "core/util/by_name.h"
#include "fights/test_battle/test_turns.h"
#include "runtime/files/files.h"
#include "test_battle_run.h"

namespace test {
namespace {

using hw::BATTLE_STATE::MENU;

std::string soul_class(FightRun& run) {
  rt::Instance* soul = hw::soul_of(run.game());
  return soul ? run.game().classes().name_of(soul->class_id()) : "";
}

// The pinned table of a test, or "" when none is stored; HARROWICK_UPDATE_GOLDEN=1 stores it anew.
std::string pinned_schedule(int n, const std::string& now) {
  const std::string path = std::string(HARROWICK_FIXTURES) + "/test_battle/schedule" + std::to_string(n) + ".txt";
  if (std::getenv("HARROWICK_UPDATE_GOLDEN")) std::ofstream(path) << now;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TestBattle, each_tests_first_600_frames_make_the_pinned_schedule) {
  for (int n = 0; n < hw::kTestTurnCount; ++n) {
    SCOPED_TRACE("test " + std::to_string(n));
    TestBattleRun run;
    ASSERT_TRUE(run.show(n));
    run.play(600);
    EXPECT_EQ(hw::Battle_GetState(run.game()), hw::BATTLE_STATE::TURN) << "endless";
    const std::string table = run.schedule_table(0, 600);
    EXPECT_EQ(table, pinned_schedule(n, table));
  }
}

TEST(TestBattle, ending_a_test_sets_its_number_back_and_keeps_or_restores_the_soul) {
  struct Row {
    int test;
    const char* soul_after;
  };
  for (Row r : {Row{0, "battle_soul_blue"}, Row{9, "battle_soul_red"}}) {
    TestBattleRun run;
    ASSERT_TRUE(run.show(r.test));
    ASSERT_TRUE(run.until_turn());
    run.play(120);
    run.end_turn();
    EXPECT_EQ(run.state(), MENU);
    EXPECT_EQ(hw::Battle_GetTurnNumber(run.game()), r.test);
    EXPECT_EQ(soul_class(run), r.soul_after) << r.test;
  }
}

TEST(TestBattle, the_circle_of_test_2_stays_so_running_it_again_adds_another) {
  TestBattleRun run;
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(run.show(2));
    run.play(60);
    run.end_turn();
    EXPECT_EQ(run.game().count(run.game().classes().find("battle_board_extra_circle")), round);
  }
}

TEST(TestBattle, the_pieces_of_test_5_and_the_effects_of_test_8_go_with_their_turn) {
  struct Row {
    int test;
    const char* cls;
    int during;
  };
  for (Row r : {Row{5, "battle_board_cover", 1}, Row{5, "battle_board_extra_roundrect", 1},
                Row{8, "obj_effect_gray", 1}, Row{8, "obj_effect_kaleidoscope", 1}}) {
    TestBattleRun run;
    ASSERT_TRUE(run.show(r.test));
    run.play(30);
    EXPECT_EQ(run.game().count(run.game().classes().find(r.cls)), r.during) << r.cls;
    run.end_turn();
    EXPECT_EQ(run.game().count(run.game().classes().find(r.cls)), 0) << r.cls;
  }
}

// Tests 12 and 13 arm their generator when the turn state begins, the others when the preparation ends.
TEST(TestBattle, tests_12_and_13_start_firing_with_the_turn_state) {
  TestBattleRun run;
  hw::Game& g = run.game();
  for (auto [name, at_preparation_end] : {std::pair{"battle_turn_test1", true}, {"battle_turn_test12", false},
                                          {"battle_turn_test13", false}}) {
    rt::Instance* turn = hw::create_by_name(g, name, 0);
    ASSERT_NE(turn, nullptr);
    turn->on_user(hw::TURN_EVENT::PREPARATION_START);
    turn->on_user(hw::TURN_EVENT::PREPARATION_END);
    EXPECT_EQ(turn->timer[0] > 0, at_preparation_end) << name;
    turn->on_user(hw::TURN_EVENT::TURN_START);
    EXPECT_GT(turn->timer[0], 0) << name;
    g.destroy(*turn);
  }
}

TEST(TestBattle, a_test_number_above_13_brings_the_menu_back_without_a_turn) {
  TestBattleRun run;
  const int logged = rt::files::logged_problem_count();
  hw::Battle_SetTurnNumber(run.game(), 14);
  ASSERT_TRUE(run.fight());
  run.frames_until([&] { return run.state() == MENU; }, 10);
  EXPECT_EQ(run.state(), MENU);
  EXPECT_EQ(hw::Battle_GetTurnNumber(run.game()), 14);
  EXPECT_EQ(rt::files::logged_problem_count(), logged + 1);
}

// Fixed seed, every test in turn for 240 frames and ended by hand. A change here moves the state
// some test leaves behind (turn, state, HP, KR, soul, board, live bullets, random draws): say why.
TEST(TestBattle, a_golden_replay_of_all_fourteen_tests_keeps_its_checksums) {
  const std::vector<std::uint64_t> pinned = {
      15935708454249937705u, 6481847709990323534u, 6674095258937501854u,
      2407770888825612550u, 12412643464961094877u, 11724997132062852536u,
      17560709193734001453u, 4006013808426658080u, 7240454624297204737u,
      14641667962828723514u, 2759689962254392926u, 7281453845795065223u,
      9774404509006287363u, 11392829484668817453u,
  };
  TestBattleRun run;
  for (int n = 0; n < hw::kTestTurnCount; ++n) {
    ASSERT_TRUE(run.show(n)) << n;
    ASSERT_TRUE(run.until_turn()) << n;
    run.play(240);
    run.end_turn();
    ASSERT_EQ(run.state(), MENU) << n;
  }
  std::vector<std::uint64_t> sums;
  for (const TurnChecksum& t : run.turn_checksums()) sums.push_back(t.sum);
  std::string listing;
  for (std::uint64_t s : sums) listing += std::to_string(s) + "u,\n";
  EXPECT_EQ(sums, pinned) << listing;
}

}  // namespace
}  // namespace test
