// The colour modes: each rule as a table of inputs and outcomes. The player's speed is 2.
#include <vector>

#include "bullets/battle_bullet.h"
#include "soul_rig.h"

namespace test {
namespace {

using ColourModes = SoulGame;
using namespace rt::key;

// Keys held for `held` frames, then `coast` frames with nothing held: where the soul got to.
TEST_F(ColourModes, movement_follows_each_modes_rule) {
  struct Row {
    const char* cls;
    std::vector<int> keys;
    int held, coast;
    double dx, dy;
  };
  // Red moves 2 px a frame on each axis, so Up with Left gives (-2, -2) with no diagonal scaling,
  // opposite keys cancel and Shift halves the step. Orange moves 3 px and keeps going after
  // release: Right held for 1 frame and coasted for 2 gives 3 * 3 = 9. With opposite keys orange
  // takes Left over Right and Up over Down. The aqua variants mirror the result, so Left with
  // Right gives -3 for orange and +3 for aqua orange.
  const Row rows[] = {
      {"battle_soul_red", {Up}, 1, 0, 0, -2},
      {"battle_soul_red", {Up, Down}, 1, 0, 0, 0},
      {"battle_soul_red", {Up, Left}, 1, 0, -2, -2},
      {"battle_soul_red", {Up, Shift}, 1, 0, 0, -1},
      {"battle_soul_aqua", {Up, Right}, 1, 0, -2, 2},
      {"battle_soul_yellow_aqua", {Left}, 1, 0, 2, 0},
      {"battle_soul_orange", {}, 0, 3, 0, 0},
      {"battle_soul_orange", {Right}, 1, 2, 9, 0},
      {"battle_soul_orange", {Right, Shift}, 1, 0, 1.5, 0},
      {"battle_soul_orange", {Left, Right}, 1, 0, -3, 0},
      {"battle_soul_orange", {Up, Down}, 1, 0, 0, -3},
      {"battle_soul_aqua_orange", {Left, Right}, 1, 0, 3, 0},
      {"battle_soul_yellow_orange", {Down}, 1, 1, 0, 6},
      {"battle_soul_yellow_aqua_orange", {Down}, 1, 0, 0, -3},
  };
  turn_with("battle_soul_red");
  for (const Row& row : rows) {
    // The index is part of the trace because several rows share a class name.
    SCOPED_TRACE(std::string(row.cls) + " row " + std::to_string(&row - rows));
    make_soul(row.cls, 320, 320);
    // This frame passes with no key held and is not counted in the row, so the expected offsets
    // also require that a new soul does not drift by itself.
    frames(1);
    for (int k : row.keys) hold(k);
    frames(row.held);
    // Releasing before the coast frames is what separates the modes: orange goes on in its last
    // direction.
    for (int k : row.keys) release(k);
    frames(row.coast);
    EXPECT_NEAR(soul().x - 320, row.dx, 1e-6);
    EXPECT_NEAR(soul().y - 320, row.dy, 1e-6);
  }
}

// Being blocked does not cancel the direction: movedown stays 1 while y stands still, and an Up
// press replaces it.
TEST_F(ColourModes, orange_stops_at_a_wall_and_waits_there_with_its_flag_set) {
  turn_with("battle_soul_orange");
  wall(200, 330, 440, 360);
  hold_for({Down}, 1);
  frames(5);
  // The wall's top edge is at y 330. The tolerance lets the point just below the soul's lower edge
  // end between 329.849 and 330.151, so a stop slightly before or slightly past the edge passes.
  EXPECT_NEAR(soul().y + kHalf + 0.05, 330, 0.151) << "its look-ahead point met the wall";
  EXPECT_EQ(soul().get_number("movedown"), 1);
  const double y = soul().y;
  frames(3);
  // Exact equality, so the blocked soul may not jitter against the wall from frame to frame.
  EXPECT_EQ(soul().y, y);
  hold_for({Up}, 1);
  EXPECT_LT(soul().y, y) << "another direction frees it";
}

TEST_F(ColourModes, the_orange_trail_copies_come_every_5_frames_and_fade_in_20) {
  turn_with("battle_soul_orange");
  game->create(game->classes().find("battle_turn_empty"), 0, 0);
  frames(4);
  EXPECT_EQ(count("battle_soul_orange_moving"), 0);
  frames(1);
  EXPECT_EQ(count("battle_soul_orange_moving"), 1);
  frames(5);
  EXPECT_EQ(count("battle_soul_orange_moving"), 2);
  EXPECT_EQ(game->first(game->classes().find("battle_soul_orange_moving"))->depth, -899);
  frames(20);
  // 30 frames have run, with copies made in frames 5, 10, 15, 20, 25 and 30. The copy from frame
  // 10 has used up its 20 steps by now, which leaves those from 15, 20, 25 and 30.
  EXPECT_EQ(count("battle_soul_orange_moving"), 4) << "each lives 20 steps";
}

// The keys turn the soul, the pointer over the window overrides them, confirm and a click shoot.
TEST_F(ColourModes, yellow_aims_with_a_and_d_or_the_pointer_and_shoots_where_it_points) {
  // Makes a new soul for each reading, so turns do not add up between the checks. The keys are
  // held for one frame and a second frame runs after the release: a result of 6 means 6 degrees
  // for the held frame and nothing for the one after it.
  auto angle_after = [this](const char* cls, std::vector<int> keys) {
    make_soul(cls, 320, 320);
    for (int k : keys) hold(k);
    frames(1);
    for (int k : keys) release(k);
    frames(1);
    return soul().image_angle;
  };
  turn_with("battle_soul_yellow");
  EXPECT_EQ(angle_after("battle_soul_yellow", {A}), 6);
  EXPECT_EQ(angle_after("battle_soul_yellow", {D}), -6);
  EXPECT_EQ(angle_after("battle_soul_yellow", {A, D}), 0);
  // Aqua swaps the turning keys as it swaps movement.
  EXPECT_EQ(angle_after("battle_soul_yellow_aqua", {A}), -6);

  const rt::ClassId shots = game->classes().find("battle_soul_yellow_bullet");
  make_soul("battle_soul_yellow", 320, 320);
  // Angle 0 points up and positive angles turn counter-clockwise, so 90 points left: the shot's 8
  // px step lowers x and leaves y alone.
  soul().image_angle = 90;
  press({Z});
  ASSERT_EQ(game->count(shots), 1);
  rt::Instance* shot = game->first(shots);
  EXPECT_EQ(shot->depth, -899);
  const double x = shot->x;
  frames(1);
  EXPECT_NEAR(shot->x, x - 8, 1e-9) << "angle 90 flies left";
  EXPECT_NEAR(shot->y, 320, 1e-9);

  // The soul stands at (320, 320), so a pointer at (320, 200) is straight above it. The soul still
  // has angle 90 from before; if A counted here, the result would be away from 0.
  platform.queue([](rt::Runtime& r) {
    r.input().mouse_over_window(true);
    r.input().mouse_move(320, 200);
  });
  hold(A);
  frames(1);
  EXPECT_NEAR(soul().image_angle, 0, 1e-9) << "the pointer straight above overrides A";
  release(A);
  // The pointer moves to the soul's right in the same batch as the click, and the frame that
  // follows must both turn the soul to -90 and fire.
  platform.queue([](rt::Runtime& r) {
    r.input().mouse_move(420, 320);
    r.input().mouse_button(rt::MouseButton::Left, true);
  });
  frames(1);
  EXPECT_NEAR(soul().image_angle, -90, 1e-9);
  // The shot fired with Z is still in flight, so the total is 2.
  EXPECT_EQ(game->count(shots), 2) << "the click fired";
  platform.queue([](rt::Runtime& r) { r.input().mouse_button(rt::MouseButton::Left, false); });
  frames(1);
  EXPECT_EQ(game->count(shots), 2) << "its release, a tap, fires no second shot";
  // At 8 px a frame, 80 frames carry a shot 640 px, enough to leave from x 320 whichever way it
  // flies.
  frames(80);
  EXPECT_EQ(game->count(shots), 0) << "shots leave the room";
}

// From each start a held side turns the shield the short way; the tween lands it on the target.
TEST_F(ColourModes, green_shields_turn_the_short_way) {
  struct Row {
    double from;
    int key;
    double mid_low, mid_high, target;
  };
  // The middle bounds show the way round. From 270 to Up the shield counts as -90 and rises to 0;
  // from 0 to Right it counts as 360 and falls to 270. For the half turns, 90 to 270 and 0 to 180,
  // both ways are equally long and the angle rises.
  const Row rows[] = {{270, Up, -90, 0, 0}, {0, Right, 270, 360, 270}, {90, Right, 90, 270, 270}, {0, Down, 0, 180, 180}};
  turn_with("battle_soul_green");
  frames(2);
  // The soul keeps its shield as an instance id in a number field, hence the cast. The frames
  // above run first so that the shield exists.
  rt::Instance* shield = game->find(static_cast<rt::InstanceId>(soul().get_number("shield1")));
  ASSERT_NE(shield, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    shield->image_angle = row.from;
    hold_for({row.key}, 1);
    frames(2);
    EXPECT_GT(shield->image_angle, row.mid_low);
    EXPECT_LT(shield->image_angle, row.mid_high);
    // The bounds above are strict, so the tween must still be under way there; after these frames
    // it must rest on the target exactly, with no wrapped or fractional angle left.
    frames(5);
    EXPECT_EQ(shield->image_angle, row.target);
  }
}

class GreenShields : public SoulGame {
 protected:
  // A green soul with two shields at (320, 320), shield1 facing up and shield2 down.
  void SetUp() override {
    turn_with("battle_soul_green");
    // Set before the frames run, so that both shields are there when a test looks up their ids.
    soul().set_field("shields", 2.0);
    frames(2);
  }
  // The soul's mask sprite gives the bullet a shape to collide with; the type decides which shield
  // can block it.
  rt::Instance* shieldable(double x, double y, double type) {
    auto* b = game->create<hw::battle_bullet_shieldable>(x, y);
    b->sprite_index = game->sprites().find("spr_battle_soul_mask");
    b->type = type;
    return b;
  }
};

// 31 px out on the side the shield faces a bullet of its type goes; the one of the other type
// before it hides nothing, and the side 90 degrees off is not guarded.
TEST_F(GreenShields, each_shield_blocks_its_own_type_on_the_side_it_faces) {
  struct Row {
    const char* what;
    double x, y, type;
    bool blocked;
  };
  // 289 and 351 are 320 - 31 and 320 + 31. Above, the type 2 bullet is made before the type 1
  // bullet at the same point, so shield1 has to look past a bullet it cannot block.
  const Row rows[] = {
      {"type 2 above, at shield1", 320, 289, 2, false}, {"type 1 above", 320, 289, 1, true},
      {"type 2 below, at shield2", 320, 351, 2, true},  {"type 1 below", 320, 351, 1, false},
      {"type 1 to the right", 351, 320, 1, false},
  };
  // Ids are kept instead of pointers because blocked bullets are destroyed during the frame.
  std::vector<rt::InstanceId> made;
  for (const Row& row : rows) made.push_back(shieldable(row.x, row.y, row.type)->id());
  const int dings = played("snd_ding");
  frames(1);
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(!game->exists(made[i]), rows[i].blocked) << rows[i].what;
  // Two rows are blocked, and each block sounds once.
  EXPECT_EQ(played("snd_ding"), dings + 2);
}

TEST_F(GreenShields, a_bullet_first_met_20_px_out_is_disabled_and_reaches_the_soul) {
  rt::Instance* late = shieldable(320, 300, 1);
  frames(1);
  ASSERT_TRUE(late->exists());
  EXPECT_EQ(late->get_number("enable"), 0);
  // This is the spot where a type 1 bullet is blocked in the test above, so its survival here
  // comes from the cleared enable field alone.
  late->y = 289;
  frames(1);
  EXPECT_TRUE(late->exists()) << "a disabled bullet is never blocked";
}

TEST_F(GreenShields, the_direction_inputs_turn_shield1_and_w_turns_shield2) {
  rt::Instance* one = game->find(static_cast<rt::InstanceId>(soul().get_number("shield1")));
  rt::Instance* two = game->find(static_cast<rt::InstanceId>(soul().get_number("shield2")));
  hold_for({Left}, 1);
  frames(6);
  EXPECT_EQ(one->image_angle, 90);
  // Shield2 still faces down: Left reaches shield1 alone, and W below reaches shield2 alone.
  EXPECT_EQ(two->image_angle, 180);
  hold_for({W}, 1);
  frames(6);
  EXPECT_EQ(one->image_angle, 90);
  EXPECT_EQ(two->image_angle, 0);
  game->destroy(soul());
  // Checked with no frame in between, so the shields go within the destroy call itself.
  EXPECT_FALSE(one->exists()) << "the soul takes its shields with it";
}

}  // namespace
}  // namespace test
