// How the player walks: held keys against walls and locks, frame by frame.
#include <functional>
#include <string>

#include "overworld/overworld_rig.h"

namespace {

using rt::key::Down;
using rt::key::Left;
using rt::key::Right;
using rt::key::Shift;
using rt::key::Up;

// A table of walks is run through one loop: each row gets an emptied room and a fresh player at
// (100, 100), may change either through its setup, then has its keys held for its frames. The end
// position and facing are compared with the row. A key acts for one frame longer than it is held,
// so 10 frames at 2 px end at 100 + 11 * 2 = 122.
struct Walk {
  std::string name;
  // The list does not own its numbers: they live as long as the table it is written in, so a Walk
  // copied out must not outlive that table.
  std::initializer_list<int> keys;
  int frames;
  std::function<void(test::OverworldGame&, hw::char_player&)> setup;
  double x, y, dir;
};

// The player stands at (100, 100); its mask spans 7 px each side of x and 8 px above y.
using PlayerWalk = test::OverworldGame;

TEST_F(PlayerWalk, held_keys_walls_and_locks_decide_where_the_player_ends_up) {
  enter();
  ASSERT_EQ(room(), test::kTestRoom);
  // For the run, 2 + 9 * 4 + 2 gives 140. At the wall, x stops at 108 because the mask's right
  // edge is then 108 + 7 = 115, the wall's left side.
  const Walk walks[] = {
      {"walk: 2 px a frame, then one more frame after the release", {Right}, 10, {}, 122, 100, 0},
      {"run: walking speed in the first frame from rest, then 4 px", {Right, Shift}, 10, {}, 140, 100, 0},
      {"opposite keys cancel", {Left, Right}, 10, {}, 100, 100, 270},
      {"up and right faces up", {Up, Right}, 5, {}, 112, 88, 90},
      {"up and left faces left", {Up, Left}, 5, {}, 88, 88, 180},
      {"down and left faces down", {Down, Left}, 5, {}, 88, 112, 270},
      {"a wall stops the walk at its edge",
       {Right},
       10,
       [](test::OverworldGame& g, hw::char_player&) { g.make_wall(115, 0, 10, 300); },
       108,
       100,
       0},
      {"holding two directions slides along the wall",
       {Right, Up},
       10,
       [](test::OverworldGame& g, hw::char_player&) { g.make_wall(115, 0, 10, 300); },
       108,
       78,
       90},
      {"without collision the wall is no obstacle",
       {Right},
       10,
       [](test::OverworldGame& g, hw::char_player& p) {
         g.make_wall(115, 0, 10, 300);
         p.collision = false;
       },
       122,
       100,
       0},
      {"a disabled wall stops nobody",
       {Right},
       10,
       [](test::OverworldGame& g, hw::char_player&) { g.make_wall(115, 0, 10, 300)->block_enabled = false; },
       122,
       100,
       0},
      {"a wall kind below block stops too",
       {Down},
       10,
       [](test::OverworldGame& g, hw::char_player&) {
         // A strip from x 0 to 300 with its top at y 110. The mask ends at the player's y, so the
         // walk down stops at exactly 110.
         g.game->create<hw::block_corner>(0, 110)->sprite_index = g.game->sprites().find("spr_pixel");
         g.game->first<hw::block_corner>()->image_xscale = 300;
       },
       100,
       110,
       270},
      {"a locked facing walks without turning",
       {Left},
       10,
       [](test::OverworldGame&, hw::char_player& p) { p.dir_locked = true; },
       78,
       100,
       270},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.name);
    // The player and walls of the row before would otherwise still block this one.
    clear_room();
    hw::char_player* p = make_player(100, 100);
    if (w.setup) w.setup(*this, *p);
    hold_for(w.keys, w.frames);
    // Covers the extra frame after the release, and would show a player that keeps drifting.
    idle(3);
    EXPECT_NEAR(p->x, w.x, 1e-9);
    EXPECT_NEAR(p->y, w.y, 1e-9);
    EXPECT_EQ(p->dir, w.dir);
  }
}

}  // namespace
