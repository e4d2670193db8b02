#pragma once
// Save slots as sets of files, for the title menu, the game-over screen and the save options.
namespace hw {

class Game;

// Both `file<slot>.ini` and the folder `flag/<slot>` exist.
bool Save_SlotExists(const Game& game, int slot);
// Neither exists: a target that needs no confirmation.
bool Save_SlotIsFree(const Game& game, int slot);
// Recreates the target's flag folder and copies the INI file and the info and static files
// (not the dynamic file). False when the source has neither its INI file nor its flag folder,
// or a copy failed; a half-present source copies what it has.
bool Save_CopySlot(const Game& game, int from, int to);
// Copies, then deletes the source and makes the target current. False when the copy failed
// (nothing else then changes) or the source stayed behind.
bool Save_MoveSlot(Game& game, int from, int to);
// Deletes the slot's INI file and its flag folder with its contents; false when either remains.
bool Save_DeleteSlot(const Game& game, int slot);

}  // namespace hw
