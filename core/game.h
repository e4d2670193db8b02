#pragma once
// The one root of the game: the runtime with the game's classes, rooms and state.
#include <memory>
#include <vector>

#include "core/anim/anim_table.h"
#include "core/flags/flag_store.h"
#include "core/global.h"
#include "core/input/logical_inputs.h"
#include "core/module_states.h"
#include "core/music/bgm.h"
#include "runtime/runtime.h"

namespace hw {

// What the first room holds: the world controller (the game itself), or nothing, for tests that
// drive one module on a bare runtime without the world's start-up and room changes.
enum class Boot { World, Bare };

class Game : public rt::Runtime {
 public:
  explicit Game(rt::Backends backends, Boot boot = Boot::World);

  Global global;
  AnimTable anim;
  LogicalInputs logical_inputs;
  BgmSlots bgm;  // the music slots
  FlagStore flags;
  std::vector<int> demo_input_list;  // the inputs a demo records, in order (Demo_Init)

  // The state of a module of a later folder (text, battle, ...), made on first use.
  template <class T>
  T& state() const {
    return modules_.get<T>();
  }

 private:
  ModuleStates modules_;
};

// The game an instance belongs to.
inline Game& game_of(const rt::Instance& inst) { return static_cast<Game&>(inst.runtime()); }

}  // namespace hw
