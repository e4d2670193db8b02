// The ring wave and the two spinning bullets: how they grow or travel, when they go, and that the
// wave's touch follows its scaled ring.
#include "bullets/small_bullets.h"
#include "bullets_rig.h"

namespace test {
namespace {

using SmallBullets = BulletGame;

TEST_F(SmallBullets, the_wave_maker_writes_only_what_it_is_given_and_the_ring_grows_each_frame) {
  start();
  hw::battle_bullet_wave* plain = hw::Battle_MakeWave(*game, 100, 100);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->depth, -1000);
  EXPECT_EQ(plain->type, 0);
  EXPECT_EQ(plain->image_xscale, 0.5);
  hw::battle_bullet_wave* given = hw::Battle_MakeWave(*game, 100, 100, 2, 0.25, 3);
  EXPECT_EQ(given->type, 2);
  EXPECT_EQ(given->image_yscale, 3);
  auto* nimbra = hw::Battle_MakeWave(*game, 100, 100, {}, {}, {}, game->classes().find("battle_bullet_wave_nimbra"));
  ASSERT_NE(nimbra, nullptr);
  EXPECT_NE(dynamic_cast<hw::battle_bullet_wave_nimbra*>(nimbra), nullptr);
  EXPECT_EQ(hw::Battle_MakeWave(*game, 0, 0, {}, {}, {}, game->classes().find("battle_bullet_jn")), nullptr)
      << "a class that is no wave";
  frames(10);
  EXPECT_NEAR(plain->image_xscale, 0.5 + 10 * 0.1, 1e-9);
  EXPECT_NEAR(plain->image_yscale, 0.5 + 10 * 0.1, 1e-9);
  EXPECT_NEAR(given->image_xscale, 3 + 10 * 0.25, 1e-9);
  frames(600);
  EXPECT_TRUE(game->exists(plain->id())) << "it never removes itself";
}

// The ring's picture is 16 px across; at scale 0.5 plus 0.1 a frame its edge moves out by 0.8 px
// a frame. A soul within the ring's hollow is not touched; the growing edge reaches one 60 px off.
TEST_F(SmallBullets, the_waves_touch_follows_its_growing_ring) {
  start();
  hw::Battle_MakeWave(*game, 320, 320, 0, 0, 5);  // a still ring 80 px across, the soul in its hollow
  EXPECT_STREQ(name_of(one_frame()), "none");
  EXPECT_STREQ(name_of(one_frame()), "none");
  game->destroy(*game->first<hw::battle_bullet_wave>());
  hw::Battle_MakeWave(*game, 320 + 60, 320);
  int first_hurt = 0;
  for (int f = 1; f <= 120 && !first_hurt; ++f)
    if (one_frame() == Hit::hurt) first_hurt = f;
  EXPECT_GT(first_hurt, 40) << "not before the edge is near";
  EXPECT_LT(first_hurt, 75);
}

// The spinner made at the bottom edge rises 5 px and turns 10 degrees a frame, and goes once it is
// wholly above the room and higher than y -30; its twin falls from the top edge to below 510.
TEST_F(SmallBullets, the_spinners_rise_or_fall_across_the_room_and_go_beyond_it) {
  start();
  struct Row {
    const char* cls;
    double start_y, step;
  };
  for (const Row& row : {Row{"battle_bullet_jn", 480, -5}, Row{"battle_bullet_jn1", 0, 5}}) {
    SCOPED_TRACE(row.cls);
    rt::Instance* spinner = game->create(game->classes().find(row.cls), 600, row.start_y);
    const rt::InstanceId id = spinner->id();
    EXPECT_EQ(spinner->depth, -800);
    EXPECT_EQ(spinner->image_xscale, 0.25);
    frames(4);
    EXPECT_EQ(spinner->y, row.start_y + 4 * row.step);
    EXPECT_EQ(spinner->image_angle, 40);
    double last_y = 0;
    int frames_alive = 4;
    while (game->exists(id) && frames_alive < 200) {
      last_y = game->find(id)->y;
      frames(1);
      ++frames_alive;
    }
    EXPECT_FALSE(game->exists(id));
    const double gone_at = last_y + row.step;
    if (row.step < 0) {
      EXPECT_LT(gone_at, -30);
      EXPECT_GE(last_y, -30) << "not a frame before";
    } else {
      EXPECT_GT(gone_at, 480 + 30);
      EXPECT_LE(last_y, 480 + 30);
    }
  }
}

}  // namespace
}  // namespace test
