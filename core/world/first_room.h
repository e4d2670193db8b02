#pragma once
// The first room: it holds the world controller and nothing else, for the 30 frames before the
// world leaves for the first screen.
#include <string_view>

#include "runtime/room.h"
#include "runtime/value.h"

namespace hw {

class Game;
enum class Boot;

inline constexpr std::string_view kFirstRoom = "room_init";
inline constexpr std::string_view kLobbyRoom = "room_lobby";

rt::RoomDef first_room(Boot boot);

// The room a loaded save enters: the one stored in FLAG_STATIC::ROOM, or room_lobby when that
// is missing, names no room or names the first room.
rt::RoomId room_of_save(const Game& game);
// The room a stored name gives by that same rule (the battle's return room too); -1 only when
// room_lobby itself is missing.
rt::RoomId room_or_lobby(const Game& game, const rt::Value& stored);

}  // namespace hw
