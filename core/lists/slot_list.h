#pragma once
// One packed list of class entries in consecutive static flag slots: the bag, the phone and
// each storage box. A position holds an entry when its value is a class of the list's kind;
// freed positions hold -1 and entries stay packed at the front in their order.
#include <string_view>

#include "runtime/value.h"

namespace hw {

class Game;

// Only exactly -1 empties a position.
inline bool is_empty_marker(const rt::Value& v) { return rt::is_number(v) && std::get<double>(v) == -1; }

struct SlotList {
  int first_slot;
  int size;
  std::string_view kind;  // the base class of the entries: "item" or "phone"

  bool is_position(double position) const;
  bool holds_kind(const Game& game, const rt::Value& value) const;

  rt::Value get(const Game& game, double position) const;  // -1 outside the list
  int count(const Game& game) const;
  // Stores a class of the kind, or -1, and packs the list; false for anything else.
  bool set(Game& game, double position, const rt::Value& value) const;
  void compact(Game& game) const;
  // Appends when there is room; true then even when `set` refused the value.
  bool add(Game& game, const rt::Value& value) const;
  // Frees a position that holds an entry, and packs the list.
  bool remove(Game& game, double position) const;

  // The entry's own store, without packing: `set` and the boxes, which pack both boxes, use it.
  void store(Game& game, int position, const rt::Value& value) const;
};

}  // namespace hw
