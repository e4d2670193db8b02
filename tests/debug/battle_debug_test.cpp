// The debug rows and overlay lines that only a battle has: End flips the bullets' clipping, F8 sets
// every turn's timer, and the overlay shows the soul, the turn and the soul mode's fields.
#include <algorithm>

#include "battle/soul_rig.h"
#include "frontend/debug/debug_overlay_lines.h"
#include "frontend/debug/debug_prompts.h"

namespace {

namespace key = rt::key;

// Debug mode is set directly here, without the Insert key, once the red soul's turn is running.
struct BattleDebug : test::SoulGame {
  void SetUp() override {
    turn_with("battle_soul_red");
    game->global.debug = true;
  }
  // Finds a line by its exact height, which serves as its key. A height without a line gives an
  // empty string, so a missing line fails the comparison instead of stopping the test.
  std::string line_at(double y) {
    for (const hw::OverlayLine& l : hw::battle_overlay_lines(*game))
      if (l.y == y) return l.text;
    return "";
  }
};

TEST_F(BattleDebug, end_flips_the_clipping_of_every_bullet_that_has_it) {
  rt::Instance* bone = hw::create_by_name_at(*game, "battle_bullet_bone", 320, 300);
  ASSERT_NE(bone, nullptr);
  bone->set_field("out", 0.0);
  press({key::End});
  EXPECT_EQ(bone->get_number("out"), 1);
  press({key::End});
  EXPECT_EQ(bone->get_number("out"), 0);
}

TEST_F(BattleDebug, f8_gives_every_turn_the_answered_timer) {
  auto& prompts = game->state<hw::DebugPrompts>();
  // An extra turn, so that changing just one of them would not pass.
  rt::Instance* second = hw::create_by_name(*game, "battle_turn", 0);
  ASSERT_NE(second, nullptr);
  prompts.scripted.push_back("42");
  // Function key codes are consecutive, so F1 + 7 is F8.
  press({key::F1 + 7});
  EXPECT_EQ(prompts.captions_asked.back(), "timer=");
  // The tolerance accepts 40 to 44, so the timer need not still be exactly 42 after the frames of
  // the key press.
  hw::for_each_by_name(*game, "battle_turn", [](rt::Instance& t) { EXPECT_NEAR(t.get_number("timer"), 42, 2); });
}

TEST_F(BattleDebug, overlay_lines_follow_the_soul_mode) {
  soul().x = 300;
  soul().y = 310;
  hw::Battle_SetTurnNumber(*game, 4);
  EXPECT_EQ(line_at(175), "Soul XY:[300,310]");
  EXPECT_EQ(line_at(215), "Turn Number:4");
  EXPECT_TRUE(line_at(255).starts_with("Battle:"));
  EXPECT_TRUE(line_at(275).starts_with("Board XY & Size:["));
  EXPECT_EQ(line_at(315), "Soul Image Angle:0");
  make_soul("battle_soul_blue", 320, 320);
  // The same height now carries different text: at 315 the blue soul shows its movement where the
  // red one showed its image angle.
  EXPECT_TRUE(line_at(315).starts_with("Moving:"));
  EXPECT_EQ(line_at(455), "Dir:270");
  make_soul("battle_soul_orange", 320, 320);
  EXPECT_EQ(line_at(335), "Moveable:1");
  EXPECT_EQ(line_at(355), "Moving:[0,0,0,0]");
}

}  // namespace
