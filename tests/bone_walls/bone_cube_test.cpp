// The bone cube: its corners turned by hand, its edge bones laid along the projected edges one
// frame after it is made, and its bones going with it.
#include <cmath>

#include "bone_walls_rig.h"
#include "bullets/bone_cube.h"

namespace test {
namespace {

using BoneCube = BoneWallGame;

// Quarter turns, whose results can be read off a drawing of the axes.
TEST(CubeProjection, corners_turn_about_x_then_y_then_z) {
  struct Row {
    const char* what;
    hw::CubePoint model;
    hw::CubeTurn turn;
    hw::CubePoint want;
  };
  const Row rows[] = {
      {"no turn, scaled", {1, -1, 1}, {0, 0, 0, 10, 20, 30}, {10, -20, 30}},
      {"90 about X: y to z, z to -y", {1, 1, 1}, {90, 0, 0, 50, 50, 50}, {50, -50, 50}},
      {"then 90 about Y: z to x, x to -z", {1, 1, 1}, {90, 90, 0, 50, 50, 50}, {50, -50, -50}},
      {"90 about Z: x to y, y to -x", {1, 1, -1}, {0, 0, 90, 50, 50, 50}, {-50, 50, -50}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const hw::CubePoint got = hw::project_cube_point(row.model, row.turn);
    EXPECT_NEAR(got.x, row.want.x, 1e-9);
    EXPECT_NEAR(got.y, row.want.y, 1e-9);
    EXPECT_NEAR(got.z, row.want.z, 1e-9);
  }
}

TEST_F(BoneCube, a_cube_of_scale_0_puts_twelve_bones_of_length_minus_30_at_angle_0_on_its_centre) {
  hw::obj_bone_cube* cube = hw::Battle_MakeBoneCube(*game, 300, 310, 10, 20, 30, 1, 1, 1, 0, 0, 0);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(bones().size(), 0u) << "not before the next frame";
  frames(1);
  ASSERT_EQ(bones().size(), 12u);
  for (rt::Instance* b : bones()) {
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, 310);
    EXPECT_EQ(b->get_number("length"), -30);
    EXPECT_EQ(b->get_number("angle"), 0);
    EXPECT_EQ(b->get_number("out"), 1);
  }
}

// A quarter turn about Z with half-edges of 50: edge 0-2 lies flat along x at y + 50, edge 0-4
// upright at x - 50, and edge 0-1 points at the viewer, shortened to below nothing.
TEST_F(BoneCube, a_turned_cubes_edges_lie_along_their_projected_corners) {
  hw::obj_bone_cube* cube = hw::Battle_MakeBoneCube(*game, 320, 320, 0, 0, 89.5, 0, 0, 0.5, 50, 50, 50);
  frames(1);
  const std::vector<rt::Instance*> edges = bones();
  ASSERT_EQ(edges.size(), 12u);
  EXPECT_NEAR(cube->anglez, 90, 1e-9);
  struct Row {
    std::size_t edge;
    double x, y, length, angle;
  };
  const Row rows[] = {
      {0, 270, 370, -30 - 100.0 / 7, 0},
      {1, 320, 370, 100 - 30 - 20, 0},
      {2, 270, 320, 100 - 30 - 20, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edge);
    const rt::Instance& b = *edges[row.edge];
    EXPECT_NEAR(b.x, row.x, 1e-9);
    EXPECT_NEAR(b.y, row.y, 1e-9);
    EXPECT_NEAR(b.get_number("length"), row.length, 1e-9);
    EXPECT_NEAR(std::fmod(b.get_number("angle") + 360, 360), row.angle, 1e-9);
  }
  frames(1);
  EXPECT_NEAR(cube->anglez, 90.5, 1e-9) << "turning every frame";
}

TEST_F(BoneCube, a_removed_cube_takes_its_remaining_bones_with_it) {
  hw::obj_bone_cube* cube = hw::Battle_MakeBoneCube(*game, 320, 320, 0, 0, 0, 0, 0, 0, 40, 40, 40);
  frames(1);
  game->destroy(*bones()[3]);
  game->destroy(*cube);
  EXPECT_EQ(bones().size(), 0u);
  EXPECT_EQ(hw::Battle_MakeBoneCube(*game, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, game->classes().find("battle_bullet"))->obj,
            game->classes().find("battle_bullet"));
  frames(1);
  EXPECT_EQ(bones().size(), 0u) << "a class that is no bone makes no edges";
}

}  // namespace
}  // namespace test
