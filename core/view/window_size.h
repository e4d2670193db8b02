#pragma once
// The window scale setting: 1 (640x480), 1.5 (960x720) or 2 (1280x960).
namespace hw {

class Game;

// Stores the scale in the open settings screen's copy (when one exists), in `world._window_size`
// and in FLAG_SETTINGS::WINDOW_SIZE (written to the file only when the settings are saved), then
// sizes the window; any other scale is stored but resizes nothing, and a scale that is infinite
// or not a number is refused, changing nothing. Looks neither at fullscreen
// nor at the border: its callers decide when to call it.
void Window_Size_Set(Game& game, double window_size);

}  // namespace hw
