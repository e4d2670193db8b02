#pragma once
// A bare headless game with the new-game flags for the item operations: the bag, the player's
// statistics, the dialog queue and box, the sounds played, and a probe battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/player/player_stats.h"
#include "runtime/backend/headless.h"
#include "support/pending_heals.h"
#include "text/dialog_queue.h"
#include "text/ui_dialog.h"

namespace test {

// Stands in for the battle controller while none is registered: its existence is what makes a
// battle, and it carries the battle's bonus fields by name.
struct BattleProbe : rt::Instance {};

struct ItemRig {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};

  explicit ItemRig(double language = 0) {
    hw::Flag_Init(game);
    game.global.language = language;
  }

  double cls(const std::string& name) const { return game.classes().find(name); }
  std::string name_of(double id) const { return id < 0 ? "-" : game.classes().name_of(static_cast<rt::ClassId>(id)); }

  void bag(const std::vector<std::string>& names) {
    for (int i = 0; i < hw::kBagSize; ++i)
      hw::Flag_Set(game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ITEM + i,
                   i < static_cast<int>(names.size()) ? cls(names[i]) : -1.0);
  }
  std::vector<std::string> bag_now() const {
    std::vector<std::string> names;
    for (int i = 0; i < hw::Item_GetNumber(game); ++i) names.push_back(name_of(rt::as_number(hw::Item_Get(game, i))));
    return names;
  }
  void stats(double hp, double hp_max, double kr) {
    hw::Player_SetHp(game, hp);
    hw::Player_SetHpMax(game, hp_max);
    hw::Player_SetKR(game, kr);
  }

  bool call(const std::string& item, int event, double slot = -1) {
    return hw::Item_CallEvent(game, cls(item), event, slot);
  }
  std::vector<std::string> pages() const {
    const auto& queue = game.state<hw::DialogQueue>().pages;
    return {queue.begin(), queue.end()};
  }
  const std::vector<std::string>& sounds() const { return parts.audio->played; }
  bool box_open() const { return game.count<hw::ui_dialog>() > 0; }
  int item_instances() const { return game.count(game.classes().find("item")); }

  // A battle for the items' sake; returns the controller.
  rt::Instance& enter_battle() {
    rt::ClassId battle = game.classes().find("battle");
    if (battle == rt::kNoone) battle = game.classes().add<BattleProbe, rt::Instance>("battle");
    return *game.create(battle, 0, 0);
  }
};

}  // namespace test
