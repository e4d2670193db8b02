/*
 * Sets the window caption at room start, letting pick_text choose between the marker's two texts.
 */
#include "overworld/rooms/hint_caption.h"

#include "core/game.h"
#include "core/util/language.h"

namespace hw {

void hint_caption::on_room_start() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption(pick_text(game, english, chinese));
}

}  // namespace hw
