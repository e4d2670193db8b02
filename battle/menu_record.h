#pragma once
// The menu's part of the battle record: the page and the choices that survive it.
#include <string>

namespace hw {

struct MenuRecord {
  int page = -1;          // _menu
  int choice_button = 0;  // 0 FIGHT, 1 ACT, 2 ITEM, 3 MERCY
  int choice_enemy = 0;   // a row of the target list
  int choice_action = 0;
  bool mercy_flee_enabled = true;
  std::string dialog;  // the flavour text of page 0
};

}  // namespace hw
