/*
 * Registers each name in kSoundNames with its file path, after which sounds can be found by name.
 */
#include "core/music/sound_assets.h"

#include <string>

#include "core/game.h"
#include "core/music/sound_files.h"

namespace hw {

void register_sound_assets(Game& game) {
  for (std::string_view name : kSoundNames)
    game.audio().add_sound(std::string(name), std::string(kSoundFolder) + std::string(name) + ".ogg");
}

}  // namespace hw
