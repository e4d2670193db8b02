#pragma once
// What the battle reads of its encounter when it starts. The encounter table fills the lookup
// when it registers (`game.state<EncounterSource>()`); an id it does not know, or no table at
// all, gives no enemies, no music, an empty flavour text and Flee offered.
#include <array>
#include <functional>
#include <string>

#include "runtime/audio.h"
#include "runtime/ids.h"

namespace hw {

class Game;

struct EncounterView {
  std::array<rt::ClassId, 3> enemies{-1, -1, -1};
  bool menu_mercy_flee_enabled = true;
  std::string menu_dialog;
  rt::SoundId bgm = -1;
};

struct EncounterSource {
  std::function<EncounterView(Game&, double id)> lookup;
};

EncounterView encounter_view(Game& game, double id);

}  // namespace hw
