#pragma once
// What the dialog box reads of the game around it, each in one place so that it follows the
// camera and the player character as those arrive.
#include <string_view>

#include "runtime/instance.h"

namespace hw {

class Game;

struct View {
  double x = 0, y = 0, width = 640, height = 480;
};

// The room area the camera shows; the whole 640x480 screen from the room's origin while no
// camera exists.
View dialog_view(Game& game);

// The overworld player character `char_player`, or null.
rt::Instance* find_player(Game& game);

// The height the player's sprite shows at, 0 without a sprite.
double player_sprite_height(Game& game, const rt::Instance& player);

// Sets one of the player's movement locks (`_moveable_dialog`, `_moveable_encounter`...), when the
// player character exists.
void set_player_lock(Game& game, std::string_view lock, bool moveable);
inline void set_player_dialog_lock(Game& game, bool moveable) { set_player_lock(game, "_moveable_dialog", moveable); }

}  // namespace hw
