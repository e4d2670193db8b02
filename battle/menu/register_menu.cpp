/*
 * Adds the menu's classes to the game's class registry by name; the buttons and the FIGHT objects
 * do so through functions of their own.
 */
#include "battle/menu/register_menu.h"

#include "battle/menu/battle_button.h"
#include "battle/menu/menu_fight.h"
#include "battle/menu/menu_hp_bar.h"
#include "battle/menu/menu_scrollbar.h"
#include "core/game.h"

namespace hw {

void register_menu(Game& game) {
  register_buttons(game);
  register_menu_fight(game);
  game.classes().add<battle_menu_fight_hp_bar, rt::Instance>("battle_menu_fight_hp_bar");
  game.classes().add<battle_menu_item_scrollbar, rt::Instance>("battle_menu_item_scrollbar");
  // The item scrollbar is named as parent, matching the C++ inheritance.
  game.classes().add<battle_menu_action_scrollbar, battle_menu_item_scrollbar>("battle_menu_action_scrollbar");
}

}  // namespace hw
