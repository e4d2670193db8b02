// A ray bone on the soul by type, its drawing from the base outward, and the ends of its life.
#include "bone_walls_rig.h"
#include "bullets/bone_rings.h"
#include "bullets/round_bone.h"
#include "runtime/input/key_codes.h"

namespace test {
namespace {

using RayBones = BoneWallGame;

// A still ring whose ray 0 points left from (450, 320), over a soul at (410, 320) that holds no
// direction: a blue ray spares it, every other kind does what its type does.
TEST_F(RayBones, a_ray_on_the_soul_hurts_or_heals_by_its_type) {
  struct Row {
    double type;
    bool hold_a_direction;
    Hit want;
  };
  const Row rows[] = {
      {0, false, Hit::hurt}, {1, false, Hit::none}, {1, true, Hit::hurt},
      {2, false, Hit::hurt}, {2, true, Hit::none},  {3, false, Hit::heal},
  };
  ctl()._player_inv = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    SCOPED_TRACE(row.hold_a_direction);
    hw::oRoundBone* r = hw::Battle_MakeBoneWallRound_Rotate(*game, -1.5, 80, row.type, 0, -1, false, false);
    r->_bones_num = 1;
    frames(2);
    r->_bones_enabled = 0;
    hw::Player_SetHp(*game, 5);
    soul().x = 410;
    soul().y = 320;
    soul().set_field("_inv", 0.0);
    if (row.hold_a_direction) hold(rt::key::Up);
    EXPECT_STREQ(name_of(one_frame()), name_of(row.want));
    if (row.hold_a_direction) release(rt::key::Up);
    clear_bullets();
    frames(1);
  }
}

// Base cap, body and tip cap from the base outward; a ray shorter than its caps has no body, a
// shrunk one draws nothing. Blue, orange, heal green, else white.
TEST_F(RayBones, a_ray_draws_its_caps_and_body_in_its_types_colour) {
  struct Row {
    double length, type;
    std::size_t pieces;
    int colour;
  };
  const Row rows[] = {
      {40, 0, 3, 0xFFFFFF}, {40, 1, 3, 0xFFA914}, {40, 2, 3, 0x40A0FF}, {40, 3, 3, 0x00FF00},
      {40, 7, 3, 0xFFFFFF}, {8, 0, 2, 0xFFFFFF},  {0, 0, 0, 0xFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    SCOPED_TRACE(row.type);
    auto* ray = game->create<hw::battle_bone_rd>(320, 300);
    ray->length = row.length;
    ray->dir = 0;
    ray->type = row.type;
    frames(1);
    std::vector<rt::RecordedSprite> drawn;
    for (const auto& s : renderer.sprites)
      if (s.sprite == game->sprites().find("spr_bone_end") || s.sprite == game->sprites().find("spr_bone_body"))
        drawn.push_back(s);
    ASSERT_EQ(drawn.size(), row.pieces);
    for (const auto& s : drawn) EXPECT_EQ(s.colour, row.colour);
    if (row.pieces == 3) {
      EXPECT_EQ(drawn[0].x, 323) << "the base cap's centre";
      EXPECT_EQ(drawn[1].x, 340) << "the body's middle";
      EXPECT_EQ(drawn[1].xscale, (40 - 12) / 2.0);
      EXPECT_EQ(drawn[2].x, 357) << "the tip cap's centre";
      EXPECT_EQ(drawn[2].xscale, -1);
    }
    game->destroy(*ray);
  }
}

// A limited ray lives its `time` and one frame more; a ray that leaves the room goes only by the
// side it was told.
TEST_F(RayBones, a_ray_goes_when_its_time_runs_out_or_it_leaves_by_its_side) {
  auto* timed = game->create<hw::battle_bone_rd>(320, 300);
  timed->time = 2;
  const rt::InstanceId timed_id = timed->id();
  frames(2);
  EXPECT_TRUE(game->exists(timed_id));
  frames(1);
  EXPECT_FALSE(game->exists(timed_id));
  struct Row {
    double side, x, y;
    bool auto_destroy, gone;
  };
  const Row rows[] = {
      {90, 320, -100, true, true},  {270, 320, -100, true, false}, {270, 320, 600, true, true},
      {180, -100, 300, true, true}, {0, 800, 300, true, true},     {90, 320, -100, false, false},
      {-1, 320, -100, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    auto* ray = game->create<hw::battle_bone_rd>(row.x, row.y);
    ray->dir = 0;
    ray->length = 10;
    ray->auto_destroy = row.auto_destroy;
    ray->auto_destroy_dir = row.side;
    const rt::InstanceId id = ray->id();
    frames(1);
    EXPECT_EQ(!game->exists(id), row.gone);
    if (game->exists(id)) game->destroy(*ray);
  }
}

}  // namespace
}  // namespace test
