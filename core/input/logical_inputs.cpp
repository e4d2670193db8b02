/*
 * Turns key, pad and mouse readings into one state code per logical input. A query passes from an
 * Input_* function to the game's LogicalInputs, which looks for a forced state first and otherwise
 * reads the devices through the input's bindings. Only bindings and forced states are stored
 * between queries.
 */
#include "core/input/logical_inputs.h"

#include "core/game.h"

namespace hw {
namespace {

// Within one binding the later test wins: released over pressed over held.
int device_state(bool held, bool pressed, bool released) {
  // A button that reports both pressed and released counts as released, so Input_IsPressed misses
  // such a tap.
  if (released) return INPUT_STATE::RELEASED;
  if (pressed) return INPUT_STATE::PRESSED;
  return held ? INPUT_STATE::HELD : INPUT_STATE::NONE;
}

int binding_state(const rt::Input& devices, const LogicalInputs::Binding& b) {
  switch (b.type) {
    case INPUT_TYPE::KEYBOARD:
      return device_state(devices.key_held(b.button), devices.key_pressed(b.button), devices.key_released(b.button));
    case INPUT_TYPE::GAMEPAD: {
      const rt::Gamepads& pads = devices.pads();
      return device_state(pads.held(b.device, b.button), pads.pressed(b.device, b.button),
                                pads.released(b.device, b.button));
    }
    case INPUT_TYPE::MOUSE: {
      // Checked before the cast because `bind` accepts any button number; such a binding is stored
      // but stays inactive.
      if (b.button < 1 || b.button > 3) return INPUT_STATE::NONE;
      auto button = static_cast<rt::MouseButton>(b.button);
      return device_state(devices.mouse_held(button), devices.mouse_pressed(button),
                                devices.mouse_released(button));
    }
    default: return INPUT_STATE::NONE;
  }
}

}  // namespace

void LogicalInputs::clear() {
  bindings_.clear();
  overrides_.clear();
}

bool LogicalInputs::bind(int input, int type, int device, int button) {
  // The range test relies on the type codes being consecutive, 0 to 2.
  if (type < INPUT_TYPE::KEYBOARD || type > INPUT_TYPE::MOUSE) return false;
  bindings_[input].push_back({type, device, button});
  return true;
}

// Drops all bindings of the input at once, but a forced state on it stays in effect.
bool LogicalInputs::unbind(int input) { return bindings_.erase(input) > 0; }

int LogicalInputs::state(const rt::Input& devices, int input) const {
  // A forced state wins even without bindings, and forcing NONE mutes the input.
  if (auto forced = overrides_.find(input); forced != overrides_.end()) return forced->second;
  auto list = bindings_.find(input);
  if (list == bindings_.end()) return INPUT_STATE::NONE;
  // Idle bindings do not overwrite the result: with Enter held and Z idle it stays HELD, but if Z
  // is released in that frame it becomes RELEASED.
  int result = INPUT_STATE::NONE;
  for (const Binding& b : list->second)
    if (int s = binding_state(devices, b); s != INPUT_STATE::NONE) result = s;
  return result;
}

bool Input_Init(Game& game) {
  game.logical_inputs.clear();
  return true;
}

bool Input_Bind(Game& game, int input, int type, int device, int button) {
  return game.logical_inputs.bind(input, type, device, button);
}

bool Input_Unbind(Game& game, int input) { return game.logical_inputs.unbind(input); }

int Input_GetState(Game& game, int input) { return game.logical_inputs.state(game.input(), input); }

// PRESSED must count too, since a state is a single code and a fresh press does not report HELD.
bool Input_IsHeld(Game& game, int input) {
  int s = Input_GetState(game, input);
  return s == INPUT_STATE::HELD || s == INPUT_STATE::PRESSED;
}

bool Input_IsPressed(Game& game, int input) { return Input_GetState(game, input) == INPUT_STATE::PRESSED; }

bool Input_IsReleased(Game& game, int input) { return Input_GetState(game, input) == INPUT_STATE::RELEASED; }

bool Input_SetStateOverride(Game& game, int input, int state) {
  game.logical_inputs.set_override(input, state);
  return true;
}

bool Input_RemoveStateOverride(Game& game, int input) { return game.logical_inputs.remove_override(input); }

bool Input_Uninit(Game& game) {
  game.logical_inputs.clear();
  return true;
}

}  // namespace hw
