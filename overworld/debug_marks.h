#pragma once
// What the overworld shows developers: room markers (triggers, landmarks) draw only in debug mode
// and while visible, which the debug object switches; their labels are written in the menu font.
#include <string_view>

#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr int kMarkerLabelColour = 4235519;  // orange

bool debug_mark_shown(const rt::Instance& inst);
// The instance's own picture, then its label at (x + dx, y + dy), when the marker shows.
void draw_debug_mark(rt::Instance& inst, std::string_view label, double dx = 0, double dy = 0);
// Text in the menu font, left and top aligned, keeping the caller's draw state.
void draw_debug_text(Game& game, double x, double y, std::string_view text, int colour, double scale = 1);

}  // namespace hw
