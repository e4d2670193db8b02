/*
 * Forwards rich text to the function slots in the game's TyperServices, looked up on each call, so
 * a slot wired later takes effect at once.
 */
#include "text/rich_text.h"

#include "core/game.h"

namespace hw {

RichTextSize measure_rich_text(const Game& game, std::string_view font, std::string_view markup) {
  return game.state<TyperServices>().measure_rich_text ? game.state<TyperServices>().measure_rich_text(font, markup) : RichTextSize{};
}

void draw_rich_text(const Game& game, std::string_view font, double x, double y, std::string_view markup) {
  if (game.state<TyperServices>().draw_rich_text) game.state<TyperServices>().draw_rich_text(font, x, y, markup);
}

}  // namespace hw
