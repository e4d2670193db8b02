#include "core/world/first_room.h"

#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/world/world.h"

namespace hw {

rt::RoomDef first_room(Boot boot) {
  rt::RoomDef def{.name = std::string(kFirstRoom)};
  // The world is persistent: the language switch restarts this room at start-up, and re-entering
  // it must not make a second one.
  if (boot == Boot::World)
    def.creation_code = [](rt::Runtime& runtime) {
      if (runtime.count<world>() == 0) runtime.create<world>();
    };
  return def;
}

rt::RoomId room_of_save(const Game& game) {
  return room_or_lobby(game, Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::ROOM, std::string(kLobbyRoom)));
}

rt::RoomId room_or_lobby(const Game& game, const rt::Value& stored) {
  rt::RoomId room = rt::is_string(stored) ? game.room_find(rt::as_string(stored)) : -1;
  if (room < 0 || game.room_name(room) == kFirstRoom) return game.room_find(kLobbyRoom);
  return room;
}

}  // namespace hw
