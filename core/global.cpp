/*
 * Maps the name of a global variable to the member that stores it, for access by name.
 */
#include "core/global.h"

namespace hw {

// Cutting four characters assumes a dot and a three-letter extension: a file `bgm_bird` plus
// extension answers to `_bgm_bird`. An underscore name that matches no file falls through to the
// list below.
rt::FieldRef Global::member_field(std::string_view name) {
  // A stream's global is its file's name without the extension, after an underscore.
  if (name.starts_with('_'))
    for (std::size_t i = 0; i < kMusicFiles.size(); ++i)
      if (kMusicFiles[i].substr(0, kMusicFiles[i].size() - 4) == name.substr(1)) return &music_streams[i];
  // A new global needs an entry here to be found by name; `passed` has none.
  return rt::find_member(name, {
                                   {"debug", &debug},
                                   {"undead", &undead},
                                   {"mode", &mode},
                                   {"language", &language},
                                   {"battle", &battle},
                                   {"shop", &shop},
                                   {"tas", &tas},
                                   {"kr", &kr},
                                   {"shield", &shield},
                                   {"shield_useable", &shield_useable},
                                   {"shielding", &shielding},
                                   {"shieldval", &shieldval},
                                   {"jolt", &jolt},
                                   {"controller", &controller},
                               });
}

}  // namespace hw
