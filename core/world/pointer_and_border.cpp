/*
 * Compares the wanted pointer and border with the current ones and calls the window or border code
 * only on a difference. Both functions are meant to be called repeatedly.
 */
#include "core/world/pointer_and_border.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/view/border.h"
#include "core/world/world.h"
#include "core/world/world_seams.h"
#include "core/world/world_settings.h"

namespace hw {

namespace {
constexpr std::array<std::string_view, 4> kYellowSouls{"battle_soul_yellow", "battle_soul_yellow_aqua",
                                                       "battle_soul_yellow_orange", "battle_soul_yellow_aqua_orange"};
}  // namespace

void update_pointer(world& w) {
  Game& game = w.game();
  bool yellow = false;
  for (std::string_view soul : kYellowSouls) yellow = yellow || exists_by_name(game, soul);
  rt::CursorKind kind = !yellow && game.input().mouse_is_over_window() ? rt::CursorKind::Sprite : rt::CursorKind::None;
  // The last request is remembered in the world, so an unchanged pointer costs no window call.
  if (kind == w._cursor) return;
  w._cursor = kind;
  game.renderer().window_set_cursor(kind, kind == rt::CursorKind::Sprite ? game.sprites().find("spr_pointer") : -1);
}

void sync_border(world& w) {
  Game& game = w.game();
  int border = border_setting(game);
  if (border > 0) {
    rt::SpriteId chosen = Border_Get_Sprite(game, border);
    // Setting the same picture again is avoided, while a picture set by other code is replaced at
    // the next call.
    if (Border_GetSprite(game) != chosen) Border_SetSprite(game, chosen);
  } else if (Border_IsEnabled(game)) {
    Border_SetEnabled(game, false);
  }
}

}  // namespace hw
