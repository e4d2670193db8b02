// What the player looks like per facing and state, where it lands at room start, what the camera
// does, the way back to the lobby, and the small markers of the overworld.
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "overworld/overworld_rig.h"

namespace {

using PlayerLooks = test::OverworldGame;

// Takes a new player through walking, standing and talking for each of the four directions. The
// side sprite serves both left and right, so only the sign of `image_xscale` tells those two
// apart.
TEST_F(PlayerLooks, each_facing_walks_and_stands_in_its_own_sprite_mirrored_only_to_the_left) {
  enter();
  const int up = game->sprites().find(hw::kPlayerSpriteUp);
  const int down = game->sprites().find(hw::kPlayerSpriteDown);
  const int side = game->sprites().find(hw::kPlayerSpriteSide);
  struct Look {
    int key;
    int sprite;
    double xscale;
  };
  for (Look l : {Look{rt::key::Right, side, 1}, Look{rt::key::Up, up, 1}, Look{rt::key::Left, side, -1},
                 Look{rt::key::Down, down, 1}}) {
    SCOPED_TRACE(l.key);
    // A new player for each pass keeps the previous facing and sprite from leaking into this one.
    clear_room();
    hw::char_player* p = make_player(200, 200);
    hold_for({l.key}, 3);
    EXPECT_EQ(p->sprite_index, l.sprite);
    EXPECT_EQ(p->image_xscale, l.xscale);
    EXPECT_DOUBLE_EQ(p->image_speed, 1.0 / 3) << "walking";
    idle(2);
    EXPECT_EQ(p->sprite_index, l.sprite);
    EXPECT_EQ(p->image_index, 0) << "standing";
    EXPECT_EQ(p->image_speed, 0);
    p->talking = true;
    frames(1);
    // Talking shows the down sprite whichever way the player faces, yet the scale of the facing
    // stays: a player turned left is still mirrored.
    EXPECT_EQ(p->sprite_index, down) << "the talking look keeps the own sprite";
    EXPECT_EQ(p->image_xscale, l.xscale);
    EXPECT_EQ(p->image_speed, 0.5);
  }
}

TEST_F(PlayerLooks, per_facing_fields_are_reachable_by_name) {
  enter();
  hw::character* c = make_probe(200, 200);
  // `move` counts frames and `move_speed` is the pixels per frame: 3 frames at 1 px lead from 200
  // to 197. The fourth frame shows that the movement stops and the count stays at 0.
  c->set_field("move[90]", 3.0);
  c->set_field("move_speed[90]", 1.0);
  frames(4);
  EXPECT_EQ(c->y, 197);
  EXPECT_EQ(c->dir, 90);
  EXPECT_EQ(c->get_number("move[90]"), 0);
  hw::char_player* p = make_player(200, 200);
  EXPECT_EQ(p->get_number("res_idle_flip_x[180]"), 1);
  EXPECT_EQ(p->get_number("res_move_sprite[90]"), game->sprites().find(hw::kPlayerSpriteUp));
  // Two frames at the given speed would end at 202. The player resets the speed to 2 px a frame
  // first, which gives 204.
  p->set_field("move[0]", 2.0);
  p->set_field("move_speed[0]", 1.0);
  frames(2);
  EXPECT_EQ(p->x, 204) << "the player's own step puts every speed back to walking";
  // An index that is no facing, or an empty one, must be refused and not mapped to some other
  // slot.
  EXPECT_FALSE(p->has_field("move[45]"));
  EXPECT_FALSE(p->has_field("move[]"));
}

// One warp and its expected result. In `warp_landmark` and `warp_dir`, -1 stands for no warp and
// no facing.
struct Landing {
  const char* name;
  std::vector<std::pair<double, double>> landmarks;  // (id, x) of landmarks at y 300
  double warp_landmark, warp_dir;
  double x, y, dir;
};

TEST(PlayerLanding, the_player_lands_at_the_last_landmark_of_the_warp_id_and_takes_its_facing) {
  // Position and facing are taken separately: the first case keeps the placed (50, 60) but still
  // turns to 90. Without a facing the player looks down, 270. The last case gives a landmark the
  // id -1 to show that "no warp" never matches it.
  const Landing cases[] = {
      {"no landmark", {}, 2, 90, 50, 60, 90},
      {"one landmark", {{2, 100}}, 2, -1, 100, 300, 270},
      {"two of one id: the last", {{2, 100}, {1, 400}, {2, 200}}, 2, 180, 200, 300, 180},
      {"no landmark carries the id", {{1, 100}}, 2, -1, 50, 60, 270},
      {"no warp", {{-1, 100}}, -1, -1, 50, 60, 270},
  };
  for (const Landing& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a game of its own, so the fixture is created by hand. The empty `TestBody`
    // is there because a test class is abstract without one.
    struct Run : test::OverworldGame {
      void TestBody() override {}
    } g;
    std::vector<rt::PlacedInstance> placed{{.class_name = "char_player", .x = 50, .y = 60}};
    // The creation code runs when the room is built, after this loop has ended, so the id is
    // captured by value.
    for (auto [id, x] : c.landmarks)
      placed.push_back({.class_name = "hint_landmark", .x = x, .y = 300,
                        .creation_code = [landmark = id](rt::Instance& i) { i.set_field("landmark_id", landmark); }});
    g.enter(placed, [&] {
      hw::Flag_Set(*g.game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_LANDMARK, c.warp_landmark);
      hw::Flag_Set(*g.game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_DIR, c.warp_dir);
    });
    hw::char_player* p = g.game->first<hw::char_player>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    EXPECT_EQ(p->dir, c.dir);
    // Both flags are used up by the landing; left set, they would move the player again at the
    // next room start.
    EXPECT_EQ(hw::Flag_GetNumber(*g.game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_LANDMARK), -1);
    EXPECT_EQ(hw::Flag_GetNumber(*g.game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_DIR), -1);
  }
}

TEST_F(PlayerLooks, a_frame_after_room_start_the_camera_zooms_in_and_follows_the_player) {
  enter({{.class_name = "char_player", .x = 400, .y = 300}});
  frames(1);
  const hw::camera* cam = game->first<hw::camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->scale_x, 2);
  EXPECT_EQ(cam->scale_y, 2);
  EXPECT_EQ(cam->target, game->first<hw::char_player>()->id());
}

TEST_F(PlayerLooks, timer_1_clears_the_fader_reloads_the_current_slot_and_goes_to_the_lobby) {
  enter();
  hw::Player_SetHp(*game, 13);
  // Saved with 13 HP and then lowered to 5, so the 13 at the end proves the reload. The fader is
  // made opaque for the same reason.
  ASSERT_TRUE(hw::Player_Save(*game, 0));
  hw::Player_SetHp(*game, 5);
  game->first<hw::fader>()->alpha = 1;
  make_player(100, 100)->timer[1] = 2;
  frames(3);
  EXPECT_EQ(room(), "room_lobby");
  EXPECT_EQ(game->first<hw::fader>()->alpha, 0);
  EXPECT_EQ(hw::Player_GetHp(*game), 13);
}

TEST_F(PlayerLooks, the_shop_return_reopens_the_warp_lock_once) {
  enter();
  hw::char_player* p = make_player(100, 100);
  p->_moveable_warp = false;
  // The shop's return room is the current one, given here by index. The lock opens only on that
  // match, and the flag falls back to -1 so that it works once.
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM, double(game->room()));
  frames(1);
  EXPECT_TRUE(p->_moveable_warp);
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM), -1);
}

TEST_F(PlayerLooks, characters_sort_by_height_the_pillar_slides_and_the_mark_goes_after_its_time) {
  enter();
  hw::char_player* p = make_player(100, 150);
  frames(1);
  EXPECT_EQ(p->depth, -350);
  auto* pillar = game->create<hw::char_pillar>(300, 0);
  EXPECT_EQ(pillar->depth, -700);
  game->first<hw::camera>()->x = 50;
  frames(1);
  // With the camera at 50 the pillar stands 60 px left of its start, so it shifts by more than the
  // camera's own offset.
  EXPECT_EQ(pillar->x, 240);
  auto* mark = game->create<hw::exclamation>(0, 0);
  mark->time = 10;
  EXPECT_EQ(mark->depth, -1600);
  // With a time of 10 the mark survives nine frames and is gone after the tenth.
  frames(9);
  EXPECT_TRUE(mark->exists());
  EXPECT_EQ(mark->image_index, 0);
  frames(1);
  EXPECT_EQ(count("exclamation"), 0);
}

}  // namespace
