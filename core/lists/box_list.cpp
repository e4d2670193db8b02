/*
 * Keeps two item boxes in consecutive ranges of flag slots, checking box and position numbers
 * before handing the work to that box's SlotList. Adding and removing both go through Box_Set,
 * which ends by compacting both boxes.
 */
#include "core/lists/box_list.h"

#include <cmath>

#include "core/flags/flag_constants.h"
#include "core/lists/item_list.h"
#include "core/lists/slot_list.h"

namespace hw {

namespace {

constexpr SlotList kBoxes[kBoxCount] = {
    {FLAG_STATIC::BOX, kBoxSize, "item"},
    {FLAG_STATIC::BOX + kBoxSize, kBoxSize, "item"},
};

// The cast has no check of its own, so callers must test the number with Box_IsBoxSlotValid first.
const SlotList& box_list(double box) { return kBoxes[static_cast<int>(box)]; }

}  // namespace

// Fractions such as 0.5 fail the floor test, and NaN fails the comparisons.
bool Box_IsBoxSlotValid(double box) { return box >= 0 && box < kBoxCount && box == std::floor(box); }
bool Box_IsSlotValid(double position) { return kBoxes[0].is_position(position); }

rt::Value Box_Get(const Game& game, double box, double position) {
  return Box_IsBoxSlotValid(box) ? box_list(box).get(game, position) : rt::Value(-1.0);
}

bool Box_Set(Game& game, double box, double position, const rt::Value& cls) {
  if (!Box_IsBoxSlotValid(box) || !Box_IsSlotValid(position) || !(Item_IsValid(game, cls) || is_empty_marker(cls)))
    return false;
  box_list(box).store(game, static_cast<int>(position), cls);
  return Box_Update(game);
}

bool Box_Update(Game& game) {
  for (const SlotList& box : kBoxes) box.compact(game);
  return true;
}

int Box_GetNumber(const Game& game, double box) { return Box_IsBoxSlotValid(box) ? box_list(box).count(game) : 0; }

bool Box_Add(Game& game, double box, const rt::Value& cls) {
  if (!Box_IsBoxSlotValid(box) || !Item_IsValid(game, cls)) return false;
  // The count serves as the next free position: with 3 items the new one goes to position 3, and a
  // count of 10 means full.
  int n = Box_GetNumber(game, box);
  return n < kBoxSize && Box_Set(game, box, n, cls);
}

bool Box_Remove(Game& game, double box, double position) {
  if (!Box_IsBoxSlotValid(box) || !Box_IsSlotValid(position) || !Item_IsValid(game, Box_Get(game, box, position)))
    return false;
  return Box_Set(game, box, position, -1.0);
}

}  // namespace hw
