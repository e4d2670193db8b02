#pragma once
// What the recorder and the player share on the screen layer: the blinking icon and red text.
#include <string_view>

namespace hw {

class Game;

// The blink counter runs 0..61 and the icon shows while it is at most 45: 46 frames of every 62.
// A counter held at 0 shows the icon steadily.
inline constexpr int kDemoBlinkReset = 60;
inline constexpr int kDemoBlinkShowMax = 45;

int next_demo_blink(int tick);
// The icon at (320, 80), twice its size, when the sprite exists and the counter says so.
void draw_demo_icon(Game& game, std::string_view sprite_name, int tick);

enum class DemoTextAlign { Left, Centre, Right };
// Red overlay text in the draw font, its top at y, aligned on x.
void draw_demo_text(Game& game, double x, double y, std::string_view text, DemoTextAlign align);

}  // namespace hw
