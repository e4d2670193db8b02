/*
 * Overlap with the door restarts the fade and its timer, holds the player and moves them down;
 * once the timer survives to its end, the shop starts and the screen fades back. A shop the
 * registry lacks leaves the player untouched.
 */
#include "overworld/triggers/trigger_warp_shop.h"

#include "core/game.h"
#include "overworld/characters/char_player.h"
#include "overworld/shop/shop_registry.h"
#include "overworld/shop/shop_travel.h"

namespace hw {
namespace {
constexpr int kShopTimer = 0;
}  // namespace

// Enter does not latch: it runs again in every frame of overlap and keeps putting the shop off.
void trigger_warp_shop::on_user(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  if (!Shop_IsExists(game, target_shop)) return;
  // With the default fade times this writes 21 on each frame of overlap, so the countdown only
  // gets through after the player has left the area.
  timer[kShopTimer] = fade.fade_in(game);
  if (char_player* player = find_char_player(game)) {
    player->_moveable_warp = false;
    player->y += kShopDoorPush;
    player->dir = DIR::DOWN;
  }
}

void trigger_warp_shop::on_timer(int n) {
  if (n != kShopTimer) return;
  Game& game = game_of(*this);
  fade.stop_music(game);
  Shop_Start(game, target_shop);
  fade.fade_out(game);
}

std::string trigger_warp_shop::debug_label() const { return "shop(" + rt::to_display_string(target_shop) + ")"; }

rt::FieldRef trigger_warp_shop::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"target_shop", &target_shop}, {"player_dir", &player_dir}});
  if (std::holds_alternative<std::monostate>(own)) own = fade.field(name);
  return std::holds_alternative<std::monostate>(own) ? trigger::member_field(name) : own;
}

}  // namespace hw
