#pragma once
// Writing the files of one save slot as one commit: after a crash at any moment the slot loads as
// the old save or the new one, never a mix.
//
// A save writes each file to a synced temporary beside it (`<file>.tmp<pid>-<n>`); then the
// commit record `flag/<slot>/commit` is renamed into place: the commit point. It names each
// file and the ending of its temporary, one per line:
//
//   static .tmp4242-7
//   mirror .tmp4242-8
//   info .tmp4242-9
//
// (`static` and `info` in the slot's flag folder, `mirror` its `file<slot>.ini`). Then the
// temporaries are renamed over the files and the record is removed, each step synced with its
// folder. Whoever finds a record later finishes the renames it names (roll forward); temporaries
// with no record are removed (roll back).
#include <span>
#include <string>
#include <string_view>

namespace hw {

class Game;

struct SlotFile {
  std::string_view name;  // "static", "info" or "mirror"
  std::string data;
};

std::string slot_commit_record_path(const Game& game, int slot);

// Commits the files to the slot; run recover_slot before composing them. A write that fails (a full disk, a folder where a file belongs) leaves every file of the slot as
// it was. False, with a log line, when anything failed.
bool commit_slot_files(const Game& game, int slot, std::span<const SlotFile> files);

// Finishes a save of the slot that a crash interrupted after its commit point, and removes the
// temporaries of one interrupted before it. Loading and saving a slot start with this.
void recover_slot(const Game& game, int slot);
// The same for every slot folder, and removes every temporary of the game's own naming in the
// working directory and `flag/`. Run at start, before any file is read.
void recover_all_slots(const Game& game);

}  // namespace hw
