#pragma once
// What the save screens show of a save slot: name, level, play time and room, read from the info
// flags, and whether the slot can be continued.
#include <optional>
#include <string>

#include "runtime/value.h"

namespace hw {

class Game;

struct SaveSummary {
  // The stored name, absent when the slot has none. It comes from a file: escape it before it is
  // joined into markup.
  std::optional<std::string> name;
  std::string level;  // "LV 3"
  std::string time;   // "2:05"
  std::string room;   // the room's display name, typer markup
};

// Empties the info table, then loads the current slot's info file into it, so a slot without one
// shows as empty rather than as whatever slot was read last. False when there was no file.
bool Save_LoadInfo(Game& game);
// The summary of the info table in memory. A table without a room shows the room `room_default`
// stands for (see Player_GetRoomName).
SaveSummary Save_GetSummary(const Game& game, const rt::Value& room_default);
// Whole seconds as minutes, a colon and two-digit seconds; minutes are not limited.
std::string Save_FormatTime(double seconds);
// Continue works only where all of the slot is: its INI mirror, its flag folder and its info file.
bool Save_CanContinue(const Game& game, int slot);

}  // namespace hw
