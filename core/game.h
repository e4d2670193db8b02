#pragma once
// The one root of the game: the runtime with the game's classes, rooms and state.
#include <memory>

#include "core/flags/flag_store.h"
#include "core/global.h"
#include "runtime/runtime.h"

namespace hw {

class Game : public rt::Runtime {
 public:
  explicit Game(rt::Backends backends);

  Global global;
  FlagStore flags;
};

// The game an instance belongs to.
inline Game& game_of(const rt::Instance& inst) { return static_cast<Game&>(inst.runtime()); }

}  // namespace hw
