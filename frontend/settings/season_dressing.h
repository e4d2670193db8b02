#pragma once
// The seasonal dressing the settings and credits screens share: the month's menu music and the
// falling season particles. The settings screen also circles the month's phrase.
#include <string>

namespace hw {

class Game;
class obj_season_effect;

// The month's menu stream, looped, unless it is playing already: a restarted room carries it on.
void start_season_music(Game& game);
// One particle at a random x across the room's top, at full size and on its fast fade.
obj_season_effect& make_season_particle(Game& game);
// The month's phrase in the current language; `&` breaks its lines.
const std::string& season_phrase(const Game& game);

}  // namespace hw
