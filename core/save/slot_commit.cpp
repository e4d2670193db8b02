#include "core/save/slot_commit.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

namespace files = rt::files;

std::string slot_folder(const Game& game, int slot) { return files::folder_of(Flag_GetSavePath(game, FLAG_TYPE::STATIC, slot)); }

std::optional<std::string> slot_file_path(const Game& game, int slot, std::string_view name) {
  if (name == "static") return Flag_GetSavePath(game, FLAG_TYPE::STATIC, slot);
  if (name == "info") return Flag_GetSavePath(game, FLAG_TYPE::INFO, slot);
  if (name == "mirror") return ini_GetPath(slot);
  return std::nullopt;
}

struct Staged {
  std::string path;
  std::string ending;  // what the temporary's name adds to the path
};

// The record's entries, or nothing when it is damaged: a line that names no file of the slot or
// no temporary of our naming is never acted on.
std::optional<std::vector<Staged>> read_record(const Game& game, int slot, const std::string& text) {
  std::vector<Staged> staged;
  std::istringstream lines(text);
  std::string name, ending;
  while (lines >> name >> ending) {
    std::optional<std::string> path = slot_file_path(game, slot, name);
    if (!path || !ending.starts_with(".tmp") || !files::is_temporary_name("x" + ending)) return std::nullopt;
    staged.push_back({*path, ending});
  }
  if (!lines.eof() || staged.empty()) return std::nullopt;
  return staged;
}

// Each fsync costs milliseconds on a real disk, so each folder is synced once, and the record's
// own folder not at all where writing the record syncs it anyway.
void sync_folders_of(const std::vector<Staged>& staged, const std::string& except = "") {
  std::vector<std::string> done{except};
  for (const Staged& s : staged) {
    std::string folder = files::folder_of(s.path);
    if (std::find(done.begin(), done.end(), folder) != done.end()) continue;
    files::sync_folder(folder);
    done.push_back(folder);
  }
}

// Renames every temporary still there over its file, syncs their folders, then removes the
// record; its removal needs no sync, since a record found again only repeats finished renames.
bool finish_commit(const std::vector<Staged>& staged, const std::string& record) {
  bool ok = true;
  for (const Staged& s : staged) {
    const std::string temp = s.path + s.ending;
    if (files::file_exists(temp) && !files::rename_file(temp, s.path)) {
      files::log_problem("could not replace " + s.path + "; the next load tries again");
      ok = false;
    }
  }
  sync_folders_of(staged);
  if (!ok) return false;
  files::file_delete(record);
  return true;
}

void remove_slot_temporaries(const Game& game, int slot) {
  files::remove_temporaries(slot_folder(game, slot));
  const std::string mirror = ini_GetPath(slot);
  files::remove_temporaries(files::folder_of(mirror), std::filesystem::path(mirror).filename().string());
}

void discard(const std::vector<Staged>& staged) {
  for (const Staged& s : staged) files::file_delete(s.path + s.ending);
}

}  // namespace

std::string slot_commit_record_path(const Game& game, int slot) { return slot_folder(game, slot) + "/commit"; }

void recover_slot(const Game& game, int slot) {
  const std::string record = slot_commit_record_path(game, slot);
  if (files::file_exists(record)) {
    std::optional<std::string> text = files::read_file(record);
    std::optional<std::vector<Staged>> staged = text ? read_record(game, slot, *text) : std::nullopt;
    if (staged) {
      files::log_problem("save slot " + std::to_string(slot) + ": finishing a save that was cut short");
      finish_commit(*staged, record);
    } else {
      files::log_problem(record + " is damaged; the slot keeps the files it has");
      files::file_delete(record);
    }
  }
  remove_slot_temporaries(game, slot);
}

void recover_all_slots(const Game& game) {
  const std::string flag_folder = files::folder_of(slot_folder(game, 0));
  std::error_code ec;
  for (std::filesystem::directory_iterator it(flag_folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    int slot = 0;
    auto [last, parse] = std::from_chars(name.data(), name.data() + name.size(), slot);
    if (it->is_directory(ec) && parse == std::errc() && last == name.data() + name.size()) recover_slot(game, slot);
  }
  files::remove_temporaries(flag_folder);
  files::remove_temporaries(files::folder_of(ini_GetPath(0)));
}

bool commit_slot_files(const Game& game, int slot, std::span<const SlotFile> slot_files) {
  std::vector<Staged> staged;
  std::string record_text;
  for (const SlotFile& f : slot_files) {
    const std::string path = *slot_file_path(game, slot, f.name);
    std::optional<std::string> temp = files::write_temporary(path, f.data);
    if (!temp) {
      files::log_problem("could not write " + path + "; save slot " + std::to_string(slot) + " keeps its old files");
      discard(staged);
      return false;
    }
    staged.push_back({path, temp->substr(path.size())});
    record_text += std::string(f.name) + " " + staged.back().ending + "\n";
  }
  // The temporaries must be on the disk, names and all, before the record that names them.
  const std::string record = slot_commit_record_path(game, slot);
  sync_folders_of(staged, files::folder_of(record));
  if (!files::write_file(record, record_text)) {
    files::log_problem("could not write " + record + "; save slot " + std::to_string(slot) + " keeps its old files");
    discard(staged);
    return false;
  }
  return finish_commit(staged, record);
}

}  // namespace hw
