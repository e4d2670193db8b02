#pragma once
// The game's own global variables (`global.kr`, `global.mode`, ...), reachable by name too.
// They are set to their defaults by the world controller at every game start.
#include <array>
#include <string>

#include "core/music/sound_files.h"
#include "runtime/audio.h"
#include "runtime/fields.h"

namespace hw {

inline constexpr int kFightCount = 7;  // encounter ids 0 (test battle) to 6

struct Global : rt::FieldHost {
  bool debug = false;
  bool undead = false;
  double mode = 0;      // 0 normal, 1 easy, 2 hard
  double language = 0;  // 0 English, 1 Simplified Chinese
  double battle = 0;    // encounter id of the running fight
  double shop = 0;
  bool tas = false;
  bool kr = false;
  bool shield = false;
  bool shield_useable = false;
  bool shielding = false;
  double shieldval = 120;
  bool jolt = false;
  double controller = 0;  // 0 keyboard, 1 Nintendo-layout pad, 2 Xbox-layout pad
  std::array<bool, kFightCount> passed{};
  // One stream per file of kMusicFiles, in its order; reachable by name as `_bgm_bird` and so on.
  std::array<int, kMusicFiles.size()> music_streams = make_closed_streams();

  void reset() { *this = Global{}; }

 protected:
  static constexpr std::array<int, kMusicFiles.size()> make_closed_streams() {
    std::array<int, kMusicFiles.size()> streams{};
    streams.fill(-1);
    return streams;
  }

  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw
