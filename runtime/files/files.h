#pragma once
// Files and folders under the working directory. Every write goes to a temporary file beside
// the target and is renamed into place, so a crash mid-write never leaves a half-written file;
// every write reports whether it reached the disk.
#include <optional>
#include <string>
#include <string_view>

namespace rt::files {

std::string working_directory();

bool file_exists(const std::string& path);  // a regular file (or a link to one)
bool directory_exists(const std::string& path);
bool directory_create(const std::string& path);  // with every missing parent; true when it exists afterwards
bool directory_delete(const std::string& path);  // with its contents; false when there was none or it stays
bool file_delete(const std::string& path);  // false when there was no file or it could not be removed
bool file_copy(const std::string& from, const std::string& to);

// The whole file, or nothing when it cannot be read.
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

// Damaged or unreadable outside data is reported here: one line on the log.
void log_problem(std::string_view message);
int logged_problem_count();  // how many problems were reported since start, for tests

}  // namespace rt::files
