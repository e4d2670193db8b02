#pragma once
// The dialog box's name tag and side options go through the rich-text seams of the typer
// services; an unwired seam measures 0 by 0 and draws nothing.
#include <string_view>

#include "text/typer_services.h"

namespace hw {

class Game;

RichTextSize measure_rich_text(const Game& game, std::string_view font, std::string_view markup);
void draw_rich_text(const Game& game, std::string_view font, double x, double y, std::string_view markup);

}  // namespace hw
