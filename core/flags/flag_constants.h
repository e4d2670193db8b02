#pragma once
// The flag types and the named slots of each type.
namespace hw {

namespace FLAG_TYPE {
inline constexpr int STATIC = 0;    // the player's state in the current save slot
inline constexpr int DYNAMIC = 1;   // per-slot state without named slots; loaded, never saved
inline constexpr int TEMP = 2;      // handed between rooms during one run; never in a file
inline constexpr int INFO = 3;      // the save slot's summary
inline constexpr int SETTINGS = 4;
inline constexpr int DEMO = 5;      // the last demo recording; in memory only
}  // namespace FLAG_TYPE

namespace FLAG_STATIC {
inline constexpr int NAME = 0;
inline constexpr int LV = 1;
inline constexpr int HP_MAX = 2;
inline constexpr int HP = 3;
inline constexpr int ATK = 4;
inline constexpr int ATK_ITEM = 5;
inline constexpr int DEF = 6;
inline constexpr int DEF_ITEM = 7;
inline constexpr int SPD = 8;
inline constexpr int SPD_ITEM = 9;
inline constexpr int INV = 10;
inline constexpr int INV_ITEM = 11;
inline constexpr int EXP = 12;
inline constexpr int GOLD = 13;
inline constexpr int ITEM = 14;  // + 0 to 7
inline constexpr int WEAPON = 22;
inline constexpr int ARMOR = 23;
inline constexpr int PHONE = 24;  // + 0 to 7
inline constexpr int BATTLE_MENU_FIGHT_OBJ = 32;
inline constexpr int PLOT = 33;
inline constexpr int KILLS = 35;
inline constexpr int ROOM = 36;
inline constexpr int TIME = 37;  // play time in 61-frame ticks
inline constexpr int BOX = 38;   // + 10 * box + position
inline constexpr int SHOP_HOST = 58;
inline constexpr int KR = 59;
}  // namespace FLAG_STATIC

namespace FLAG_TEMP {
inline constexpr int SAVE_SLOT = 1;
inline constexpr int ENCOUNTER = 2;
inline constexpr int BATTLE_ROOM = 3;
inline constexpr int GAMEOVER_X = 4;
inline constexpr int GAMEOVER_Y = 5;
inline constexpr int WARP_LANDMARK = 6;
inline constexpr int WARP_DIR = 7;
inline constexpr int TYPER_CHOICE = 8;
inline constexpr int FRAME_SKIP = 9;
inline constexpr int SHOP = 10;
inline constexpr int SHOP_ROOM = 11;
}  // namespace FLAG_TEMP

namespace FLAG_INFO {
inline constexpr int NAME = 0;
inline constexpr int LV = 1;
inline constexpr int TIME = 2;
inline constexpr int ROOM = 3;
}  // namespace FLAG_INFO

namespace FLAG_SETTINGS {
inline constexpr int LANGUAGE = 0;
inline constexpr int WINDOW_SIZE = 4;
inline constexpr int FULLSCREEN = 5;
inline constexpr int VOLUME = 6;
inline constexpr int BORDER = 7;
inline constexpr int MODE = 8;
}  // namespace FLAG_SETTINGS

namespace FLAG_DEMO {
inline constexpr int DATA = 0;
}  // namespace FLAG_DEMO

// Save slots 0 to 9 are the player's; 10 is the battle checkpoint.
inline constexpr int kPlayerSlotCount = 10;
inline constexpr int kCheckpointSlot = 10;

}  // namespace hw
