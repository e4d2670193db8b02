#pragma once
// Fight ids (global.battle, the encounter ids) and the medal record. A cleared fight calls
// record_medal(game, FIGHT_ID::...): global.passed[id] is set and that one key, "passed" / id,
// is written into the current slot's INI mirror at once; nothing else of the slot changes.
#include "core/save/ini_mirror.h"

namespace hw {

namespace FIGHT_ID {
inline constexpr int TEST = 0;
inline constexpr int TOLLAN = 1;
inline constexpr int BROM_CORE = 2;
inline constexpr int NIMBRA = 3;
inline constexpr int RAVU = 4;
inline constexpr int VOSK_ZHEL = 5;
inline constexpr int DRAXEL = 6;
}  // namespace FIGHT_ID

inline bool record_medal(Game& game, int fight) { return ini_RecordMedal(game, fight); }

}  // namespace hw
