#pragma once
// The battle menu on the probe battle: keys pressed through the logical inputs, the enemy events
// the menu sends (3 page, 4 cursor, 5 confirmed), the menu sounds, and a probe item that logs its
// operations. The dialog state waits, so a confirmed choice stays where the menu left it.
#include <initializer_list>

#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/menu_ops.h"
#include "battle_rig.h"
#include "core/lists/item_list.h"
#include "overworld/items/item.h"
#include "runtime/input/key_codes.h"

namespace test {

// Logs "item <event> <slot>" and does nothing else: none of a real item's texts or removal run.
struct ProbeItem : hw::item {
  void on_create() override {
    hw::item::on_create();
    _name = "Probe";
    _info = "Probe info";
  }
  void on_user(int n) override {
    hw::game_of(*this).state<ProbeLog>().lines.push_back("item " + std::to_string(n) + " " +
                                                         std::to_string(static_cast<int>(_item_slot)));
    hw::game_of(*this).destroy(*this);
  }
};

class MenuGame : public BattleGame {
 protected:
  void start_menu(std::array<std::string, 3> enemies = {"", "probe_enemy", ""}) {
    start_battle(enemies);
    game->classes().add<ProbeItem, hw::item>("probe_item");
    hw::Battle_SetDialogAutoEnd(*game, false);
    lines().clear();
  }
  // The menu's enemy events since the log was last cleared: "3", "4" and "5" only.
  std::vector<std::string> menu_events() {
    std::vector<std::string> out;
    for (const std::string& line : lines()) {
      const std::string event = line.substr(line.find(' ') + 1);
      if (line.starts_with("enemy") && (event == "3" || event == "4" || event == "5")) out.push_back(event);
    }
    return out;
  }
  bool sound_playing(std::string_view name) {
    return game->audio().is_sound_playing(game->audio().find_sound(name));
  }
  void fill_bag(int n) {
    while (hw::Item_GetNumber(*game) > 0) hw::Item_Remove(*game, 0);
    for (int i = 0; i < n; ++i) hw::Item_Add(*game, static_cast<double>(game->classes().find("probe_item")));
  }
  int page() { return hw::Battle_GetMenu(*game); }
  static constexpr int kConfirm = rt::key::Z, kCancel = rt::key::X;
  static constexpr int kUp = rt::key::Up, kDown = rt::key::Down, kLeft = rt::key::Left, kRight = rt::key::Right;
};

}  // namespace test
