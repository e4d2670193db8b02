#pragma once
// The main menu's cursor. On a first start the three items stand in a column; with saves the
// five stand in a grid: Continue and Reset, Settings and Credits, Save Options alone below.
#include "frontend/title/menu_keys.h"

namespace hw {

enum class MenuLayout { FirstStart = 0, Saves = 1 };  // `_mode`

namespace MAIN_ITEM {
inline constexpr int BEGIN = 0, FIRST_SETTINGS = 1, FIRST_CREDITS = 2;            // first start
inline constexpr int CONTINUE = 0, RESET = 1, SETTINGS = 2, CREDITS = 3, SAVE_OPTIONS = 4;  // with saves
}  // namespace MAIN_ITEM

// The item chosen after `key`; the same item where the key leads nowhere.
int move_main_choice(MenuLayout layout, int choice, MenuKey key);

}  // namespace hw
