#include "core/world/hotkeys.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/util/language.h"
#include "core/world/touch_schemes.h"
#include "core/world/world.h"

namespace hw {

namespace {
bool pressed(world& w, int key) { return w.game().input().key_pressed(key); }
}  // namespace

void hotkey_restart_room(world& w) {
  if (pressed(w, rt::key::F2)) w.game().room_restart();
}

void hotkey_restart_game(world& w) {
  if (!pressed(w, rt::key::F1)) return;
  Game& game = w.game();
  game.renderer().window_set_caption(pick_text(game, "Restarting...", "重启中..."));
  // The runtime runs game end, destroys every instance (persistent ones too) and starts again
  // from the first room, so the world and its service objects are made once, anew.
  game.game_restart();
}

void hotkey_fullscreen(world& w) {
  Game& game = w.game();
  const rt::Input& in = game.input();
  if (!in.key_pressed(rt::key::F4) || in.key_held(rt::key::Alt) || in.key_held(rt::key::Ctrl) ||
      in.key_held(rt::key::Shift))
    return;
  rt::Renderer& r = game.renderer();
  r.window_set_fullscreen(!r.window_fullscreen());
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::FULLSCREEN, r.window_fullscreen() ? 2.0 : 1.0);
  Flag_Save(game, FLAG_TYPE::SETTINGS);
}

void hotkey_touch_scheme(world& w) {
  if (!pressed(w, rt::key::Backspace)) return;
  Game& game = w.game();
  queue_touch_tip(game);
  cycle_touch_scheme(game);
}

}  // namespace hw
