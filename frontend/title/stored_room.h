#pragma once

namespace hw {

class Game;

// Goes to the room a loaded game was saved in; a stored room that names no room, or the first
// room, enters the lobby.
void goto_stored_room(Game& game);

}  // namespace hw
