#pragma once
namespace hw {

class world;

void hotkey_restart_room(world& w);   // F2
void hotkey_restart_game(world& w);   // F1
void hotkey_fullscreen(world& w);     // F4 with no modifier held
void hotkey_touch_scheme(world& w);   // Backspace

}  // namespace hw
