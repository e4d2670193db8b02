#include "core/sound_seam.h"

namespace hw {

void play_sound(Game& /*game*/, std::string_view /*sound*/) {}
void stop_sound(Game& /*game*/, std::string_view /*sound*/) {}

}  // namespace hw
