/*
 * Writes one window scale to two live objects and the settings flag, then resizes the window if
 * the scale is listed.
 */
#include "core/view/window_size.h"

#include <cmath>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {
namespace {

struct WindowScale {
  double scale;
  int width, height;
};
constexpr WindowScale kWindowScales[] = {{1, 640, 480}, {1.5, 960, 720}, {2, 1280, 960}};

void store_in(Game& game, std::string_view class_name, double window_size) {
  // An object that does not exist is skipped; the flag is still written.
  if (rt::Instance* inst = first_by_name(game, class_name)) inst->set_field("_window_size", window_size);
}

}  // namespace

void Window_Size_Set(Game& game, double window_size) {
  if (!std::isfinite(window_size)) return;
  store_in(game, "obj_settings", window_size);
  store_in(game, "world", window_size);
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::WINDOW_SIZE, window_size);
  for (const WindowScale& s : kWindowScales)
    if (s.scale == window_size) game.renderer().window_set_size(s.width, s.height);
}

}  // namespace hw
