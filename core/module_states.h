#pragma once
// One typed home for the state of the game's modules (the text layer, the battle, the fights...).
// Each module keeps its own struct and reaches it through `game.state<T>()`, so the game root
// names no type of a folder that comes after core; a state is made on first use.
#include <cstddef>
#include <memory>
#include <vector>

namespace hw {

class ModuleStates {
 public:
  template <class T>
  T& get() const {
    const std::size_t slot = slot_of<T>();
    if (slot >= states_.size()) states_.resize(slot + 1);
    if (!states_[slot]) states_[slot] = std::make_shared<T>();
    return *static_cast<T*>(states_[slot].get());
  }

 private:
  // Slots are numbered per type, once per program, so a lookup is an index, not a search.
  static std::size_t next_slot() {
    static std::size_t count = 0;
    return count++;
  }
  template <class T>
  static std::size_t slot_of() {
    static const std::size_t slot = next_slot();
    return slot;
  }

  mutable std::vector<std::shared_ptr<void>> states_;
};

}  // namespace hw
