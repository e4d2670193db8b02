#pragma once
// Writing the files of one save slot together: either every file is replaced or none is.
#include <span>
#include <string>

namespace hw {

struct SlotFile {
  std::string path;
  std::string data;
};

// Writes every file to a temporary file beside it and renames them into place only once all of
// them are written, so a write that fails (a full disk, a folder where a file belongs) leaves
// every file of the slot as it was. False, with a log line, when anything failed.
bool commit_slot_files(std::span<const SlotFile> files);

}  // namespace hw
