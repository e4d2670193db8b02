// The right-hand pages of the menu, made when their page is entered and gone on any other page.
#include <string>

#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "core/util/language.h"
#include "overworld/menus/menu_screen.h"
#include "overworld/menus/menu_statistics.h"
#include "overworld/menus/ui_menu.h"

namespace hw {

namespace {

// The markup is only read (and its names only looked up) when the typer is missing.
template <class Markup>
void make_if_absent(Game& g, rt::InstanceId& typer, double x, double y, Markup&& markup) {
  // A typer that still exists is left as it is, so calling a rebuild again neither restarts its
  // text nor picks up a changed list; the text is read afresh only after the typer has been
  // destroyed.
  if (!g.exists(typer)) typer = make_menu_typer(g, x, y, markup());
}

}  // namespace

// ITEMS and OPERATIONS share these four typers, so going back and forth between the two keeps the
// list and its labels standing.
void ui_menu::rebuild_items(Game& g) {
  if (_menu != MENU_PAGE::ITEMS && _menu != MENU_PAGE::OPERATIONS) {
    // The loop runs over pointers so that destroy_menu_typer is given the member itself and not a
    // copy of its id.
    for (rt::InstanceId* typer : {&_inst_item, &_inst_item_use, &_inst_item_info, &_inst_item_drop})
      destroy_menu_typer(g, *typer);
    return;
  }
  const bool chinese = IsChs(g);
  make_if_absent(g, _inst_item, 232, 80, [&] {
    return _prefix + name_lines(Item_GetNumber(g), [&](int slot) { return Item_GetName(g, Item_Get(g, slot)); });
  });
  // The inner lambda captures by value because it runs after `label` has returned, when a
  // reference to the two text parameters would dangle.
  auto label = [&](const char* english, const char* chinese_text) {
    return [=, this] { return _prefix + (chinese ? chinese_text : english); };
  };
  // Each label starts 15 px right of its heart in draw_right_page: 232, 328 and 442 against 217,
  // 313 and 427. Move them together.
  make_if_absent(g, _inst_item_use, 232, 360, label("{font 1}USE", "{font 0}使用"));
  make_if_absent(g, _inst_item_info, 328, 360, label("{font 1}INFO", "{font 0}说明"));
  make_if_absent(g, _inst_item_drop, 442, 360, label("{font 1}DROP", "{font 0}丢弃"));
}

void ui_menu::rebuild_statistics(Game& g) {
  if (_menu != MENU_PAGE::STATISTICS) {
    destroy_menu_typer(g, _inst_stat_0);
    destroy_menu_typer(g, _inst_stat_1);
    return;
  }
  // The two columns are checked one by one, so a column that is gone is made again without
  // touching the other.
  if (!g.exists(_inst_stat_0)) _inst_stat_0 = make_statistics_left(g, _prefix);
  if (!g.exists(_inst_stat_1)) _inst_stat_1 = make_statistics_right(g, _prefix);
}

void ui_menu::rebuild_phone(Game& g) {
  if (_menu != MENU_PAGE::PHONE) return destroy_menu_typer(g, _inst_phone);
  make_if_absent(g, _inst_phone, 232, 80, [&] {
    return _prefix + name_lines(Phone_GetNumber(g), [&](int slot) { return Phone_GetName(g, Phone_Get(g, slot)); });
  });
}

}  // namespace hw
