/*
 * Reads the stored settings through one helper with a fallback for each, and pushes them into the
 * world, the border, the renderer and the game's globals. The flags must be loaded first, and the
 * border and fullscreen must be settled before the window size, which looks at both.
 */
#include "core/world/world_settings.h"

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/util/language.h"
#include "core/view/border.h"
#include "core/view/window_size.h"
#include "core/world/world.h"

namespace hw {

namespace {

double setting(const Game& game, int slot, double fallback) {
  return Flag_GetNumber(game, FLAG_TYPE::SETTINGS, slot, fallback);
}

void apply_language(Game& game) {
  // 1 for a system set to "zh", 0 for any other language.
  double system_default = game.platform().system_language() == "zh" ? 1 : 0;
  // A stored value that is no language is damage in the file: the system's language serves.
  if (!Language_Set(game, setting(game, FLAG_SETTINGS::LANGUAGE, system_default))) Language_Set(game, system_default);
}

void apply_border(Game& game) {
  int border = border_setting(game);
  if (border == 0) {
    Border_SetEnabled(game, false);
    return;
  }
  Border_SetEnabled(game, true);
  Border_SetSprite(game, Border_Get_Sprite(game, border));
}

void apply_window_size(world& w, Game& game) {
  w._window_size = setting(game, FLAG_SETTINGS::WINDOW_SIZE, 1);
  // The size is kept in the world even when it is not applied: a border or a fullscreen window
  // leaves the window as it is.
  if (!Border_IsEnabled(game) && !game.renderer().window_fullscreen()) Window_Size_Set(game, w._window_size);
}

}  // namespace

int border_setting(const Game& game) {
  double border = setting(game, FLAG_SETTINGS::BORDER, 0);
  // The range is tested before the cast, because casting a double that no int can hold is
  // undefined. The fraction is dropped: 2.7 gives 2.
  return std::isfinite(border) && std::fabs(border) < 1e9 ? static_cast<int>(border) : 0;
}

void apply_settings(world& w) {
  Game& game = w.game();
  Flag_Load(game, FLAG_TYPE::SETTINGS);
  apply_language(game);
  apply_border(game);
  bool desktop = !game.platform().is_phone();
  if (desktop && setting(game, FLAG_SETTINGS::FULLSCREEN, 1) == 2) game.renderer().window_set_fullscreen(true);
  w.volume = setting(game, FLAG_SETTINGS::VOLUME, 1);
  game.global.mode = setting(game, FLAG_SETTINGS::MODE, 0);
  if (desktop) apply_window_size(w, game);
}

}  // namespace hw
