#pragma once
// What the cutscene and the battle share on screen: a lasting blur of 0.3, a jittering 1-px
// colour split and the purple strip rising from the bottom edge.
namespace hw {

class Game;

void make_ravu_screen_effects(Game& game);
void make_ravu_purple_strip(Game& game);
inline void make_ravu_screen_look(Game& game) {
  make_ravu_screen_effects(game);
  make_ravu_purple_strip(game);
}

}  // namespace hw
