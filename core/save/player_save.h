#pragma once
// Whole save slots: the static, info and dynamic flag files and the INI mirror, and the battle
// checkpoint in slot 10.
namespace hw {

class Game;

// Makes the slot current, copies name, LV, time and room into the info table and writes the
// slot's static file, its INI mirror and its info file together. False when any file could not be
// written; the slot's files are then all as they were.
bool Player_Save(Game& game, int slot);
// Makes the slot current and loads it: the static file, then the mirror over it, then the
// dynamic and info files. False when the slot has neither its INI file nor its static file;
// the mirror's defaults then still fill absent slots and clear the medals.
bool Player_Load(Game& game, int slot);

// The checkpoint leaves the current slot as it was.
bool Save_WriteCheckpoint(Game& game);
bool Save_LoadCheckpoint(Game& game);
void Save_DeleteCheckpoint(Game& game);

}  // namespace hw
