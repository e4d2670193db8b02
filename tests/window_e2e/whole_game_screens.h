#pragma once
// What each screen of the whole-game run shows in the window: a few colours of its own drawing.
#include "support/whole_game_script.h"
#include "window/window_fixture.h"

namespace test {

void check_screen(Screen screen, const FramePixels& pixels);

}  // namespace test
