#pragma once
// Reading and writing the INI mirror of the current save slot (layout in ini_mirror_keys.h).
#include <string>

namespace rt {
class IniFile;
}

namespace hw {

class Game;

std::string ini_GetPath(int slot);  // `file<slot>.ini` under the working directory

// Writes every mirrored key into `file<current slot>.ini`, keeping keys the game does not write;
// false when the file could not be written.
bool ini_Save(Game& game);
// The text ini_Save writes: the current file with every mirrored key set.
std::string ini_Compose(const Game& game);
// Reads every mirrored key of `file<current slot>.ini` into the static slots and the medals.
// A key that is missing or holds the wrong kind of value leaves a static slot as it is, and
// stores the fallback only when the slot is absent. A missing medal reads as not cleared. A file
// with refused keys, or that cannot be read, is kept aside once as `file<slot>.ini.damaged`.
void ini_Load(Game& game);
// The same over a file already in memory; `source` names it in log lines.
void ini_WriteTo(const Game& game, rt::IniFile& ini);
// Gives the number of keys present whose value it refused (each logged).
int ini_LoadFrom(Game& game, const rt::IniFile& ini, const std::string& source);
// Records a cleared fight: sets its medal and writes that one key into the current slot's file.
bool ini_RecordMedal(Game& game, int fight);

}  // namespace hw
