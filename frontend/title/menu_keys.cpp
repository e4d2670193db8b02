/*
 * Maps the menu's keys to logical inputs and reports at most one a frame. When several go down
 * together, the earliest in the caller's order wins and the rest are dropped.
 */
#include "frontend/title/menu_keys.h"

#include "core/game.h"
#include "core/input/logical_inputs.h"

namespace hw {

namespace {

int input_of(MenuKey key) {
  switch (key) {
    case MenuKey::Right: return INPUT::RIGHT;
    case MenuKey::Left: return INPUT::LEFT;
    case MenuKey::Up: return INPUT::UP;
    case MenuKey::Down: return INPUT::DOWN;
    case MenuKey::Confirm: return INPUT::CONFIRM;
    case MenuKey::Cancel: return INPUT::CANCEL;
  }
  // Reached only by a value outside the enumerators.
  return INPUT::CONFIRM;
}

}  // namespace

std::optional<MenuKey> pressed_key(Game& game, std::span<const MenuKey> order) {
  for (MenuKey key : order)
    if (Input_IsPressed(game, input_of(key))) return key;
  return std::nullopt;
}

}  // namespace hw
