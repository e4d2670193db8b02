#pragma once
// The objects a battle stands on, made at room start: the battle fader, the board, the HUD and
// the four buttons, with the HUD and buttons sliding in from below. Classes not registered yet are
// skipped.
namespace hw {

class Game;

void build_battle_scene(Game& game);

}  // namespace hw
