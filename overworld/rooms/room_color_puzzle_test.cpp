// The colour-tile test floor: three rows of eight tiles above a strip of plain floor, the middle
// row in the eight colours below, every other tile magenta. Only debug mode's room change leads here.
#include "core/game.h"
#include "overworld/puzzle/block_color_puzzle.h"
#include "overworld/rooms/register_rooms.h"
#include "overworld/rooms/scenery.h"

namespace hw {
namespace {

constexpr double kFloorLeft = 80, kFloorTop = 60;
constexpr int kColumns = 8, kRows = 3;
// Rows count from 0, so 1 is the middle of the three; its eight colours come from the table below,
// one per column.
constexpr int kColouredRow = 1;
constexpr int kColoured[kColumns] = {puzzle_colour::RED,  puzzle_colour::MAGENTA, puzzle_colour::PURPLE,
                                     puzzle_colour::BLUE, puzzle_colour::BLUE,    puzzle_colour::YELLOW,
                                     puzzle_colour::ORANGE, puzzle_colour::LIME};

// Four walls close in the tiles and the plain strip. With 20-pixel tiles the strip runs from y 60
// + 3 x 20 = 120 to 200, where the bottom wall starts, and the side walls run from y 60 to 220.
// The array has to outlive the room, because place_scenery keeps a span over it rather than a
// copy.
constexpr SceneryPatch kPuzzleLayout[] = {
    {"spr_lobby_floor", kFloorLeft, kFloorTop + kRows * kSceneryTile, kColumns, 4, false},
    {"spr_lobby_wall_top", kFloorLeft - kSceneryTile, kFloorTop - kSceneryTile, kColumns + 2, 1, true},
    {"spr_lobby_wall_top", kFloorLeft - kSceneryTile, kFloorTop, 1, kRows + 5, true},
    {"spr_lobby_wall_top", kFloorLeft + kColumns * kSceneryTile, kFloorTop, 1, kRows + 5, true},
    {"spr_lobby_wall_top", kFloorLeft, kFloorTop + (kRows + 4) * kSceneryTile, kColumns, 1, true},
};

std::vector<rt::PlacedInstance> puzzle_instances() {
  std::vector<rt::PlacedInstance> placed = place_scenery(kPuzzleLayout);
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col) {
      // Tiles step by kPuzzleTileSize while the walls and floor step by kSceneryTile, so the two
      // line up only as long as both sizes are equal.
      rt::PlacedInstance tile{.class_name = "block_color_puzzle",
                              .x = kFloorLeft + col * kPuzzleTileSize,
                              .y = kFloorTop + row * kPuzzleTileSize};
      if (row == kColouredRow)
        tile.creation_code = [colour = kColoured[col]](rt::Instance& inst) { inst.image_blend = colour; };
      placed.push_back(std::move(tile));
    }
  // Starts at (110, 160), inside the plain strip and below all three rows of tiles.
  placed.push_back({.class_name = "char_player", .x = kFloorLeft + 30, .y = kFloorTop + (kRows + 2) * kSceneryTile});
  return placed;
}

}  // namespace

void add_room_color_puzzle_test(Game& game) {
  game.add_room({.name = "room_color_puzzle_test", .width = 320, .height = 240, .instances = puzzle_instances()});
}

}  // namespace hw
