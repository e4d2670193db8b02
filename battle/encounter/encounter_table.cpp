/*
 * Stores the battle set-ups in a map held in the game's state and answers lookups by id. The
 * getters share one search that gives null for an unknown id, which each turns into its own
 * default. Encounter_Init has to run before the built-in encounters can be found.
 */
#include "battle/encounter/encounter_table.h"

#include "core/game.h"

namespace hw {

namespace {

// The pointer stays valid while other entries are added, because std::map does not move its
// elements, but not once the table is cleared.
const EncounterEntry* entry_of(const Game& game, double id) {
  const auto& entries = game.state<EncounterTable>().entries;
  auto it = entries.find(id);
  return it == entries.end() ? nullptr : &it->second;
}

// A field of the entry, or `absent` when the id has none.
template <class T>
T read(const Game& game, double id, T EncounterEntry::*field, T absent) {
  const EncounterEntry* entry = entry_of(game, id);
  return entry ? entry->*field : absent;
}

}  // namespace

void Encounter_Init(Game& game) {
  // Clearing first also drops entries under ids that Encounter_Custom does not write, so extra
  // encounters must be set again after each call.
  game.state<EncounterTable>().entries.clear();
  Encounter_Custom(game);
}

bool Encounter_Set(Game& game, double id, rt::ClassId enemy_0, rt::ClassId enemy_1, rt::ClassId enemy_2,
                   std::string menu_dialog, rt::SoundId bgm, bool menu_mercy_flee_enabled, bool pause_bgm, bool quick,
                   double soul_x, double soul_y) {
  // Id 0 is valid. The key is a double, so 1 and 1.5 would be two separate entries.
  if (id < 0) return false;
  // An existing entry is written over in place, so whoever holds it sees the new values.
  game.state<EncounterTable>().entries[id] = EncounterEntry{
      .enemies = {enemy_0, enemy_1, enemy_2},
      .menu_dialog = std::move(menu_dialog),
      .bgm = bgm,
      .menu_mercy_flee_enabled = menu_mercy_flee_enabled,
      .pause_bgm = pause_bgm,
      .quick = quick,
      .soul_x = soul_x,
      .soul_y = soul_y,
  };
  return true;
}

bool Encounter_Uninit(Game& game) {
  game.state<EncounterTable>().entries.clear();
  return true;
}

bool Encounter_IsExists(const Game& game, double id) { return entry_of(game, id) != nullptr; }

rt::ClassId Encounter_GetEnemy(const Game& game, double id, int slot) {
  const EncounterEntry* entry = entry_of(game, id);
  // The range is checked while the slot is still signed; a negative slot cast to size_t would
  // become a huge index.
  if (!entry || slot < 0 || slot >= static_cast<int>(entry->enemies.size())) return rt::kNone;
  return entry->enemies[static_cast<std::size_t>(slot)];
}

// Returns a copy, so the text outlives a later rebuild of the table.
std::string Encounter_GetMenuDialog(const Game& game, double id) {
  return read(game, id, &EncounterEntry::menu_dialog, std::string());
}
rt::SoundId Encounter_GetBGM(const Game& game, double id) { return read(game, id, &EncounterEntry::bgm, -1); }
bool Encounter_IsPauseBGM(const Game& game, double id) { return read(game, id, &EncounterEntry::pause_bgm, true); }
bool Encounter_IsMenuMercyFleeEnabled(const Game& game, double id) {
  return read(game, id, &EncounterEntry::menu_mercy_flee_enabled, true);
}
// The default here is true, unlike the entry's own false, so an absent id and an entry left at its
// defaults give different answers.
bool Encounter_IsQuick(const Game& game, double id) { return read(game, id, &EncounterEntry::quick, true); }
double Encounter_GetSoulX(const Game& game, double id) {
  return read(game, id, &EncounterEntry::soul_x, kEncounterSoulX);
}
double Encounter_GetSoulY(const Game& game, double id) {
  return read(game, id, &EncounterEntry::soul_y, kEncounterSoulY);
}

}  // namespace hw
