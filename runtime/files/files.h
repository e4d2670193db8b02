#pragma once
// Files and folders under the working directory. Every write goes to a temporary file beside
// the target, synced, and is renamed into place, and the folder is synced after the rename (and
// after a folder is made), so a crash never leaves a half-written file or loses a rename; every
// write reports whether it reached the disk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt::files {

std::string working_directory();

bool file_exists(const std::string& path);  // a regular file (or a link to one)
bool directory_exists(const std::string& path);
bool directory_create(const std::string& path);  // with every missing parent; true when it exists afterwards
bool sync_folder(const std::string& path);       // records the folder's renames and new entries on the disk
bool directory_delete(const std::string& path);  // with its contents; false when there was none or it stays
bool file_delete(const std::string& path);  // false when there was no file or it could not be removed
bool file_copy(const std::string& from, const std::string& to);

// Far above any file the game writes: a larger one is damage, refused before it is read.
inline constexpr std::uintmax_t kMaxReadSize = 1 << 20;

// The whole file, or nothing when it cannot be read (logged when it is larger than kMaxReadSize).
std::optional<std::string> read_file(const std::string& path);
// The file's first line without its line break, or nothing when it cannot be read.
std::optional<std::string> read_first_line(const std::string& path);

// Replaces the file's contents through a temporary file; false when anything failed, and then
// the old file is untouched. Missing parent folders are not created.
bool write_file(const std::string& path, std::string_view data);
// Writes `line` and one line break.
bool write_line(const std::string& path, std::string_view line);

// The two steps of write_file, for a caller that commits several files together. Writes the data to a new temporary file beside `path` and gives its name; nothing (leaving no
// temporary file) when the target is a folder or the write failed.
std::optional<std::string> write_temporary(const std::string& path, std::string_view data);
bool rename_file(const std::string& from, const std::string& to);  // replacing any file at `to`
std::string folder_of(const std::string& path);                    // "." for a bare name

// A name ending in `.tmp<digits>-<digits>`: a temporary file of this game's writes.
bool is_temporary_name(std::string_view name);
// Removes the temporary files directly inside the folder whose names begin with `prefix`, and
// gives their count. Only call it where no write of this process is under way.
int remove_temporaries(const std::string& folder, std::string_view prefix = "");
// Keeps a damaged file beside itself as `<path>.damaged` before a save replaces it, once: a
// copy already kept is never replaced. True when it kept one (and logged it).
bool keep_damaged_copy(const std::string& path);

// Damaged or unreadable outside data is reported here: one line on the log.
void log_problem(std::string_view message);
int logged_problem_count();  // how many problems were reported since start, for tests

}  // namespace rt::files
