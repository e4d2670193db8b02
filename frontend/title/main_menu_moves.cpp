/*
 * Moves the main menu's cursor as a pure function of layout, item and key. The first-start column
 * steps by one and stops at both ends, while the grid looks its moves up in a table.
 */
#include "frontend/title/main_menu_moves.h"

namespace hw {

namespace {

struct GridMove {
  MenuKey key;
  int from, to;
};

constexpr GridMove kGridMoves[] = {
    {MenuKey::Left, 1, 0},
    {MenuKey::Left, 3, 2},
    {MenuKey::Left, 4, 2},
    {MenuKey::Right, 0, 1},
    {MenuKey::Right, 2, 3},
    {MenuKey::Right, 4, 3},
    {MenuKey::Down, 0, 2},
    {MenuKey::Down, 1, 3},
    {MenuKey::Down, 2, 4},
    {MenuKey::Down, 3, 4},
    {MenuKey::Up, 2, 0},
    {MenuKey::Up, 3, 1},
    {MenuKey::Up, 4, 2},
};

constexpr int kFirstStartLast = MAIN_ITEM::FIRST_CREDITS;

}  // namespace

int move_main_choice(MenuLayout layout, int choice, MenuKey key) {
  if (layout == MenuLayout::FirstStart) {
    if (key == MenuKey::Down && choice < kFirstStartLast) return choice + 1;
    if (key == MenuKey::Up && choice > 0) return choice - 1;
    return choice;
  }
  // A pair without a row keeps the choice, as Right on 1 does. Moves need not reverse: Down from 3
  // gives 4, but Up from 4 gives 2.
  for (const GridMove& m : kGridMoves)
    if (m.key == key && m.from == choice) return m.to;
  return choice;
}

}  // namespace hw
