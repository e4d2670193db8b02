#pragma once
// The overlay's lines that depend on where the game is: in a battle (soul, menu, turn, board and
// the soul mode's own fields), with the player character out of a battle, and on the screens that
// show their choice. Each line is the row it is drawn at and its text.
#include <string>
#include <vector>

namespace hw {

class Game;

struct OverlayLine {
  double y;
  std::string text;
};

std::vector<OverlayLine> battle_overlay_lines(Game& game);
std::vector<OverlayLine> character_overlay_lines(Game& game);
std::vector<OverlayLine> screen_choice_lines(Game& game);

}  // namespace hw
