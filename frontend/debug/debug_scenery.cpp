/*
 * Shows or hides the room's normally unseen pieces, walls and markers, and tells whether any is
 * showing. Both go through each_scenery, so they cover the same instances.
 */
#include <array>

#include "core/game.h"
#include "core/util/by_name.h"
#include "frontend/debug/obj_debug.h"

namespace hw {

namespace {

// Walls count only as exactly these classes; triggers and landmarks with their child classes.
constexpr std::array<const char*, 2> kWalls = {"block", "block_corner"};
constexpr std::array<const char*, 2> kMarkers = {"trigger", "hint_landmark"};

template <class F>
void each_scenery(Game& game, F&& fn) {
  for (const char* wall : kWalls) {
    const rt::ClassId cls = game.classes().find(wall);
    // The search by name also yields child classes, which the comparison drops.
    for_each_by_name(game, wall, [&](rt::Instance& inst) {
      if (inst.class_id() == cls) fn(inst);
    });
  }
  for (const char* marker : kMarkers) for_each_by_name(game, marker, fn);
}

}  // namespace

void set_debug_scenery_visible(Game& game, bool visible) {
  each_scenery(game, [&](rt::Instance& inst) { inst.visible = visible; });
}

// One visible piece is enough, so from a mixed state a toggle hides them all first.
bool debug_scenery_visible(Game& game) {
  bool any = false;
  each_scenery(game, [&](rt::Instance& inst) { any = any || inst.visible; });
  return any;
}

}  // namespace hw
