#pragma once
// The seven logical inputs (and any other code the game likes), each with an ordered list of
// bindings and an optional forced state. The state lives on the game root; the Input_*
// operations reach it through the game.
#include <map>
#include <vector>

#include "core/input/gamepad_profile.h"
#include "core/input/input_codes.h"
#include "runtime/input.h"
#include "runtime/input/pad_verbs.h"

namespace hw {

class LogicalInputs {
 public:
  struct Binding {
    int type = INPUT_TYPE::KEYBOARD;
    int device = 0;
    int button = 0;
  };

  void clear();
  bool bind(int input, int type, int device, int button);
  bool unbind(int input);
  void set_override(int input, int state) { overrides_[input] = state; }
  bool remove_override(int input) { return overrides_.erase(input) > 0; }
  // Computed afresh from the devices on every call: the last active binding in bind order decides.
  int state(const rt::Input& devices, int input) const;

  // The pad binding layer with the game's profile; the bridge and the controller screen read it.
  const rt::PadVerbs& pad_verbs() const { return pad_verbs_; }

 private:
  std::map<int, std::vector<Binding>> bindings_;
  std::map<int, int> overrides_;
  rt::PadVerbs pad_verbs_{kGamepadProfile};
};

class Game;

bool Input_Init(Game& game);
bool Input_Bind(Game& game, int input, int type, int device, int button);
bool Input_Unbind(Game& game, int input);
int Input_GetState(Game& game, int input);
bool Input_IsHeld(Game& game, int input);
bool Input_IsPressed(Game& game, int input);
bool Input_IsReleased(Game& game, int input);
bool Input_SetStateOverride(Game& game, int input, int state);
bool Input_RemoveStateOverride(Game& game, int input);
bool Input_Uninit(Game& game);

}  // namespace hw
