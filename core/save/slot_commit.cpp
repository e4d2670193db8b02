#include "core/save/slot_commit.h"

#include <optional>
#include <vector>

#include "runtime/files/files.h"

namespace hw {

bool commit_slot_files(std::span<const SlotFile> files) {
  std::vector<std::string> temps;
  for (const SlotFile& f : files) {
    std::optional<std::string> temp = rt::files::write_temporary(f.path, f.data);
    if (!temp) {
      rt::files::log_problem("could not write " + f.path + "; the save slot keeps its old files");
      for (const std::string& t : temps) rt::files::file_delete(t);
      return false;
    }
    temps.push_back(*temp);
  }
  bool ok = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (rt::files::rename_file(temps[i], files[i].path)) continue;
    rt::files::log_problem("could not replace " + files[i].path);
    rt::files::file_delete(temps[i]);
    ok = false;
  }
  return ok;
}

}  // namespace hw
