/*
 * Runs the overworld menu from its opening to its close. on_create holds the player and makes the
 * name and command typers; on_step then hands each frame to the method of the page in _menu. Page
 * changes made through set_page also rebuild the items, statistics and phone parts, so what is
 * shown follows _menu. An open dialog overrides every page: the menu turns to CLOSING and destroys
 * itself once the dialog is gone, and on_destroy then frees the player.
 */
#include "overworld/menus/ui_menu.h"

#include <array>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "overworld/menus/menu_screen.h"
#include "text/dialog_surroundings.h"
#include "text/markup_escape.h"
#include "text/ui_dialog.h"

namespace hw {

namespace {

// The typers the menu owns, by member pointer, so on_destroy can clear them in one loop; a typer
// field left out would stay on screen after the menu.
constexpr std::array kTypers = {&ui_menu::_inst_name,     &ui_menu::_inst_menu,      &ui_menu::_inst_item,
                                &ui_menu::_inst_item_use, &ui_menu::_inst_item_info, &ui_menu::_inst_item_drop,
                                &ui_menu::_inst_stat_0,   &ui_menu::_inst_stat_1,    &ui_menu::_inst_phone};

bool player_low_in_view(Game& game) {
  rt::Instance* player = find_player(game);
  // Without a player the answer is false. Otherwise the distance from the top of the view counts,
  // not the room position: a player at y 400 in a view that starts at 240 is 160 down, and that is
  // compared with the limit plus the sprite's height.
  return player && player->y - dialog_view(game).y > kPlayerLowInMenu + player_sprite_height(game, *player);
}

}  // namespace

Game& ui_menu::game() const { return game_of(*this); }

void ui_menu::on_create() {
  Game& g = game();
  depth = kMenuScreenDepth;
  // Decided once, before the name typer is placed with it, so the layout does not jump while the
  // menu is open.
  _top = player_low_in_view(g);
  _prefix = kMenuFontPrefix;
  // Has to be set before command_text runs below, which appends it as the third command.
  _phone = IsChs(g) ? "{font 0}电话" : "CELL";
  set_player_lock(g, "_moveable_menu", false);
  const std::string name = rt::to_display_string(Flag_Get(g, FLAG_TYPE::STATIC, FLAG_STATIC::NAME));
  // The name comes from the save and not from the game's texts, so it is escaped to keep its
  // characters from acting as markup.
  _inst_name = make_menu_typer(g, 46, _top ? 60 + kNamePanelDrop : 60, _prefix + escape_markup(name));
  _inst_menu = make_menu_typer(g, 84, 188, _prefix + command_text(g));
  play_sound(g, "snd_menu_switch");
}

std::string ui_menu::command_text(Game& g) const {
  const bool chinese = IsChs(g);
  const bool empty_bag = Item_GetNumber(g) == 0;
  std::string text = "{space_y 2}";
  // An empty bag greys ITEM alone; the colour is set back to white before STAT.
  if (empty_bag) text += "{color_text `gray`}";
  text += chinese ? "{font 0}物品" : "{font 1}ITEM";
  if (empty_bag) text += "{color_text `white`}";
  text += "&";
  text += chinese ? "{font 0}统计" : "{font 1}STAT";
  // The line appears only with at least one contact. The text is made once in on_create, so a
  // contact or item gained later does not change it.
  if (Phone_GetNumber(g) > 0) text += "&" + _phone;
  return text;
}

void ui_menu::on_step() {
  Game& g = game();
  const bool dialog_open = g.count<ui_dialog>() > 0;
  // The CLOSING test makes this happen once per dialog rather than rebuilding in each frame the
  // dialog stays open.
  if (dialog_open && _menu != MENU_PAGE::CLOSING) set_page(MENU_PAGE::CLOSING);
  switch (_menu) {
    case MENU_PAGE::CLOSING:
      // The menu outlives the dialog on purpose of the lock: the player stays held until the last
      // page is closed.
      if (!dialog_open) g.destroy(*this);
      return;
    case MENU_PAGE::MAIN: return step_main(g);
    case MENU_PAGE::ITEMS: return step_items(g);
    case MENU_PAGE::OPERATIONS: return step_operations(g);
    case MENU_PAGE::STATISTICS: return step_statistics(g);
    case MENU_PAGE::PHONE: return step_phone(g);
    default: return;
  }
}

void ui_menu::set_page(int page) {
  _menu = page;
  // _menu must be set before this, as the rebuild is for the new page.
  rebuild();
}

void ui_menu::on_user(int n) {
  // Event 0 refreshes the current page without changing it.
  if (n == 0) rebuild();
}

void ui_menu::rebuild() {
  Game& g = game();
  rebuild_items(g);
  rebuild_statistics(g);
  rebuild_phone(g);
}

void ui_menu::on_destroy() {
  Game& g = game();
  // Some pages may never have been opened; their ids are still kNoone, and destroy_menu_typer
  // copes with an id that finds nothing.
  for (rt::InstanceId ui_menu::*typer : kTypers) destroy_menu_typer(g, this->*typer);
  set_player_lock(g, "_moveable_menu", true);
}

rt::FieldRef ui_menu::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_top", &_top},
                                             {"_menu", &_menu},
                                             {"_choice", &_choice},
                                             {"_choice_item", &_choice_item},
                                             {"_choice_item_operate", &_choice_item_operate},
                                             {"_choice_phone", &_choice_phone},
                                             {"_prefix", &_prefix},
                                             {"_inst_name", &_inst_name},
                                             {"_inst_menu", &_inst_menu},
                                             {"_inst_item", &_inst_item},
                                             {"_inst_item_use", &_inst_item_use},
                                             {"_inst_item_info", &_inst_item_info},
                                             {"_inst_item_drop", &_inst_item_drop},
                                             {"_inst_stat_0", &_inst_stat_0},
                                             {"_inst_stat_1", &_inst_stat_1},
                                             {"_inst_phone", &_inst_phone},
                                             {"_phone", &_phone},
                                         });
  // A name not listed above is passed on to the base class, so the instance's common fields stay
  // reachable by name.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
