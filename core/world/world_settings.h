#pragma once
namespace hw {

class Game;
class world;

// FLAG_SETTINGS::BORDER (default 0) as a whole number. A value no int can hold (infinite, not a
// number, or huge, as a damaged settings file may give) counts as 0, no border.
int border_setting(const Game& game);

// Loads the settings file and applies language, border, fullscreen, volume, difficulty and
// window size. A missing or damaged file leaves every setting at its default.
void apply_settings(world& w);

}  // namespace hw
