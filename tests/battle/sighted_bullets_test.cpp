// Crosshair shots and pellets: when a shot strikes and how a pellet moves.
#include "bullets/gun_flash.h"
#include "bullets/gun_shot.h"
#include "bullets/pellet.h"
#include "core/player/health.h"
#include "soul_rig.h"

namespace test {
namespace {

class SightedBullets : public SoulGame {};

// The shot comes on frame 1 + spawn + wait and hurts on that frame and the next only.
TEST_F(SightedBullets, a_shot_hurts_only_on_its_two_frames_and_is_gone_six_frames_later) {
  struct Row {
    double spawn, wait;
    int shot_frame;
  };
  const Row rows[] = {{10, 20, 31}, {1, 1, 3}, {5, 0, 6}};
  turn_with("battle_soul_red");
  ctl()._player_inv = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shot_frame);
    hw::Player_SetHp(*game, 20);
    auto* gun = hw::Battle_GunShoot(*game, soul().x, soul().y, {}, {}, row.spawn, row.wait);
    ASSERT_NE(gun, nullptr);
    int hurt_frames = 0, last = 0;
    for (int f = 1; f <= row.shot_frame + 10 && count("battle_bullet_gun") > 0; ++f) {
      const double hp = hw::Player_GetHp(*game);
      frames(1);
      if (hw::Player_GetHp(*game) < hp) {
        ++hurt_frames;
        EXPECT_TRUE(f == row.shot_frame || f == row.shot_frame + 1) << f;
      }
      last = f;
    }
    EXPECT_EQ(hurt_frames, 2) << "no invincibility: both shot frames hurt";
    EXPECT_EQ(last, row.shot_frame + 8) << "removed six frames after the shot ends";
  }
}

// With invincibility frames the second shot frame is blocked; the aim copies show only while the
// crosshair is fully opaque, and a sprite of its own sets their distance.
TEST_F(SightedBullets, invincibility_blocks_the_second_shot_frame_and_the_copies_need_full_opacity) {
  turn_with("battle_soul_red");
  ctl()._player_inv = 30;
  auto* gun = hw::Battle_GunShoot(*game, soul().x, soul().y);
  frames(9);
  EXPECT_LT(gun->image_alpha, 1) << "still fading in";
  frames(1);
  EXPECT_EQ(gun->image_alpha, 1);
  frames(22);
  EXPECT_EQ(hw::Player_GetHp(*game), 19) << "one hurt over the two shot frames";
  const rt::SpriteId pellet = game->sprites().find("spr_battle_pellet");
  auto* own = hw::Battle_GunShoot(*game, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, rt::kNoone, pellet);
  EXPECT_EQ(own->aim_offset, 2 * game->sprites().get(pellet)->width);
}

class Gunman : public rt::Instance {
 public:
  double _body = 0, bodyx = 500, bodyy = 100;

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef own = rt::find_member(name, {{"_body", &_body}, {"bodyx", &bodyx}, {"bodyy", &bodyy}});
    return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
  }
};

TEST_F(SightedBullets, a_figure_keeps_its_gun_raised_until_the_last_of_two_flashes_ends) {
  turn_with("battle_soul_red", 100, 300);
  game->classes().add<Gunman, rt::Instance>("test_gunman");
  hw::Gun_AddGunmanFigure(*game, game->classes().find("test_gunman"));
  auto* figure = game->create<Gunman>();
  hw::Battle_GunShoot_Tollan(*game, 600, 300);
  frames(10);
  hw::Battle_GunShoot_Tollan(*game, 600, 300);
  EXPECT_EQ(figure->_body, 8);
  int lowered_at = 0;
  for (int f = 10; f < 200 && !lowered_at; ++f) {
    frames(1);
    if (figure->_body == 0) lowered_at = f;
  }
  EXPECT_EQ(count("anim_gun_shoot"), 0) << "both flashes ended";
  EXPECT_GT(lowered_at, 41) << "not before the second shot";
  EXPECT_LT(lowered_at, 100);
}

// Positions after each frame of a pellet made at (100, 300).
TEST_F(SightedBullets, a_pellet_glides_waits_and_flies_and_one_made_outside_comes_in) {
  turn_with("battle_soul_red", 600, 400);
  struct Row {
    double tx, spd;
    bool tween;
    double wait, move;
    int frame;
    double want_x;
  };
  const Row rows[] = {
      {200, 8, false, 35, 10, 6, 160},   // six tenths of the linear glide
      {200, 8, false, 35, 10, 36, 208},  // the flight starts on frame 1 + wait
      {200, 8, false, 35, 10, 38, 224},  // three frames of flight
      {100, 8, false, 35, 10, 37, 116},  // target = start: still until the flight
      {200, -8, false, 35, 10, 38, 176},  // backwards
      {200, 8, true, 35, 10, 44, 192},   // pulled back by 16 over 8 frames, then flying
      {200, 8, true, 35, 10, 46, 208},
      {200, 8, false, 3, 10, 11, 208},   // the glide sets the position until it ends
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    auto* p = hw::Battle_MakeFriendlyPellet(*game, 100, 300, row.tx, 300, {}, row.wait, row.move, row.spd, 0, {}, {},
                                            row.tween);
    frames(row.frame);
    EXPECT_NEAR(p->x, row.want_x, 1e-6);
    game->destroy(*p);
  }
  const rt::InstanceId outside = hw::Battle_MakeFriendlyPellet(*game, 672, 300, 672, 300, {}, 1, 1, 8, 180)->id();
  frames(20);
  ASSERT_TRUE(game->exists(outside)) << "made outside, flying in";
  EXPECT_LT(game->find(outside)->x, 640);
  frames(90);
  EXPECT_FALSE(game->exists(outside)) << "gone once it left on the other side";
}

}  // namespace
}  // namespace test
