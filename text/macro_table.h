#pragma once
// A typer's own macro table: name -> value, starting from the presets every typer knows.
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/markup_value.h"

namespace hw {

class MacroTable {
 public:
  MacroTable();  // the presets

  const MarkupValue* find(std::string_view name) const;
  void define(std::string name, MarkupValue value);
  void undefine(std::string_view name);
  // Defines a macro whose text comes from outside (a player's name, a save file, an item name):
  // inserting it types the text literally, never as markup.
  void define_literal(std::string name, std::string_view outside_text);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, MarkupValue, Hash, std::equal_to<>> values_;
};

}  // namespace hw
