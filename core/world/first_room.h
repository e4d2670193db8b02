#pragma once
// The first room: it holds the world controller and nothing else, for the 30 frames before the
// world leaves for the first screen.
#include <string_view>

#include "runtime/room.h"

namespace hw {

class Game;
enum class Boot;

inline constexpr std::string_view kFirstRoom = "room_init";
inline constexpr std::string_view kLobbyRoom = "room_lobby";

rt::RoomDef first_room(Boot boot);

// The room a loaded save enters: the one stored in FLAG_STATIC::ROOM, or room_lobby when that
// is missing, names no room or names the first room.
rt::RoomId room_of_save(const Game& game);

}  // namespace hw
