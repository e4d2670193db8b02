/*
 * Keeps the game's flags in memory as one table per type, each from slot to value, and moves whole
 * tables to and from files. Flag_Init empties the tables and fills in the new-game values;
 * Flag_Get and Flag_Set then work in memory until Flag_Save or Flag_Load is called. Paths left
 * empty are built from the current save slot, which is itself a TEMP flag. A load puts its table
 * in place after parsing has succeeded, so a failed one leaves the old values.
 */
#include "core/flags/flag_store.h"

#include <cmath>
#include <filesystem>

#include "core/flags/new_game_values.h"
#include "core/game.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

// Looks up without creating, so reading a type that has no table leaves the store unchanged.
const FlagTable* table_of(const Game& game, int type) {
  auto it = game.flags.tables.find(type);
  return it == game.flags.tables.end() ? nullptr : &it->second;
}

rt::Value new_game_value(const Game& game, const NewGameValue& v) {
  switch (v.kind) {
    case NewGameValue::Kind::Number: return v.number;
    case NewGameValue::Kind::Text: return std::string(v.text);
    // The class is looked up while the flags are being filled, so it has to be registered by then.
    case NewGameValue::Kind::ClassName: return static_cast<double>(game.classes().find(v.text));
  }
  return 0.0;
}

void log_skipped(int count, const std::string& where, const std::string& what) {
  if (count > 0) rt::files::log_problem(where + ": skipped " + std::to_string(count) + " " + what);
}

}  // namespace

void Flag_Init(Game& game) {
  // This drops the TEMP table too, and with it the chosen save slot, unless the new-game values
  // set one.
  game.flags.tables.clear();
  Flag_Custom(game);
}

bool Flag_Uninit(Game& game) {
  game.flags.tables.clear();
  return true;
}

void Flag_Custom(Game& game) {
  for (const NewGameValue& v : kNewGameValues) Flag_Set(game, v.type, v.slot, new_game_value(game, v));
}

rt::Value Flag_Get(const Game& game, int type, int slot, const rt::Value& fallback) {
  const FlagTable* t = table_of(game, type);
  if (!t) return fallback;
  auto it = t->find(slot);
  return it == t->end() ? fallback : it->second;
}

double Flag_GetNumber(const Game& game, int type, int slot, double fallback) {
  // The fallback is given twice: for a slot that is not set, and for a value that as_number cannot
  // turn into a number.
  return rt::as_number(Flag_Get(game, type, slot, fallback), fallback);
}

bool Flag_Has(const Game& game, int type, int slot) {
  const FlagTable* t = table_of(game, type);
  return t && t->count(slot) > 0;
}

bool Flag_Set(Game& game, int type, int slot, const rt::Value& value) {
  // Creates the table and the slot when they are missing.
  game.flags.tables[type][slot] = value;
  return true;
}

bool Flag_Clear(Game& game, int type) {
  auto it = game.flags.tables.find(type);
  // False means there was no table; an existing one is emptied but stays in the store.
  if (it == game.flags.tables.end()) return false;
  it->second.clear();
  return true;
}

// Takes the game as non-const because indexing creates a missing table; such a type gives "{}".
std::string Flag_GetRaw(Game& game, int type) { return flag_table_to_line(game.flags.tables[type]); }

bool Flag_SetRaw(Game& game, int type, std::string_view text) {
  int skipped = 0;
  std::optional<FlagTable> table = flag_table_from_line(text, &skipped);
  // Returns before the assignment below, so unreadable text leaves the present table as it was.
  if (!table) return false;
  log_skipped(skipped, "flag table of type " + std::to_string(type),
              "entries that are no slot number with a number or string");
  game.flags.tables[type] = std::move(*table);
  return true;
}

std::string Flag_GetSavePath(const Game& game, int type) {
  return Flag_GetSavePath(game, type, Flag_GetSaveSlot(game));
}

// Slot 3 gives flag/3/info for INFO, while SETTINGS ignores the slot and is shared by all of them.
// TEMP has no path, and the empty result makes Flag_Save refuse it unless a path is given.
std::string Flag_GetSavePath(const Game& /*game*/, int type, int slot) {
  std::string base = rt::files::working_directory() + "/flag/";
  std::string s = std::to_string(slot);
  switch (type) {
    case FLAG_TYPE::STATIC: return base + s + "/static";
    case FLAG_TYPE::DYNAMIC: return base + s + "/dynamic";
    case FLAG_TYPE::INFO: return base + s + "/info";
    case FLAG_TYPE::SETTINGS: return base + "settings";
    case FLAG_TYPE::DEMO: return base + "demo/" + s;
    default: return "";
  }
}

bool Flag_Save(Game& game, int type, const std::string& path) {
  std::string target = path.empty() ? Flag_GetSavePath(game, type) : path;
  if (target.empty()) return false;
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  // The folder must exist before the file is written; a bare file name has no folder to make.
  bool ok = (folder.empty() || rt::files::directory_create(folder.string())) &&
            rt::files::write_line(target, Flag_GetRaw(game, type));
  if (!ok) rt::files::log_problem("could not write the flag file " + target);
  return ok;
}

bool Flag_Load(Game& game, int type, const std::string& path) {
  std::string source = path.empty() ? Flag_GetSavePath(game, type) : path;
  // A missing file is an ordinary case, such as an unused slot, and is not logged.
  if (!rt::files::file_exists(source)) return false;
  std::optional<std::string> line = rt::files::read_first_line(source);
  std::optional<FlagTable> table;
  int skipped = 0;
  if (line) table = flag_table_from_line(*line, &skipped);
  if (!table) {
    rt::files::log_problem("the flag file " + source + " is damaged; keeping the values in memory");
    rt::files::keep_damaged_copy(source);
    return false;
  }
  log_skipped(skipped, source, "entries that are no slot number with a number or string");
  const int non_finite = drop_non_finite(*table);
  log_skipped(non_finite, source, "numbers that are infinite or not a number");
  // The next save would write just the entries that were kept, so the file is copied aside while
  // it still holds the rest.
  if (skipped + non_finite > 0) rt::files::keep_damaged_copy(source);
  // Replaces the table rather than merging: a slot absent from the file is unset afterwards, even
  // if it had a new-game value.
  game.flags.tables[type] = std::move(*table);
  return true;
}

int Flag_GetSaveSlot(const Game& game) {
  double slot = Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::SAVE_SLOT, 0);
  // Converting a double outside int's range is undefined, so such values and non-finite ones give
  // slot 0. 2.7 gives slot 2.
  return std::isfinite(slot) && std::fabs(slot) < 1e9 ? static_cast<int>(slot) : 0;
}

// From here on, saves and loads without an explicit path use this slot.
bool Flag_SetSaveSlot(Game& game, int slot) {
  return Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::SAVE_SLOT, double(slot));
}

}  // namespace hw
