// The death dust: which points of the picture's shape send dust and when, where its scan starts
// and that it ends (also for a picture reaching past the screen's bottom), leaving nothing behind.
#include "battle/battle_death_particle.h"
#include "battle_rig.h"
#include "runtime/draw/particles.h"

namespace test {
namespace {

class DeathDust : public BattleGame {
 protected:
  void SetUp() override { start_battle(); }
  // A picture with a per-pixel mask, its origin at the top left; '#' is solid.
  rt::SpriteId add_picture(const std::vector<std::string>& rows) {
    rt::SpriteInfo info{.name = "test_dust_picture", .width = static_cast<int>(rows[0].size()),
                        .height = static_cast<int>(rows.size()), .mask = rt::MaskKind::Precise};
    info.bbox = {0, 0, info.width - 1, info.height - 1};
    std::vector<std::uint8_t> bits;
    for (const std::string& row : rows)
      for (char c : row) bits.push_back(c == '#');
    info.pixel_masks.push_back(std::move(bits));
    return game->sprites().add(std::move(info));
  }
  rt::SpriteId tall_picture(int height) { return add_picture(std::vector<std::string>(height, "##")); }
  hw::battle_death_particle& dust(double x, double y, rt::SpriteId sprite) {
    auto* d = game->create_depth<hw::battle_death_particle>(x, y, -203);
    d->sprite = sprite;
    return *d;
  }
  int particles(const hw::battle_death_particle& d) { return game->renderer().particles().count(d.particle_system()); }
  // Frames until the dust is gone, at most `limit`.
  int frames_until_gone(rt::InstanceId d, int limit = 400) {
    return frames_until([&] { return !game->exists(d); }, limit);
  }
};

TEST_F(DeathDust, every_other_point_of_four_rows_a_frame_sends_dust_from_the_pictures_shape) {
  const rt::SpriteId picture = add_picture({
      "########",  // row 0: 4 points
      "########",  // odd rows are never scanned
      "##......",  // row 2: 1
      "........",
      "####....",  // row 4: 2
      "........",
      "........",  // row 6: 0
      "........",
      ".#......",  // row 8: 0, the odd column is skipped
      "........",
      "##......",  // row 10: 1
  });
  auto& d = dust(100, 100, picture);
  EXPECT_EQ(d._line, 0);
  frames(1);
  EXPECT_EQ(d._line, 108);
  EXPECT_EQ(particles(d), 7);
  frames(1);
  EXPECT_EQ(particles(d), 8);
  const rt::InstanceId mask = d.mask();
  const int surface = d.surface(), system = d.particle_system();
  ASSERT_TRUE(game->exists(mask));
  ASSERT_TRUE(game->renderer().surface_exists(surface));
  frames_until_gone(d.id());
  EXPECT_FALSE(game->exists(mask));
  EXPECT_FALSE(game->renderer().surface_exists(surface));
  EXPECT_FALSE(game->renderer().particles().system_exists(system));
}

TEST_F(DeathDust, a_picture_above_the_screen_is_scanned_from_row_0) {
  auto& d = dust(300, -50, tall_picture(100));
  frames(1);
  EXPECT_EQ(d._line, 8);
  EXPECT_EQ(particles(d), 4) << "one point on each of rows 0, 2, 4 and 6";
}

// The scan stops at the screen's bottom, so the dust must not wait for it to pass the picture.
TEST_F(DeathDust, a_picture_reaching_below_the_screen_ends_once_its_scan_reaches_the_bottom) {
  struct Row {
    const char* what;
    double y;
  };
  for (const Row& row : {Row{"reaching below", 450}, Row{"wholly below", 500}}) {
    SCOPED_TRACE(row.what);
    const rt::InstanceId d = dust(300, row.y, tall_picture(100)).id();
    EXPECT_LT(frames_until_gone(d), 100);
  }
}

TEST_F(DeathDust, without_a_picture_the_dust_ends_at_once) {
  const rt::InstanceId d = dust(0, 0, -1).id();
  frames(1);
  EXPECT_FALSE(game->exists(d));
  EXPECT_EQ(game->count<hw::battle_death_particle_collision>(), 0);
}

}  // namespace
}  // namespace test
