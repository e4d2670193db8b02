#pragma once
// Display names of rooms for the save screens, in typer markup.
#include <string>

#include "runtime/value.h"

namespace hw {

class Game;

// The room's name as `FLAG_STATIC.ROOM` holds it; -1 (a slot without info) gives "--" and a
// room the table lacks "{room_name_missing}".
std::string Player_GetRoomName(const Game& game, const rt::Value& room);

}  // namespace hw
