#pragma once
namespace hw {

class world;

// Loads the settings file and applies language, border, fullscreen, volume, difficulty and
// window size. A missing or damaged file leaves every setting at its default.
void apply_settings(world& w);

}  // namespace hw
