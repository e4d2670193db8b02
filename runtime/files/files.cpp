#include "runtime/files/files.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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
  std::error_code ec;
  fs::create_directories(path, ec);
  return directory_exists(path);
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

std::string temporary_path_for(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Writes everything and flushes it to the disk; false on any short write.
bool write_synced(const std::string& path, std::string_view data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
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

bool rename_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool write_file(const std::string& path, std::string_view data) {
  std::optional<std::string> temp = write_temporary(path, data);
  if (!temp) return false;
  if (rename_file(*temp, path)) return true;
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
  std::fprintf(stderr, "harrowick: %.*s\n", static_cast<int>(message.size()), message.data());
}

int logged_problem_count() { return problem_count; }

}  // namespace rt::files
