#pragma once
// An INI file that keeps every section and key it read, in their order, and appends new ones.
//
// Layout of a value: a number is written bare in its shortest exact form (`hp=20`,
// `volume=0.35`); a string is written in double quotes (`name="Player"`, `code="123"`), with
// backslash and line breaks escaped, so a string that looks like a number stays a string.
// On reading, bare text that parses whole as a number is a number, anything else is a string.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace rt {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Reads the file over an empty table; false when it is missing or unreadable (the table is
  // then empty). Lines that are not `key=value`, `[section]` or comments are skipped.
  bool load(const std::string& path);
  bool parse(std::string_view text);
  // Writes the table through a temporary file; false when the file could not be written.
  bool save(const std::string& path) const;
  std::string text() const;

  bool has(std::string_view section, std::string_view key) const;
  std::optional<Value> get(std::string_view section, std::string_view key) const;
  // The number stored under the key; `fallback` when the key is missing or holds a string.
  double get_number(std::string_view section, std::string_view key, double fallback) const;
  // The string stored under the key; `fallback` when it is missing. Numbers read as their text.
  std::string get_string(std::string_view section, std::string_view key, const std::string& fallback) const;
  void set(std::string_view section, std::string_view key, const Value& value);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The text forms used inside the file, exposed for tests.
std::string ini_encode_value(const Value& value);
Value ini_decode_value(std::string_view text);

}  // namespace rt
