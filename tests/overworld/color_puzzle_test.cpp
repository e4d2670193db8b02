// The colour tiles: what each colour does on arrival and when, smells and water, steps refused
// by walls, diagonal steps, pushes and slides against walls, and the way back to walking.
#include <algorithm>

#include "overworld/overworld_rig.h"
#include "overworld/puzzle/block_color_puzzle.h"

namespace test {
namespace {

namespace colour = hw::puzzle_colour;
// The pixel origin of the grid, whose cells are 20 pixels wide and high; cell (1, 0) has its
// corner at (120, 100).
constexpr double kLeft = 100, kTop = 100;

struct ColourTiles : OverworldGame {
  hw::char_player* player = nullptr;

  void SetUp() override { enter(); }
  // A tile at grid cell (col, row); the grid starts at (100, 100).
  hw::block_color_puzzle* tile(int col, int row, int c) {
    auto* t = game->create<hw::block_color_puzzle>(kLeft + col * 20, kTop + row * 20);
    // The blend colour is what tells a tile how to act, so it is set before the first frame runs.
    t->image_blend = c;
    return t;
  }
  // A row of tiles at grid row 0 from column 0.
  std::vector<hw::block_color_puzzle*> row(std::initializer_list<int> colours) {
    // The index in the returned list equals the grid column, which the tests rely on when they
    // watch tiles[1].
    std::vector<hw::block_color_puzzle*> tiles;
    int col = 0;
    for (int c : colours) tiles.push_back(tile(col++, 0, c));
    return tiles;
  }
  // The player standing on cell (col, row) with this facing and held as the pull onto the tile
  // holds it; it arrives in the next frame.
  void stand_on(int col, int row, double dir) {
    // The player's position is the centre of the cell: cell (1, 0) gives (130, 110).
    player = make_player(kLeft + col * 20 + 10, kTop + row * 20 + 10);
    player->dir = dir;
    player->moveable = false;
  }
  // Reverses stand_on: x 130 gives column 1. A player between two cells gives a fraction, so
  // comparing with a whole number also checks that the movement has ended on a centre.
  double col_of_player() const { return (player->x - kLeft - 10) / 20; }
  double row_of_player() const { return (player->y - kTop - 10) / 20; }
  int played(const std::string& name) const {
    return static_cast<int>(std::count(sounds().begin(), sounds().end(), name));
  }
  // Waits until the player's tile allows a step, then holds the keys for one frame.
  void step(std::initializer_list<int> keys, const hw::block_color_puzzle* from) {
    // A tile refuses steps for a while after arrival, so a key held too early would be lost. After
    // 40 frames the keys are pressed anyway and the test's own checks decide.
    for (int i = 0; i < 40 && !from->moveable; ++i) frames(1);
    hold_for(keys, 1);
  }
};

TEST_F(ColourTiles, each_colour_acts_on_arrival_in_its_own_frame) {
  struct Case {
    const char* name;
    int colour;
    int step_allowed_at;  // frame after arrival's frame 1; 0 never
    int carried_at;       // frame the tile starts moving the player; 0 never
    double end_col;       // where the player ends, from column 1, facing right
    const char* sound;
    const char* flavor;
  };
  // A plain arrival allows a step at frame 17. Yellow and purple start to carry the player at
  // frame 7, from column 1 back to 0 or on to 2, and never allow a step themselves. An unknown
  // colour does neither, so the player stays put.
  const Case cases[] = {
      {"magenta", colour::MAGENTA, 17, 0, 1, "", "None"},
      {"lime", colour::LIME, 17, 0, 1, "", "None"},
      {"orange", colour::ORANGE, 17, 0, 1, "", "Orange"},
      {"blue", colour::BLUE, 17, 0, 1, "", "None"},
      {"yellow pushes back", colour::YELLOW, 0, 7, 0, "snd_shock", "None"},
      {"purple slides on", colour::PURPLE, 0, 7, 2, "", "Lemon"},
      {"no effect", 12345, 0, 0, 1, "", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one game, so tiles, player and sound log have to be cleared or the counts
    // would add up.
    clear_room();
    parts.audio->played.clear();
    // Magenta on both sides gives a push or a slide a free tile to land on.
    auto tiles = row({colour::MAGENTA, c.colour, colour::MAGENTA});
    stand_on(1, 0, 0);
    int allowed = 0, carried = 0;
    // Forty frames reach well past frame 17 and leave time for a carried player to arrive.
    for (int frame = 1; frame <= 40; ++frame) {
      frames(1);
      if (!allowed && tiles[1]->moveable) allowed = frame;
      if (!carried && tiles[1]->moving) carried = frame;
      if (frame == 1) {
        EXPECT_TRUE(tiles[1]->temp) << "arrival";
      }
    }
    EXPECT_EQ(allowed, c.step_allowed_at);
    EXPECT_EQ(carried, c.carried_at);
    EXPECT_EQ(col_of_player(), c.end_col);
    // The name is made a std::string because comparing two character pointers would compare
    // addresses. Every colour but yellow must leave the shock at 0.
    EXPECT_EQ(played("snd_shock"), std::string(c.sound) == "snd_shock" ? 1 : 0);
    EXPECT_EQ(player->flavor, c.flavor);
    EXPECT_FALSE(player->moveable) << "no free walking on the tiles";
  }
}

TEST_F(ColourTiles, water_pushes_back_a_player_who_smells_of_orange_or_stands_beside_yellow) {
  struct Case {
    const char* name;
    int first;
    bool yellow_below_water;
    double end_col;
    int water, shock;
  };
  // Orange gives its smell and the water then pushes the player from column 1 back to 0. Lemon
  // lets the player stay on the water. Beside yellow the push back comes with the shock sound and
  // without the water sound.
  const Case cases[] = {
      {"orange, then water", colour::ORANGE, false, 0, 1, 0},
      {"lemon, then water: stays", colour::PURPLE, false, 1, 0, 0},
      {"water beside yellow", colour::MAGENTA, true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear_room();
    parts.audio->played.clear();
    auto tiles = row({c.first, colour::BLUE, colour::MAGENTA});
    if (c.yellow_below_water) tile(1, 1, colour::YELLOW);
    stand_on(0, 0, 0);
    // Purple slides the player onto the water by itself, so a key is needed for the other colours
    // only.
    if (c.first != colour::PURPLE) step({rt::key::Right}, tiles[0]);
    frames(40);
    EXPECT_EQ(col_of_player(), c.end_col);
    EXPECT_EQ(played("snd_water"), c.water);
    EXPECT_EQ(played("snd_shock"), c.shock);
  }
}

TEST_F(ColourTiles, a_step_toward_a_red_tile_or_a_wall_only_turns_the_player) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red tile" : "wall");
    clear_room();
    auto tiles = row({colour::MAGENTA});
    if (red)
      tile(1, 0, colour::RED);
    else
      make_wall(kLeft + 20, kTop, 20, 20);
    // The player starts at 270, so a direction of 0 at the end shows that the refused step still
    // turned it to the right.
    stand_on(0, 0, 270);
    step({rt::key::Right}, tiles[0]);
    frames(20);
    EXPECT_EQ(player->dir, 0);
    EXPECT_EQ(col_of_player(), 0);
    EXPECT_FALSE(tiles[0]->moveable1);
  }
}

TEST_F(ColourTiles, two_directions_step_diagonally_facing_the_later_unless_the_corner_cell_is_red) {
  for (bool corner_red : {false, true}) {
    SCOPED_TRACE(corner_red ? "red corner" : "free corner");
    clear_room();
    // The tiles form a 2 by 2 block with the start at the bottom left, so Up and Right together
    // aim at cell (1, 0).
    hw::block_color_puzzle* start = tile(0, 1, colour::MAGENTA);
    tile(0, 0, colour::MAGENTA);
    tile(1, 1, colour::MAGENTA);
    tile(1, 0, corner_red ? colour::RED : colour::MAGENTA);
    stand_on(0, 1, 270);
    step({rt::key::Up, rt::key::Right}, start);
    frames(20);
    EXPECT_EQ(player->dir, 0);
    EXPECT_EQ(row_of_player(), 0);
    // With a red corner the step falls back to straight up: the player ends in cell (0, 0) but
    // still faces right.
    EXPECT_EQ(col_of_player(), corner_red ? 0 : 1);
  }
}

TEST_F(ColourTiles, a_push_or_slide_into_a_wall_is_refused_and_the_player_may_step_on) {
  for (bool push : {true, false}) {
    SCOPED_TRACE(push ? "yellow with red behind" : "purple with red ahead");
    clear_room();
    // The player faces right on column 1, so yellow pushes toward column 0 and purple slides
    // toward column 2; the red tile stands on just that side.
    auto tiles = push ? row({colour::RED, colour::YELLOW, colour::MAGENTA})
                      : row({colour::MAGENTA, colour::PURPLE, colour::RED});
    stand_on(1, 0, 0);
    int allowed = 0;
    // The loop stops at the first frame that allows a step, so the key below is held as soon as it
    // can count.
    for (int frame = 1; frame <= 30 && !allowed; ++frame) {
      frames(1);
      if (tiles[1]->moveable) allowed = frame;
    }
    EXPECT_EQ(allowed, 17) << "as after a plain arrival";
    EXPECT_EQ(col_of_player(), 1);
    // The step goes away from the red tile, to column 2 after the refused push and to column 0
    // after the refused slide.
    hold_for({push ? rt::key::Right : rt::key::Left}, 1);
    frames(20);
    EXPECT_EQ(col_of_player(), push ? 2 : 0);
  }
}

TEST_F(ColourTiles, the_player_is_pulled_onto_a_tile_and_walks_freely_again_once_off_every_tile) {
  auto tiles = row({colour::MAGENTA});
  player = make_player(kLeft + 10, kTop + 26);  // the mask's top 6 px inside the tile
  frames(1);
  EXPECT_FALSE(player->moveable);
  frames(9);
  EXPECT_EQ(player->y, kTop + 10) << "pulled onto the centre, 5 frames after the last pull";
  EXPECT_TRUE(tiles[0]->temp);

  // There is no tile below, so the step from y 110 ends at y 130, outside the only tile.
  step({rt::key::Down}, tiles[0]);
  frames(12);
  EXPECT_EQ(player->y, kTop + 30);
  EXPECT_TRUE(player->moveable) << "off the tiles";
  // Closed by hand once more, to show that movement is opened again in any frame off the tiles and
  // not just at the moment of leaving.
  player->moveable = false;
  frames(1);
  EXPECT_TRUE(player->moveable) << "whoever closed it";
}

}  // namespace
}  // namespace test
