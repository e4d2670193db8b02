/*
 * Holds the table of the selection screen's entries and builds from a row the record that the
 * screen shows. `game_entry` turns an index into a row, and `GameSelectionGetInfo` adds what
 * depends on the running game: the language, the medal from `global.passed`, the sprite id and
 * whether the controller's phase is open. The table itself is constant, so each call builds its
 * record afresh.
 */
#include "frontend/games/game_entries.h"

#include "core/game.h"
#include "core/util/language.h"
#include "frontend/games/obj_game_selection.h"

namespace hw {
namespace {

constexpr std::string_view kTitlePrefix = "[scale,2][font_menu]";
constexpr std::string_view kMedal = "[spr_medal]";
constexpr std::string_view kStartHint = "[[Z/Enter] or Click with cursor to Start";
constexpr std::string_view kStartHintChs = "[[Z/Enter][font_chs]或者使用光标点击来开始";
constexpr std::string_view kClosedHint = "Not available yet";
constexpr std::string_view kClosedHintChs = "[font_chs]尚未开放";

constexpr std::array<std::string_view, kGamePhaseSlots> kNoPhases{};
// All slots are written out because one left out would be false, which closes that phase.
constexpr std::array<bool, kGamePhaseSlots> kAllPhasesOpen{true, true, true, true, true};

// Rows stand in index order from `kGameEntryMin`, so the first is entry -1 and the last entry 4. A
// row too few would still compile and leave an empty entry at the end.
constexpr std::array<GameEntry, kGameEntryMax - kGameEntryMin + 1> kEntries{{
    {"Shop", "[font_chs]商店", -1, false, "spr_game_shop", 1, 0, kNoPhases, kNoPhases, kAllPhasesOpen,
     GameStart::None, 0, ""},
    {"Tollan Fight", "Tollan[font_chs]战", 1, false, "spr_game_tollan", 0.95, 0, kNoPhases, kNoPhases,
     kAllPhasesOpen, GameStart::Encounter, 1, ""},
    {"Mirefall: the Kiln Tryst Brom Fight", "Mirefall: Kiln Tryst Brom[font_chs]战", 2, true, "spr_game_brom",
     0.95, 0, kNoPhases, kNoPhases, kAllPhasesOpen, GameStart::Room, 0, "room_core_brom"},
    {"Emberlay Nimbra Fight Remake", "Emberlay Nimbra[font_chs]战 重制版", 3, true, "spr_game_nimbra", 1, 0,
     kNoPhases, kNoPhases, kAllPhasesOpen, GameStart::Room, 0, "room_logo_emberlay"},
    {"Ravu was hit with rock in Ostrel Vey\nthen think she is kv2 and then held double gunsVexa",
     "Ravu[font_chs]在[font_menu]Ostrel Vey[font_chs]被石头撅了\n然后她认为自己是[font_menu]kv2[font_chs]"
     "然后化身[font_menu]Vexa[font_chs]掏双枪",
     4, true, "spr_game_ravu", 0.65, 0, kNoPhases, kNoPhases, kAllPhasesOpen, GameStart::Room, 0,
     "room_ravu_vexa"},
    {"Vosk Brom x Zhel Velk Fight", "Vosk Brom x Zhel Velk [font_chs]战", 5, false, "spr_game_vosk", 0.95, 0,
     {"Phase 1", "Phase 2", "Phase 3", "", ""},
     {"[font_chs]第[font_menu]1[font_chs]阶段", "[font_chs]第[font_menu]2[font_chs]阶段",
      "[font_chs]第[font_menu]3[font_chs]阶段", "", ""},
     {true, false, false, true, true}, GameStart::Encounter, 5, ""},
}};

// The medal stands on both sides of every line of the title.
std::string framed_title(std::string_view title, bool medal) {
  if (!medal) return std::string(title);
  std::string out(kMedal);
  // The title "A\nB" becomes medal, A, medal, line break, medal, B, medal; the last one comes from
  // the return. Going byte by byte is sound for the Chinese titles, since no byte of a multibyte
  // UTF-8 character equals a line break.
  for (char c : title) {
    if (c == '\n') out.append(kMedal).append("\n").append(kMedal);
    else out.push_back(c);
  }
  return out.append(kMedal);
}

int current_phase(Game& game) {
  const obj_game_selection* controller = game.first<obj_game_selection>();
  return controller ? controller->phase : 0;
}

}  // namespace

const GameEntry* game_entry(int index) {
  if (index < kGameEntryMin || index > kGameEntryMax) return nullptr;
  // Index -1 reads slot 0 and index 4 slot 5. The pointer leads into the constant table, so it
  // stays valid and the caller must not free it.
  return &kEntries[static_cast<std::size_t>(index - kGameEntryMin)];
}

GameSelectionInfo GameSelectionGetInfo(Game& game) {
  const obj_game_selection* controller = game.first<obj_game_selection>();
  // Without a controller this describes the shop, the lowest index.
  return GameSelectionGetInfo(game, controller ? controller->choice : kGameEntryMin);
}

GameSelectionInfo GameSelectionGetInfo(Game& game, int index) {
  const bool chinese = IsChs(game);
  GameSelectionInfo info;
  const GameEntry* entry = game_entry(index);
  // The slot is tested before the cast because -1 would turn into a huge index.
  const bool medal = entry && entry->medal_slot >= 0 &&
                     game.global.passed[static_cast<std::size_t>(entry->medal_slot)];
  // A Chinese title can end in `[font_chs]`, so the menu font is set again before the hint line.
  info.title = std::string(kTitlePrefix) +
               (entry ? framed_title(chinese ? entry->title_chs : entry->title, medal) : std::string()) +
               "[font_menu]\n";
  const bool enabled = !entry || entry->enabled;
  // The hint follows the entry's own flag; the phase check further down does not change it.
  info.title += enabled ? (chinese ? kStartHintChs : kStartHint) : (chinese ? kClosedHintChs : kClosedHint);
  for (std::size_t k = 0; k < kGamePhaseSlots; ++k) {
    info.phase_titles[k] = std::string(kTitlePrefix);
    if (k == 0 && entry && entry->medal_slot == 5 && medal) info.phase_titles[k] += kMedal;
    if (entry) info.phase_titles[k] += chinese ? entry->phase_titles_chs[k] : entry->phase_titles[k];
  }
  // An index outside the table keeps the record's defaults: no picture, enabled, and titles that
  // hold only the markup and the start hint.
  if (!entry) return info;
  const rt::SpriteId picture = game.sprites().find(entry->picture);
  info.picture = picture >= 0 ? picture : -4;
  info.picture_scale = entry->picture_scale;
  info.enabled = entry->enabled;
  info.phases = entry->phases;
  info.phase_enabled = entry->phase_enabled;
  const int phase = current_phase(game);
  // A phase outside 0 to 4 is not looked up, which keeps the index inside the array. The check can
  // only close an entry, never open one whose own flag is false.
  if (phase >= 0 && phase < kGamePhaseSlots && !info.phase_enabled[static_cast<std::size_t>(phase)])
    info.enabled = false;
  return info;
}

}  // namespace hw
