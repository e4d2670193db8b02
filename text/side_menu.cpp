#include "text/side_menu.h"

namespace hw {
namespace {

int wrapped(int select, int count) {
  if (select > count) return 1;
  if (select < 1) return count;
  return select;
}

}  // namespace

SideMenuStep step_side_menu(SideMenu& menu, bool top, SideMenuInput input) {
  SideMenuStep result;
  int count = menu.options();
  if (count == 0) return result;
  if (menu.select >= 1 && menu.select <= count) menu.souly = side_heart_y(top, menu.select);
  menu.select = wrapped(menu.select, count);
  if (count != 1) {
    int toward_top = top ? -1 : 1;
    if (input.up) {
      menu.select += toward_top;
      ++result.moves;
    }
    if (input.down) {
      menu.select -= toward_top;
      ++result.moves;
    }
  }
  // A move in the same step may have left the selection past an end: the answer is the option
  // the wrap of the next step will show.
  if (input.confirm) result.answer = wrapped(menu.select, count) - 1;
  return result;
}

}  // namespace hw
