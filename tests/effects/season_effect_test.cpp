// The seasonal particle: its picture by the local month, its fall and its fade.
#include "core/effects/season_effect.h"
#include "effects/effects_rig.h"

namespace test {
namespace {

// Checks the seasonal particle's picture, starting motion and lifetime by creating it under a
// chosen local date. make_in sets the platform's date before it creates the particle, and the
// tests then read its fields at once or run frames and ask whether the instance still exists.
class SeasonTest : public EffectsTest {
 protected:
  hw::obj_season_effect* make_in(int month, double y = 0) {
    parts.platform->date = rt::Date{.year = 2024, .month = month, .day = 15};
    return game.create<hw::obj_season_effect>(100, y);
  }
};

TEST_F(SeasonTest, the_picture_follows_the_month_and_the_summer_leaf_turns_along_its_fall) {
  const struct {
    int month, frame;
  } cases[] = {{4, 0}, {7, 1}, {10, 2}, {1, 3}, {12, 3}, {3, 0}};
  for (const auto& c : cases) EXPECT_EQ(make_in(c.month)->image_index, c.frame) << "month " << c.month;

  hw::obj_season_effect* leaf = make_in(7);
  EXPECT_DOUBLE_EQ(leaf->image_angle, leaf->direction());
  EXPECT_GE(leaf->direction(), 260);
  EXPECT_LE(leaf->direction(), 265);
  EXPECT_GE(leaf->speed(), 6);
  EXPECT_LE(leaf->speed(), 10);
  EXPECT_DOUBLE_EQ(leaf->image_xscale, 0.5);
  EXPECT_EQ(leaf->depth, -1499);
}

TEST_F(SeasonTest, fades_out_in_56_slow_or_28_fast_steps_and_leaves_below_the_room) {
  // Starting at y -5000 keeps the fall from reaching the bottom of the room before the fade ends.
  // The ids outlive the destroyed instances. Fast is alive after 27 frames and gone after 28, slow
  // alive after 27 + 1 + 27 = 55 and gone after 56.
  const rt::InstanceId slow = make_in(4, -5000)->id();
  hw::obj_season_effect* fast = make_in(4, -5000);
  fast->timer[0] = -1;
  fast->timer[1] = 1;
  const rt::InstanceId fast_id = fast->id();
  frames(27);
  EXPECT_TRUE(game.exists(fast_id));
  frames(1);
  EXPECT_FALSE(game.exists(fast_id));
  frames(27);
  EXPECT_TRUE(game.exists(slow));
  frames(1);
  EXPECT_FALSE(game.exists(slow));

  const rt::InstanceId falling = make_in(4, 470)->id();
  frames(3);
  EXPECT_FALSE(game.exists(falling));
}

}  // namespace
}  // namespace test
