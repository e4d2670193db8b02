#pragma once
// A room's floor and wall pictures from one layout of tile patches, drawn beneath everything.
// The same layout places the room's walls, so what the player sees and what stops it agree.
#include <span>
#include <vector>

#include "runtime/instance.h"
#include "runtime/room.h"

namespace hw {

inline constexpr double kSceneryTile = 20;
inline constexpr double kSceneryDepth = 1000;

// `columns` x `rows` tiles of `sprite` from (left, top); a wall patch is solid too.
struct SceneryPatch {
  const char* sprite;
  double left, top;
  int columns, rows;
  bool wall;
};

class room_scenery : public rt::Instance {
 public:
  std::span<const SceneryPatch> layout;

  void on_create() override { depth = kSceneryDepth; }
  void on_draw() override;
};

// The scenery instance and one wall per wall patch, to place in a room.
std::vector<rt::PlacedInstance> place_scenery(std::span<const SceneryPatch> layout);

}  // namespace hw
