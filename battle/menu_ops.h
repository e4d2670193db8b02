#pragma once
// The battle menu's operations: pages, the choices with their notify argument (enemy event 4;
// entering a page sends event 3), the MERCY entries and Flee, the target rows and the end of the
// menu state. Every operation gives false or a neutral value outside a battle.
#include <string>

#include "battle/menu/menu_lists.h"

namespace hw {

class Game;

namespace MENU_PAGE {
inline constexpr int NONE = -1;
inline constexpr int BUTTONS = 0;
inline constexpr int FIGHT_TARGET = 1;
inline constexpr int FIGHT_AIM = 2;
inline constexpr int FIGHT_ANIM = 3;
inline constexpr int FIGHT_DAMAGE = 4;
inline constexpr int ACT_TARGET = 5;
inline constexpr int ACT_LIST = 6;
inline constexpr int ITEM_LIST = 7;
inline constexpr int ITEM_OPERATION = 8;
inline constexpr int MERCY = 9;
}  // namespace MENU_PAGE

namespace MENU_BUTTON {
inline constexpr int FIGHT = 0;
inline constexpr int ACT = 1;
inline constexpr int ITEM = 2;
inline constexpr int MERCY = 3;
}  // namespace MENU_BUTTON

// Enters a page: clears both text boxes and shows what the page shows; no page is refused.
bool Battle_SetMenu(Game& game, int page, bool notify = true);
int Battle_GetMenu(Game& game);  // -1 outside a battle
std::string Battle_GetMenuDialog(Game& game);
bool Battle_SetMenuDialog(Game& game, const std::string& text);  // shown from the next page 0

int Battle_GetMenuChoiceButton(Game& game);
bool Battle_SetMenuChoiceButton(Game& game, int button, bool notify = true);  // 0 to 3
// A row among the live enemies; false for any other row.
bool Battle_SetMenuChoiceEnemy(Game& game, int row, bool notify = true);
int Battle_GetMenuChoiceEnemy(Game& game);
int Battle_GetMenuChoiceEnemyNum(Game& game);  // the chosen row's slot, or -1
int Battle_ConvertEnemySlotToMenuChoiceEnemy(Game& game, double slot);  // -1 unless the slot is live
int Battle_ConvertMenuChoiceEnemyToEnemySlot(Game& game, double row);   // -1 unless the row is

// Valid entries: 0 and 1 (Spare, Flee), or those below the override number while the fight's own
// entries show.
int Battle_GetMenuChoiceMercy(Game& game);
bool Battle_SetMenuChoiceMercy(Game& game, int entry, bool notify = true);
bool Battle_SetMenuChoiceMercyOverride(Game& game, bool on);
bool Battle_IsMenuChoiceMercyOverride(Game& game);
bool Battle_SetMenuChoiceMercyOverrideNumber(Game& game, int n);  // 1 to 3
int Battle_GetMenuChoiceMercyOverrideNumber(Game& game);
bool Battle_SetMenuChoiceMercyOverrideName(Game& game, int entry, const std::string& text);  // entry 0 to 2
std::string Battle_GetMenuChoiceMercyOverrideName(Game& game, int entry);
bool Battle_SetMenuMercyFleeEnabled(Game& game, bool on);
// Flee is offered only while the flag is on and the soul is the red one.
bool Battle_IsMenuMercyFleeEnabled(Game& game);
bool Battle_SetFleeable(Game& game, double value);
double Battle_IsFleeable(Game& game);
double Battle_GetMenuItemUsedLast(Game& game);  // an item class, or -1

// Carries out the confirmed choice: page -1, the item operation, the FIGHT object's finish, the
// flee roll, enemy event 5, then the flee or the next state while an enemy is left (with none the
// win check ends the battle). The soul turns upright even outside the menu state, where nothing
// else happens and the result is false.
bool Battle_EndMenu(Game& game);

}  // namespace hw
