#pragma once
// The encounter table: one numbered battle set-up per id (the enemy classes of the three slots,
// the menu's flavour text, the battle music, the Flee, music-pause and quick-intro flags and the
// point where the intro's soul lands). Built at game start and rebuilt in place on every language
// change; the battle reads it when it starts. Getters give the defaults below for an absent id.
#include <array>
#include <map>
#include <string>

#include "runtime/audio.h"
#include "runtime/ids.h"

namespace hw {

class Game;

inline constexpr double kEncounterSoulX = 48;  // on the FIGHT button
inline constexpr double kEncounterSoulY = 454;

struct EncounterEntry {
  std::array<rt::ClassId, 3> enemies{rt::kNone, rt::kNone, rt::kNone};
  std::string menu_dialog;
  rt::SoundId bgm = -1;
  bool menu_mercy_flee_enabled = true;
  bool pause_bgm = true;
  bool quick = false;
  double soul_x = kEncounterSoulX, soul_y = kEncounterSoulY;
};

struct EncounterTable {
  std::map<double, EncounterEntry> entries;
};

void Encounter_Init(Game& game);
// Writes ids 0 to 6 in the current language.
void Encounter_Custom(Game& game);
// Rewrites the whole entry (arguments not passed take their defaults, not the old values); false
// for an id below 0.
bool Encounter_Set(Game& game, double id, rt::ClassId enemy_0, rt::ClassId enemy_1, rt::ClassId enemy_2,
                   std::string menu_dialog, rt::SoundId bgm = -1, bool menu_mercy_flee_enabled = true,
                   bool pause_bgm = true, bool quick = false, double soul_x = kEncounterSoulX,
                   double soul_y = kEncounterSoulY);
bool Encounter_Uninit(Game& game);

bool Encounter_IsExists(const Game& game, double id);
rt::ClassId Encounter_GetEnemy(const Game& game, double id, int slot);  // -1 absent or outside 0-2
std::string Encounter_GetMenuDialog(const Game& game, double id);
rt::SoundId Encounter_GetBGM(const Game& game, double id);
bool Encounter_IsPauseBGM(const Game& game, double id);
bool Encounter_IsMenuMercyFleeEnabled(const Game& game, double id);
// True for an absent id, although an entry written without the flag stores false: a battle with
// no set-up skips the slow intro.
bool Encounter_IsQuick(const Game& game, double id);
double Encounter_GetSoulX(const Game& game, double id);
double Encounter_GetSoulY(const Game& game, double id);

}  // namespace hw
