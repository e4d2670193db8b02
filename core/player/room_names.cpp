/*
 * Finds a room's display name by a linear search of a small constant table, in the language set in
 * the game's globals. Special cases return fixed text, so the caller gets a non-empty string for
 * any value.
 */
#include "core/player/room_names.h"

#include <array>
#include <string_view>

#include "core/game.h"

namespace hw {

namespace {

// Views into string literals, which live as long as the program, so the table owns no memory.
struct RoomName {
  std::string_view room;
  std::string_view english;
  std::string_view chinese;
};

constexpr std::array kRoomNames = {
    RoomName{"room_lobby", "Lobby", "{font 0}大厅"},
    RoomName{"room_logo", "Logo", "{font 0}标题画面"},
    RoomName{"room_battle", "Battle Room", "{font 0}战斗房间"},
    RoomName{"room_menu", "Menu", "{font 0}菜单"},
    RoomName{"room_warning", "Epilepsy Warning", "{font 0}光敏性癫痫警告"},
    RoomName{"room_gameover", "Game Over Room", "Game Over{font 0}房间"},
    RoomName{"room_shop", "Shop Room", "{font 0}商店房间"},
    RoomName{"room_empty", "Empty Room", "{font 0}空房间"},
    RoomName{"room_games", "Select Games", "选择游戏"},
    RoomName{"room_settings", "Settings", "设置"},
    RoomName{"room_credits", "Credits", "制作名单"},
};

}  // namespace

std::string Player_GetRoomName(const Game& game, const rt::Value& room) {
  if (rt::is_number(room) && std::get<double>(room) == -1) return "--";
  if (const std::string* name = std::get_if<std::string>(&room)) {
    for (const RoomName& r : kRoomNames) {
      // Language 1 selects Chinese; every other value falls back to English.
      if (r.room == *name) return std::string(game.global.language == 1 ? r.chinese : r.english);
    }
  }
  // Reached by unknown names and also by any number other than -1.
  return "{room_name_missing}";
}

}  // namespace hw
