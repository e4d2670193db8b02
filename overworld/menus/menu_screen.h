#pragma once
// What the overworld's menu screens share: their depth, the panel frame, the red heart and their
// instant typers on the screen layer.
#include <string>

#include "runtime/draw/colour.h"
#include "runtime/ids.h"

namespace rt {
class Renderer;
}

namespace hw {

class Game;

inline constexpr double kMenuScreenDepth = -100;
inline constexpr double kMenuTextDepth = -200;

// Typer settings before every text of a screen, in the menu font or the dialog font.
inline constexpr const char* kMenuFontPrefix =
    "{shadow false}{scale 2}{font 1}{instant true}{gui true}{depth -200}";
inline constexpr const char* kDialogFontPrefix =
    "{shadow false}{scale 2}{font 0}{instant true}{gui true}{depth -200}";

// A white panel of width x height from (left, top), black inside but for its 6-pixel border.
void draw_panel(rt::Renderer& renderer, double left, double top, double width, double height);
// The red heart that marks the chosen row, centred on (x, y).
void draw_heart(Game& game, double x, double y, double angle = 0, int tint = rt::c_white);

// One line per slot, each the slot's name followed by "&" (an empty name makes an empty line).
// Item and contact names are the game's own markup and keep it.
template <class NameOf>
std::string name_lines(int slots, NameOf&& name_of) {
  std::string text;
  for (int slot = 0; slot < slots; ++slot) text += name_of(slot) + "&";
  return text;
}

// A typer of the markup at (x, y); its instant text is laid out in the end step of this frame.
rt::InstanceId make_menu_typer(Game& game, double x, double y, std::string markup);
// Destroys the typer when it still exists and forgets it.
void destroy_menu_typer(Game& game, rt::InstanceId& typer);

}  // namespace hw
