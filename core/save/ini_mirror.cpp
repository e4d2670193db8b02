/*
 * Turns the static flag slots and the medals into the text of a slot's INI file and back, with the
 * table kMirrorKeys driving both directions. Saving starts from the file on disk and sets each
 * table key through value_to_write. Loading takes each key through read_key to store_key, then
 * repairs the shop slot and the item, phone and box lists. The path comes from the current save
 * slot, so a caller must make the right slot current before saving or loading.
 */
#include "core/save/ini_mirror.h"

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/box_list.h"
#include "core/lists/class_kind.h"
#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "core/save/ini_mirror_keys.h"
#include "runtime/files/files.h"
#include "runtime/files/ini_file.h"

namespace hw {

namespace {

static_assert(kFightCount == 7, "the mirror's passed section has one key per fight");

// No class is -1 in a static slot but an empty string in the file.
constexpr double kNoClass = -1;
constexpr double kNoShopState = -4;

std::string first_room_name(const Game& game) { return game.room_name(0); }

bool fits_kind(const Game& game, rt::ClassId cls, MirrorKind kind) {
  switch (kind) {
    case MirrorKind::ItemClass: return is_class_of_kind(game, double(cls), "item");
    case MirrorKind::PhoneClass: return is_class_of_kind(game, double(cls), "phone");
    case MirrorKind::FightClass: return game.classes().is_a(cls, game.classes().find("battle_menu_fight"));
    default: return false;
  }
}

bool is_class_kind(MirrorKind kind) {
  return kind == MirrorKind::ItemClass || kind == MirrorKind::PhoneClass || kind == MirrorKind::FightClass;
}

rt::Value value_to_write(const Game& game, const MirrorKey& k) {
  if (k.kind == MirrorKind::Medal) return game.global.passed[k.slot] ? 1.0 : 0.0;
  bool present = Flag_Has(game, FLAG_TYPE::STATIC, k.slot);
  rt::Value v = Flag_Get(game, FLAG_TYPE::STATIC, k.slot);
  // Class slots go out by name whether present or not, and one that resolves to no class becomes
  // an empty string. Class kinds therefore never reach the switch below.
  if (is_class_kind(k.kind)) {
    rt::ClassId cls = class_of_value(game, v);
    return cls == rt::kNoone ? std::string() : game.classes().name_of(cls);
  }
  // A stored value wins even when it is 0: an LV slot holding 0 is written as 0, while an absent
  // one is written as the table's fallback, 1.
  if (present) return v;
  switch (k.kind) {
    case MirrorKind::Name: return std::string(kDefaultName);
    case MirrorKind::Room: return first_room_name(game);
    case MirrorKind::ShopHost: return kNoShopState;
    default: return k.fallback;
  }
}

void log_key_problem(const std::string& path, const MirrorKey& k, const std::string& why) {
  rt::files::log_problem(path + ": [" + std::string(k.section) + "] " + std::string(k.key) + " " + why);
}

// A class key's value: the class it names when that class is of the key's kind, else no class.
rt::Value read_class_key(const Game& game, const rt::Value& v, const MirrorKey& k, const std::string& path) {
  // A bare number where a class name belongs gives an empty name, and so no class, without a log
  // line.
  std::string name = rt::is_string(v) ? std::get<std::string>(v) : std::string();
  if (name.empty()) return kNoClass;
  rt::ClassId cls = game.classes().find(name);
  if (cls == rt::kNoone) {
    log_key_problem(path, k, "names no class: " + name);
    return kNoClass;
  }
  if (!fits_kind(game, cls, k.kind)) {
    log_key_problem(path, k, "names a class of the wrong kind: " + name);
    return kNoClass;
  }
  return double(cls);
}

// The value a key stands for, or nothing when the key is missing or its value does not fit.
std::optional<rt::Value> read_key(const Game& game, const rt::IniFile& ini, const MirrorKey& k,
                                  const std::string& path) {
  std::optional<rt::Value> v = ini.get(k.section, k.key);
  if (!v) return std::nullopt;
  switch (k.kind) {
    case MirrorKind::Number:
    case MirrorKind::Medal:
      if (!rt::is_number(*v)) {
        log_key_problem(path, k, "is not a number");
        return std::nullopt;
      }
      // A double can pass the type test and still be infinite or NaN. Refusing it here keeps it
      // out of the static slots.
      if (!std::isfinite(std::get<double>(*v))) {
        log_key_problem(path, k, "is infinite or not a number");
        return std::nullopt;
      }
      return v;
    case MirrorKind::Name:
    case MirrorKind::Room: return rt::Value(ini.get_string(k.section, k.key, ""));
    case MirrorKind::ShopHost: return rt::is_string(*v) ? *v : rt::Value(kNoShopState);
    case MirrorKind::ItemClass:
    case MirrorKind::PhoneClass:
    case MirrorKind::FightClass: return read_class_key(game, *v, k, path);
  }
  return std::nullopt;
}

rt::Value fallback_for(const Game& game, const MirrorKey& k) {
  switch (k.kind) {
    case MirrorKind::Name: return std::string(kDefaultName);
    case MirrorKind::Room: return first_room_name(game);
    case MirrorKind::ShopHost: return kNoShopState;
    case MirrorKind::ItemClass:
    case MirrorKind::PhoneClass:
    case MirrorKind::FightClass: return kNoClass;
    default: return k.fallback;
  }
}

void store_key(Game& game, const MirrorKey& k, const std::optional<rt::Value>& v) {
  if (k.kind == MirrorKind::Medal) {
    // Testing v first avoids reading an empty optional. Any nonzero number counts as cleared, so a
    // 2 in the file sets the medal and goes out as 1 at the next save.
    game.global.passed[k.slot] = v && rt::as_number(*v) != 0;
    return;
  }
  if (v) {
    // A key that was read replaces what the static file put in the slot, so the mirror wins where
    // the two differ.
    Flag_Set(game, FLAG_TYPE::STATIC, k.slot, *v);
  } else if (!Flag_Has(game, FLAG_TYPE::STATIC, k.slot)) {
    Flag_Set(game, FLAG_TYPE::STATIC, k.slot, fallback_for(game, k));
  }
}

// An earlier run's shop handle names nothing now: the slot holds -4 or the talk state itself.
void drop_stale_shop_handle(Game& game) {
  if (rt::is_number(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, kNoShopState))) {
    Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, kNoShopState);
  }
}

// The current file, or an empty one when it is missing or unreadable; an unreadable one is kept
// aside before a save replaces it.
rt::IniFile open_mirror(const std::string& path) {
  rt::IniFile ini;
  // A missing file is normal and stays silent; only one that exists but fails to load is logged
  // and copied.
  if (rt::files::file_exists(path) && !ini.load(path)) {
    rt::files::log_problem(path + " could not be read; starting it afresh");
    rt::files::keep_damaged_copy(path);
  }
  return ini;
}

bool write_mirror(const std::string& path, std::string_view text) {
  bool ok = rt::files::write_file(path, text);
  if (!ok) rt::files::log_problem("could not write " + path);
  return ok;
}

}  // namespace

std::string ini_GetPath(int slot) { return rt::files::working_directory() + "/file" + std::to_string(slot) + ".ini"; }

void ini_WriteTo(const Game& game, rt::IniFile& ini) {
  for (const MirrorKey& k : kMirrorKeys) ini.set(k.section, k.key, value_to_write(game, k));
}

int ini_LoadFrom(Game& game, const rt::IniFile& ini, const std::string& source) {
  int refused = 0;
  for (const MirrorKey& k : kMirrorKeys) {
    std::optional<rt::Value> v = read_key(game, ini, k, source);
    // read_key gives nothing both for a missing key and for a refused one, and has() tells them
    // apart. Only number and medal keys can be refused, since the other kinds yield some value
    // whenever the key is present.
    if (!v && ini.has(k.section, k.key)) ++refused;
    store_key(game, k, v);
  }
  // Matters when the shop_host key is missing: store_key then keeps what the static slot held,
  // which may be a number from an earlier run.
  drop_stale_shop_handle(game);
  // A hand-edited file may leave gaps; the lists are always packed.
  Item_Update(game);
  Phone_Update(game);
  Box_Update(game);
  return refused;
}

// Returns text without writing the mirror, yet it reads the disk, and an unreadable file is logged
// and copied aside here. Player_Save uses it to put the text into its commit together with the
// flag files.
std::string ini_Compose(const Game& game) {
  rt::IniFile ini = open_mirror(ini_GetPath(Flag_GetSaveSlot(game)));
  ini_WriteTo(game, ini);
  return ini.text();
}

bool ini_Save(Game& game) {
  std::string path = ini_GetPath(Flag_GetSaveSlot(game));
  return write_mirror(path, ini_Compose(game));
}

void ini_Load(Game& game) {
  std::string path = ini_GetPath(Flag_GetSaveSlot(game));
  // An unreadable file arrives here empty, so it has no refused keys and is not copied a second
  // time. A readable file whose exp holds text counts 1 and is copied.
  if (ini_LoadFrom(game, open_mirror(path), path) > 0) rt::files::keep_damaged_copy(path);
}

bool ini_RecordMedal(Game& game, int fight) {
  // The number indexes both global.passed and the key names, so anything outside 0 to 6 is turned
  // away before either is touched.
  if (fight < 0 || fight >= kFightCount) return false;
  game.global.passed[fight] = true;
  std::string path = ini_GetPath(Flag_GetSaveSlot(game));
  rt::IniFile ini = open_mirror(path);
  // Only this key changes, so progress made since the last save, such as exp, stays out of the
  // file. Fight 3 sets key "3" of the section to 1.
  ini.set(kMedalSection, mirror_detail::kIndexKeys[fight], 1.0);
  return write_mirror(path, ini.text());
}

}  // namespace hw
