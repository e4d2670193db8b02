#pragma once

namespace hw {

class Game;

// The game-selection screen (room_games) and the Emberlay title card (room_logo_emberlay).
void register_games(Game& game);

}  // namespace hw
