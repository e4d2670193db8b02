#pragma once
// The typers a menu screen shows its texts with: each made at depth 0 from one markup string and
// destroyed together when the screen builds its texts again.
#include <array>
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

// A typer at (x, y), depth 0, typing `markup`; its id.
rt::InstanceId make_screen_text(Game& game, double x, double y, std::string markup);
// Destroys the typer when it still exists and forgets it.
void destroy_screen_text(Game& game, rt::InstanceId& typer);

template <class Screen, std::size_t N>
void destroy_screen_texts(Game& game, Screen& screen, const std::array<rt::InstanceId Screen::*, N>& fields) {
  for (rt::InstanceId Screen::*field : fields) destroy_screen_text(game, screen.*field);
}

}  // namespace hw
