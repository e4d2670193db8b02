// Bones: where each maker puts them, their lifetime and zero length, the caps, and hits found in
// frames that are never drawn.
#include <cmath>
#include <numbers>

#include "bullets/battle_bullet_bone.h"
#include "bullets/bone_makers.h"
#include "bullets_rig.h"
#include "runtime/collision/collision.h"

namespace test {
namespace {

using Bones = BulletGame;

struct Placed {
  double x, y, length, angle;
};

Placed placed(rt::Instance& b) { return {b.x, b.y, b.get_number("length"), b.get_number("angle")}; }

// The resting board: centre (320, 320), 65 px up and down, 283 left and right.
TEST_F(Bones, each_maker_puts_its_bones_where_the_board_says) {
  start();
  struct Row {
    const char* what;
    std::function<void(hw::Game&)> make;
    std::vector<Placed> want;
  };
  const Row rows[] = {
      {"bone", [](hw::Game& g) { hw::Battle_MakeBone(g, 100, 200, 30, 1, 2, 0, 0, 45, 0, false); },
       {{100, 200, 30, 45}}},
      {"H", [](hw::Game& g) { hw::Battle_MakeBoneH(g, 100, 200, 30, 0, 0, 0, 0, 0, false); }, {{100, 200, 30, 0}}},
      {"V", [](hw::Game& g) { hw::Battle_MakeBoneV(g, 100, 200, 30, 0, 0, 0, 0, 0, false); }, {{100, 200, 30, 90}}},
      {"bottom", [](hw::Game& g) { hw::Battle_MakeBoneBottom(g, 100, 40, 0, 0, 0, 0, false); }, {{100, 360, 40, 90}}},
      {"top", [](hw::Game& g) { hw::Battle_MakeBoneTop(g, 100, 40, 0, 0, 0, 0, false); }, {{100, 280, 40, 270}}},
      {"left", [](hw::Game& g) { hw::Battle_MakeBoneLeft(g, 300, 40, 0, 0, 0, 0, false); }, {{62, 300, 40, 0}}},
      {"right", [](hw::Game& g) { hw::Battle_MakeBoneRight(g, 300, 40, 0, 0, 0, 0, false); }, {{578, 300, 40, 180}}},
      {"two V, gap 25", [](hw::Game& g) { hw::Battle_MakeBoneTwoV(g, 200, 320, 0, 25, false); },
       {{200, 280, 40, 270}, {200, 360, 40, 90}}},
      {"two H, gap 100", [](hw::Game& g) { hw::Battle_MakeBoneTwoH(g, 320, 300, 0, 100, false); },
       {{37 + 91.5 + 5, 300, 183, 0}, {603 - 91.5 - 5, 300, 183, 180}}},
      {"two points", [](hw::Game& g) { hw::Battle_MakeBoneTwoPoints(g, 100, 340, 130, 300, 0, 0, false); },
       {{115, 320, 50, 53.130102354}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.make(*game);
    std::vector<rt::Instance*> made = game->all(game->classes().find("battle_bullet_bone"));
    ASSERT_EQ(made.size(), row.want.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      const Placed got = placed(*made[i]), want = row.want[i];
      EXPECT_NEAR(got.x, want.x, 1e-6);
      EXPECT_NEAR(got.y, want.y, 1e-6);
      EXPECT_NEAR(got.length, want.length, 1e-6);
      EXPECT_NEAR(got.angle, want.angle, 1e-6);
      game->destroy(*made[i]);
    }
  }
  EXPECT_EQ(hw::Battle_MakeBone(*game, 0, 0, 1, 0, 0, 0, 0, 0, 0, false, -1, game->classes().find("battle_bullet")),
            nullptr)
      << "a class that is no bone";
}

// Made during a frame's step, a bone with duration 30 is drawn on that frame and 30 more.
TEST_F(Bones, duration_30_draws_31_frames_and_zero_length_removes_an_auto_destroy_bone) {
  start();
  const rt::SpriteId body = game->sprites().find("spr_bone_body");
  bool made = false;
  game->classes().add<EndStepProbe, rt::Instance>("bone_maker_probe");
  game->create<EndStepProbe>(0, 0)->end_step = [&] {
    if (!made) hw::Battle_MakeBone(*game, 100, 200, 20, 0, 0, 0, 0, 90, 0, false)->set_field("duration", 30.0);
    made = true;
  };
  int drawn = 0;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    for (const auto& s : renderer.sprites) drawn += s.sprite == body;
  }
  EXPECT_EQ(drawn, 31);

  rt::Instance* kept = hw::Battle_MakeBone(*game, 100, 200, 20, 0, 0, 0, 0, 90, 0, false);
  rt::Instance* gone = hw::Battle_MakeBone(*game, 100, 200, 20, 0, 0, 0, 0, 90, 0, true);
  const rt::InstanceId gone_id = gone->id();
  frames(1);
  kept->set_field("length", 0.0);
  gone->set_field("length", 0.0);
  frames(1);
  EXPECT_FALSE(game->exists(gone_id));
  EXPECT_TRUE(game->exists(kept->id()));
}

// A zero-length bone still spans its caps; a touch on a cap's outer third is a hit; a frame the
// game skips drawing still hits.
TEST_F(Bones, the_outline_reaches_the_caps_and_hits_without_drawing) {
  start();
  struct Row {
    const char* what;
    double length, soul_y;
    bool hits;
  };
  soul().x = soul().y = 320;
  const double below_centre = rt::bbox_of(soul()).bottom - 320;
  const double reach = 320 - 20 - 2 - 0.8;  // the top cap's centre, a third of its width, the shift
  const Row rows[] = {
      {"length 0, on the centre", 0, 320, true},
      {"the cap's outer edge", 40, reach - below_centre + 0.5, true},
      {"beyond it", 40, reach - below_centre - 0.5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    hw::Player_SetHp(*game, 10);
    soul().set_field("_inv", 0.0);
    rt::Instance* bone = hw::Battle_MakeBone(*game, 320, 320, row.length, 0, 0, 0, 0, 90, 0, false);
    soul().x = 320;
    soul().y = row.soul_y;
    game->set_draw_events(false);
    EXPECT_EQ(one_frame() == Hit::hurt, row.hits);
    game->set_draw_events(true);
    game->destroy(*bone);
  }
}

// A diagonal bone moving up keeps both caps on its ends, the pictures swapped; a vertical one
// keeps them as they are.
TEST_F(Bones, caps_of_a_bone_moving_up_stay_on_its_ends) {
  start();
  const rt::SpriteId cap = game->sprites().find("spr_bone_end");
  for (double angle : {45.0, 0.0, 90.0}) {
    SCOPED_TRACE(angle);
    rt::Instance* bone = hw::Battle_MakeBone(*game, 100, 200, 40, 0, -1, 0, 0, angle, 0, false);
    frames(1);
    const double a = angle * std::numbers::pi / 180, front_x = bone->x + 20 * std::cos(a),
                 front_y = bone->y - 20 * std::sin(a);
    const bool swapped = angle != 90;
    int caps = 0;
    for (const auto& s : renderer.sprites) {
      if (s.sprite != cap) continue;
      ++caps;
      const bool at_front = std::abs(s.x - front_x) < 1e-6 && std::abs(s.y - front_y) < 1e-6;
      const bool at_back = std::abs(s.x - (2 * bone->x - front_x)) < 1e-6 && std::abs(s.y - (2 * bone->y - front_y)) < 1e-6;
      EXPECT_TRUE(at_front || at_back);
      EXPECT_EQ(at_front, (s.frame == 1) != swapped);
    }
    EXPECT_EQ(caps, 2);
    game->destroy(*bone);
  }
}

}  // namespace
}  // namespace test
