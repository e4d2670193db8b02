/*
 * Keeps class entries packed at the front of a run of static flags. Changes go through `set`,
 * which stores one value and then compacts, so the entry count is also the first free position.
 * Nothing is cached: each call reads the flags again.
 */
#include "core/lists/slot_list.h"

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/lists/class_kind.h"

namespace hw {

// The floor test refuses fractions such as 2.5, and NaN fails the comparisons.
bool SlotList::is_position(double position) const {
  return position >= 0 && position < size && position == std::floor(position);
}

bool SlotList::holds_kind(const Game& game, const rt::Value& value) const {
  return is_class_of_kind(game, value, kind);
}

rt::Value SlotList::get(const Game& game, double position) const {
  if (!is_position(position)) return -1.0;
  return Flag_Get(game, FLAG_TYPE::STATIC, first_slot + static_cast<int>(position));
}

int SlotList::count(const Game& game) const {
  int n = 0;
  for (int p = 0; p < size; ++p)
    if (holds_kind(game, get(game, p))) ++n;
  return n;
}

void SlotList::store(Game& game, int position, const rt::Value& value) const {
  Flag_Set(game, FLAG_TYPE::STATIC, first_slot + position, value);
}

bool SlotList::set(Game& game, double position, const rt::Value& value) const {
  if (!is_position(position) || !(holds_kind(game, value) || is_empty_marker(value))) return false;
  store(game, static_cast<int>(position), value);
  compact(game);
  return true;
}

void SlotList::compact(Game& game) const {
  int write = 0;
  for (int p = 0; p < size; ++p) {
    rt::Value entry = get(game, p);
    if (!holds_kind(game, entry)) continue;
    // Cleared before the write, because `write` may equal `p`. With A, -1, B, the entry B leaves
    // position 2 and lands in position 1.
    store(game, p, -1.0);
    store(game, write++, entry);
  }
}

bool SlotList::add(Game& game, const rt::Value& value) const {
  int n = count(game);
  if (n >= size) return false;
  set(game, n, value);
  return true;
}

bool SlotList::remove(Game& game, double position) const {
  if (!is_position(position) || !holds_kind(game, get(game, position))) return false;
  return set(game, position, -1.0);
}

}  // namespace hw
