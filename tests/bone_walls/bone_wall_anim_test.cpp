// The animated walls: bones standing along a row, growing one after another and shrinking back,
// each kept until its shrink has ended.
#include "bone_walls_rig.h"
#include "bullets/bone_walls.h"

namespace test {
namespace {

using AnimatedWalls = BoneWallGame;

using AnimMaker = void (*)(hw::Game&, double, double, double, double, double, double, double, double, double,
                           double, double);

// Three bones 20 px apart, each growing to 40 over 10 frames, 5 frames after the one before it,
// the first after 10; 30 frames after its growth starts each shrinks over 8.
TEST_F(AnimatedWalls, each_bone_grows_holds_and_lives_to_the_end_of_its_shrink) {
  struct Row {
    const char* side;
    AnimMaker make;
    double step_x, step_y, angle;
  };
  const Row rows[] = {
      {"bottom", hw::Battle_MakeBoneWallBottomAnim, -20, 0, 90},
      {"top", hw::Battle_MakeBoneWallTopAnim, 20, 0, 90},
      {"left", hw::Battle_MakeBoneWallLeftAnim, 0, 20, 0},
      {"right", hw::Battle_MakeBoneWallRightAnim, 0, -20, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    row.make(*game, 300, 330, 40, 0, 3, 20, 10, 5, 30, 3, 10);
    const std::vector<rt::Instance*> made = bones();
    ASSERT_EQ(made.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_EQ(made[n]->x, 300 + row.step_x * static_cast<double>(n));
      EXPECT_EQ(made[n]->y, 330 + row.step_y * static_cast<double>(n));
      EXPECT_EQ(made[n]->get_number("angle"), row.angle);
    }
    const rt::InstanceId last = made[2]->id();
    frames(10 + 10);
    EXPECT_EQ(made[0]->get_number("length"), 40) << "the first has grown";
    EXPECT_EQ(made[2]->get_number("length"), 0) << "the last has not begun";
    frames(58 - 20);
    ASSERT_TRUE(game->exists(last));
    EXPECT_EQ(made[2]->get_number("length"), 0) << "shrunk, still there";
    frames(1);
    EXPECT_FALSE(game->exists(last));
    clear_bullets();
  }
}

}  // namespace
}  // namespace test
