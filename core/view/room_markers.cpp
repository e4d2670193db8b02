/*
 * Applies a room's view hints from timer 0, changing the shared border or camera.
 */
#include "core/view/room_markers.h"

#include "core/game.h"
#include "core/view/border.h"
#include "core/view/camera.h"

namespace hw {

void hint_border::on_timer(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  // Asking only on a difference avoids starting a fade to the picture already shown.
  if (Border_GetSprite(game) != sprite) Border_SetSprite(game, sprite);
}

rt::FieldRef hint_border::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"sprite", &sprite}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void hint_half_size::on_timer(int n) {
  if (n != 0) return;
  // Without a camera the hint does nothing.
  if (camera* cam = game_of(*this).first<camera>()) {
    cam->scale_x = 2;
    cam->scale_y = 2;
  }
}

}  // namespace hw
