/*
 * Reads, writes, copies and removes whole files and folders, giving results as a bool or an
 * optional. A write runs in a fixed order: the data goes to a uniquely named temporary file and is
 * synced, that file is renamed over the target, then the target's folder is synced. Copying and
 * line writing use this same path, and first-line reading uses the size-capped whole-file read.
 * The state kept between calls is two atomic counters, one for temporary names and one for logged
 * problems.
 */
#include "runtime/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace rt::files {

std::string working_directory() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? std::string(".") : p.string();
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool directory_exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool directory_create(const std::string& path) {
  if (path.empty()) return false;
  // The folders about to be made, so that each one's parent can record it on the disk.
  std::vector<fs::path> made;
  // Walks up from the target until it meets an existing folder or the root, which is its own
  // parent. With only /a present, /a/b/c collects /a/b/c and /a/b, so the loop below syncs /a/b
  // and /a.
  for (fs::path p = fs::absolute(path); !p.empty() && !directory_exists(p.string()); p = p.parent_path()) {
    made.push_back(p);
    if (p == p.parent_path()) break;
  }
  std::error_code ec;
  fs::create_directories(path, ec);
  for (const fs::path& p : made) sync_folder(p.parent_path().string());
  return directory_exists(path);
}

bool sync_folder(const std::string& path) {
  int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool directory_delete(const std::string& path) {
  if (!directory_exists(path)) return false;
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec && !directory_exists(path);
}

bool file_delete(const std::string& path) {
  if (!file_exists(path)) return false;
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

bool file_copy(const std::string& from, const std::string& to) {
  std::optional<std::string> data = read_file(from);
  return data && write_file(to, *data);
}

std::optional<std::string> read_file(const std::string& path) {
  if (!file_exists(path)) return std::nullopt;
  std::error_code ec;
  // A failed size query returns the largest uintmax_t, so it is refused here too; a file of
  // exactly 1048576 bytes still passes.
  if (fs::file_size(path, ec) > kMaxReadSize) {
    log_problem(path + " is larger than any file the game writes; not read");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return data;
}

std::optional<std::string> read_first_line(const std::string& path) {
  std::optional<std::string> data = read_file(path);
  if (!data) return std::nullopt;
  std::size_t end = data->find('\n');
  if (end != std::string::npos) data->resize(end);
  if (!data->empty() && data->back() == '\r') data->pop_back();
  return data;
}

namespace {

// The process id and a counter keep concurrent writes of one target apart: save.ini becomes
// save.ini.tmp4242-0, then save.ini.tmp4242-1. is_temporary_name must keep accepting this form, or
// leftovers are not cleared.
std::string temporary_path_for(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Writes everything and flushes it to the disk; false on any short write.
bool write_synced(const std::string& path, std::string_view data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Each call stands left of &&, so it runs even after a failure and fclose still releases the
  // handle. The flush must precede fsync, which covers only data that has left the stdio buffer.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace

std::optional<std::string> write_temporary(const std::string& path, std::string_view data) {
  if (path.empty() || directory_exists(path)) return std::nullopt;
  std::string temp = temporary_path_for(path);
  if (write_synced(temp, data)) return temp;
  std::error_code ec;
  fs::remove(temp, ec);
  return std::nullopt;
}

// Does not sync the folder: a caller pairing this with write_temporary has to call sync_folder
// itself, as write_file does, or a crash may undo the rename.
bool rename_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

std::string folder_of(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Looks at the last .tmp and needs some name before it. save.ini.tmp4242-0 splits into 4242 and 0
// and passes; x.tmp1-2-3 fails because its second part is 2-3.
bool is_temporary_name(std::string_view name) {
  std::size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  std::size_t dash = rest.find('-');
  auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

int remove_temporaries(const std::string& folder, std::string_view prefix) {
  int removed = 0;
  std::error_code ec;
  // increment sets ec afresh, so a file that cannot be removed is passed over uncounted; the loop
  // ends early only when the folder cannot be opened or advanced.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && name.starts_with(prefix) && is_temporary_name(name) && fs::remove(it->path(), ec))
      ++removed;
  }
  if (removed > 0) sync_folder(folder);
  return removed;
}

bool keep_damaged_copy(const std::string& path) {
  const std::string copy = path + ".damaged";
  if (file_exists(copy) || !file_exists(path)) return false;
  std::error_code ec;
  // A plain copy, not capped like read_file: a file refused for its size is kept too.
  if (!fs::copy_file(path, copy, ec)) return false;
  sync_folder(folder_of(path));
  log_problem("kept the damaged " + path + " as " + copy);
  return true;
}

bool write_file(const std::string& path, std::string_view data) {
  std::optional<std::string> temp = write_temporary(path, data);
  if (!temp) return false;
  if (rename_file(*temp, path)) {
    sync_folder(folder_of(path));
    return true;
  }
  std::error_code ec;
  fs::remove(*temp, ec);
  return false;
}

bool write_line(const std::string& path, std::string_view line) {
  std::string data(line);
  data += '\n';
  return write_file(path, data);
}

namespace {
std::atomic<int> problem_count{0};
}

void log_problem(std::string_view message) {
  ++problem_count;
  // A string_view need not end in a zero byte, so the precision bounds what is printed.
  std::fprintf(stderr, "harrowick: %.*s\n", static_cast<int>(message.size()), message.data());
}

int logged_problem_count() { return problem_count; }

}  // namespace rt::files
