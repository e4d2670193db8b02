// The Ravu and Vosk-Zhel fights in a real window: the cutscene's figure, hint and purple strip,
// the Ravu battle's figure above the tall box, and the two Vosk-Zhel figures parted over the red
// strip with the frame counter.
#include "battle/encounter/encounter_start.h"
#include "battle/encounter/encounter_table.h"
#include "fights/ravu/ravu_vexa.h"
#include "fights/ravu/turn0.h"
#include "fights/vosk_zhel/turn0.h"
#include "window/battle_window_fixture.h"

namespace test {
namespace {

class FightWindowTest : public BattleWindowTest {
 protected:
  FightWindowTest() { hw::Encounter_Init(game); }
  template <class Turn>
  void run_turn_to(double at) {
    for (int n = 0; n < 4000; ++n) {
      const Turn* turn = game.first<Turn>();
      if (turn && turn->frame_timer >= at) break;
      frame_step();
    }
    ASSERT_NE(game.first<Turn>(), nullptr);
    frame();
  }
  // A frame without reading the window back.
  void frame_step() { game.step(); }
  bool purplish(Rgb c) { return c[0] > 40 && c[2] > 40 && c[1] < c[0] / 2 && c[1] < c[2] / 2; }
  bool reddish(Rgb c) { return c[0] > 80 && c[1] < 40 && c[2] < 40; }
  // The screen is blurred in these fights: white reads a little below 255.
  bool whitish(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
};

TEST_F(FightWindowTest, the_ravu_cutscene_shows_the_figure_the_hint_and_then_the_purple_strip) {
  game.room_goto(game.room_find("room_ravu_vexa"));
  frames(60);
  EXPECT_TRUE(lit(0, 0, 200, 30)) << "the skip hint at the top left";
  EXPECT_TRUE(lit(200, 90, 440, 300)) << "the figure round (320, 192), shaking";
  EXPECT_FALSE(purplish(rgb(320, 470)));
  game.first<hw::ravu_vexa>()->timer[3] = 1;  // frame 520's strip now, without the flash
  frames(3);
  EXPECT_TRUE(purplish(rgb(320, 470))) << "the purple strip at the bottom edge";
}

TEST_F(FightWindowTest, the_ravu_battle_puts_the_figure_above_the_tall_box) {
  hw::Encounter_Start(game, 4, false);
  run_turn_to<hw::battle_ravu_vexa_turn0>(60);
  EXPECT_TRUE(lit(260, 20, 380, 150)) << "the figure above the box";
  EXPECT_TRUE(whitish(rgb(320, 158))) << "the box's top edge at 320 - 160";
  EXPECT_TRUE(purplish(rgb(20, 470))) << "the purple strip";
}

TEST_F(FightWindowTest, the_vosk_zhel_figures_part_over_the_red_strip) {
  hw::Encounter_Start(game, 5, false);
  run_turn_to<hw::battle_vosk_zhel_p1_turn0>(5);
  game.first<hw::battle_vosk_zhel_p1_turn0>()->frame_timer = 499;  // straight to the reveal
  run_turn_to<hw::battle_vosk_zhel_p1_turn0>(570);
  EXPECT_TRUE(lit(230, 60, 290, 220)) << "the knife wielder at x 260";
  EXPECT_TRUE(lit(350, 60, 410, 220)) << "the skeleton at x 380";
  EXPECT_TRUE(reddish(rgb(20, 470))) << "the red strip";
  EXPECT_TRUE(lit(95, 95, 140, 125)) << "the frame counter at (100, 100)";
}

}  // namespace
}  // namespace test
