#pragma once
// The dialog box's name tag and side options go through the rich-text renderer seam of the typer
// services. Until the renderer is wired, texts measure as plain glyphs of the typer's metrics
// (one line) and draw nothing.
#include <string_view>

#include "text/typer_services.h"

namespace hw {

class Game;

RichTextSize measure_rich_text(const Game& game, std::string_view font, std::string_view markup);
void draw_rich_text(const Game& game, std::string_view font, double x, double y, std::string_view markup);

}  // namespace hw
