#pragma once
// The entries of the game-selection screen: -1 the shop, 0 to 4 the battles. Each has a card
// picture, a title in both languages, a medal slot of `global.passed`, five phase slots and a
// start action.
#include <array>
#include <string>
#include <string_view>

namespace hw {

class Game;

inline constexpr int kGameEntryMin = -1, kGameEntryMax = 4;
inline constexpr int kGamePhaseSlots = 5;

enum class GameStart { None, Encounter, Room };

struct GameEntry {
  std::string_view title, title_chs;  // "\n" breaks the line; Chinese runs already in their fonts
  int medal_slot;                     // -1 none
  bool enabled;
  std::string_view picture;
  double picture_scale;
  int phases;  // extra phases beside phase 0
  std::array<std::string_view, kGamePhaseSlots> phase_titles, phase_titles_chs;
  std::array<bool, kGamePhaseSlots> phase_enabled;
  GameStart start;
  double encounter;       // for GameStart::Encounter
  std::string_view room;  // for GameStart::Room
};

// The entry, or null outside -1..4.
const GameEntry* game_entry(int index);

// One entry as the screen shows it.
struct GameSelectionInfo {
  std::string title;   // markup with the hint line
  int picture = -4;    // sprite id; -4 none
  double picture_scale = 1;
  bool enabled = true;
  int phases = 0;
  std::array<std::string, kGamePhaseSlots> phase_titles;
  std::array<bool, kGamePhaseSlots> phase_enabled{true, true, true, true, true};
};

// The entry's record; without an index, the controller's `choice`. Disabled when the
// controller's current phase (phase 0 while there is no controller) is a disabled phase of it.
GameSelectionInfo GameSelectionGetInfo(Game& game);
GameSelectionInfo GameSelectionGetInfo(Game& game, int index);

}  // namespace hw
