#pragma once
// The flag store: a table per flag type, from slot number to a number or a string. It lives on
// the game root (`game.flags`); these operations are its whole interface.
#include <map>
#include <string>

#include "core/flags/flag_constants.h"
#include "core/flags/flag_file.h"
#include "runtime/value.h"

namespace hw {

class Game;

struct FlagStore {
  // A type has a table from its first write on; an absent table differs from an empty one.
  std::map<int, FlagTable> tables;
};

// Creates the empty store and writes the new-game values.
void Flag_Init(Game& game);
bool Flag_Uninit(Game& game);
// Writes the new-game values; slots it does not name keep what they hold.
void Flag_Custom(Game& game);

// The stored value; `fallback` when the type has no table or the table lacks the slot.
rt::Value Flag_Get(const Game& game, int type, int slot, const rt::Value& fallback = 0.0);
double Flag_GetNumber(const Game& game, int type, int slot, double fallback = 0);
bool Flag_Has(const Game& game, int type, int slot);
bool Flag_Set(Game& game, int type, int slot, const rt::Value& value);
// Empties the type's table; false, creating nothing, when the type has no table.
bool Flag_Clear(Game& game, int type);

// The whole table as one line (creating an empty table when there is none), and back. A line
// that holds no table changes nothing and gives false.
std::string Flag_GetRaw(Game& game, int type);
bool Flag_SetRaw(Game& game, int type, std::string_view text);

// `flag/<slot>/static|dynamic|info`, `flag/settings` or `flag/demo/<slot>` under the working
// directory; "" for the temporary type and for any number that is no flag type.
std::string Flag_GetSavePath(const Game& game, int type);
std::string Flag_GetSavePath(const Game& game, int type, int slot);
// Writes the table (creating the file's folders); false when the type has no file or the write failed.
bool Flag_Save(Game& game, int type, const std::string& path = "");
// Reads the table from its file; false, changing nothing, when the file is missing or damaged. A
// file that is damaged, even in some entries only, is logged and kept aside once as
// `<path>.damaged` before a later save replaces it.
bool Flag_Load(Game& game, int type, const std::string& path = "");

int Flag_GetSaveSlot(const Game& game);
bool Flag_SetSaveSlot(Game& game, int slot);

}  // namespace hw
