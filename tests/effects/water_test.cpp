// The water effect with souls, the player's speed and the border.
#include "core/effects/effect_water.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "effects/effects_rig.h"

namespace test {
namespace {

// Checks how water acts on the soul, on the player's speed and on the window border. The fixture
// sets speed, HP and a probe battle first, then each test adds water and, where needed, a soul,
// runs frames and compares positions or the speed. The probe's `_state` decides whether a
// submerged soul rises: 3 stands for the enemy's turn here.
constexpr double kPlayerSpeed = 4;

class WaterTest : public EffectsTest {
 protected:
  void SetUp() override {
    register_battle_probes();
    hw::Player_SetSpd(game, kPlayerSpeed);
    hw::Player_SetHp(game, 20);  // alive: the souls end the battle at 0
    battle = game.create<BattleProbe>();
    battle->set_field("_state", 3.0);
  }
  // A real soul of the class; the blue one holds still instead of falling.
  rt::Instance* make_soul(const char* cls, double y) {
    rt::Instance* soul = hw::create_by_name_at(game, cls, 320, y);
    soul->set_field("moveable", 0.0);
    return soul;
  }
  // Water over the bottom 40 rows: its line is at y 440.
  hw::obj_effect_water* make_water() {
    auto* water = game.create<hw::obj_effect_water>();
    water->height = 40;
    return water;
  }

  BattleProbe* battle = nullptr;
};

TEST_F(WaterTest, a_red_soul_below_the_line_rises_half_a_pixel_per_turn_frame_and_a_blue_one_does_not) {
  make_water();
  auto* red = make_soul("battle_soul_red", 470);
  // Four frames at half a pixel each bring the soul from 470 to 468, still below the line at 440,
  // so the lowered speed of 3.5 holds as well.
  frames(4);
  EXPECT_DOUBLE_EQ(red->y, 468);
  EXPECT_DOUBLE_EQ(hw::Player_GetSpd(game), 3.5);

  battle->set_field("_state", 0.0);
  frames(2);
  EXPECT_DOUBLE_EQ(red->y, 468) << "only during the enemy's turn";

  battle->set_field("_state", 3.0);
  // The red soul is still there and still under water; adding the blue one is what stops its rise,
  // so both must keep their places.
  auto* blue = make_soul("battle_soul_blue", 470);
  frames(2);
  EXPECT_DOUBLE_EQ(red->y, 468) << "no soul rises while a falling soul exists";
  EXPECT_DOUBLE_EQ(blue->y, 470);
}

TEST_F(WaterTest, the_players_speed_comes_back_above_the_line_and_when_the_water_goes) {
  auto* water = make_water();
  auto* soul = make_soul("battle_soul_red", 300);
  frames(1);
  EXPECT_DOUBLE_EQ(hw::Player_GetSpd(game), kPlayerSpeed) << "above the line the speed is the player's own";
  soul->y = 460;
  frames(1);
  EXPECT_DOUBLE_EQ(hw::Player_GetSpd(game), 3.5);
  soul->y = 300;
  frames(1);
  EXPECT_DOUBLE_EQ(hw::Player_GetSpd(game), kPlayerSpeed);

  soul->y = 460;
  frames(1);
  // No frame runs between the destruction and the check, so the speed has to be restored by the
  // destruction itself and not by a later step.
  game.destroy(*water);
  EXPECT_DOUBLE_EQ(hw::Player_GetSpd(game), kPlayerSpeed) << "given back when the water ends in the water";
}

TEST_F(WaterTest, made_with_the_border_on_it_turns_the_border_off_once_with_a_caption) {
  hw::Border_SetEnabled(game, true);
  // The second water finds the border already off, so a single caption must come out of the two.
  make_water();
  make_water();
  EXPECT_FALSE(hw::Border_IsEnabled(game));
  EXPECT_EQ(renderer.window_width(), 640);
  EXPECT_EQ(renderer.window_height(), 480);
  frames(1);
  EXPECT_EQ(captions(), std::vector<std::string>{"{font 1}Because of a bug of Water Effect,&Border was disabled."});
}

}  // namespace
}  // namespace test
