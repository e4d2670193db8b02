#pragma once
// The bag of eight items, the equipped weapon and armor, and item class data and operations.
#include <string>

#include "runtime/value.h"

namespace hw {

class Game;

namespace ITEM_EVENT {
inline constexpr int USE = 0;
inline constexpr int INFO = 1;
inline constexpr int DROP = 2;
}  // namespace ITEM_EVENT

inline constexpr int kBagSize = 8;

bool Item_IsValid(const Game& game, const rt::Value& cls);
bool Item_IsSlotValid(double position);

rt::Value Item_Get(const Game& game, double position);  // -1 outside 0 to 7
bool Item_Set(Game& game, double position, const rt::Value& cls);
bool Item_Update(Game& game);
int Item_GetNumber(const Game& game);
bool Item_Add(Game& game, const rt::Value& cls);
bool Item_Remove(Game& game, double position);

rt::Value Item_GetWeapon(const Game& game);
rt::Value Item_GetArmor(const Game& game);
bool Item_SetWeapon(Game& game, const rt::Value& cls);
bool Item_SetArmor(Game& game, const rt::Value& cls);

// Read from a short-lived instance; "" when the class is no item.
std::string Item_GetName(Game& game, const rt::Value& cls);
std::string Item_GetInfo(Game& game, const rt::Value& cls);
rt::Value Item_GetSellGold(Game& game, const rt::Value& cls);
// Runs use, info or drop on a new instance with `_item_slot` set; false for a class that is no
// item or a position that is neither 0 to 7 nor -1.
bool Item_CallEvent(Game& game, const rt::Value& cls, int event, double position = -1);

// Typer markup for item texts.
std::string Item_GetTextHeal(const rt::Value& heal, bool line = true);
std::string Item_GetTextEat(const std::string& name);
std::string Item_GetTextEquip(const std::string& name);

}  // namespace hw
