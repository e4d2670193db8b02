/*
 * Joins the game's name and one title into the window caption; unlike pick_text, a language that
 * is not Chinese gets the English title.
 */
#include "core/util/screen_caption.h"

#include <string>

#include "core/game.h"
#include "core/util/language.h"
#include "core/world/world.h"

namespace hw {

void set_screen_caption(Game& game, std::string_view english, std::string_view chinese) {
  game.renderer().window_set_caption(std::string(kGameCaption) + " - " + std::string(IsChs(game) ? chinese : english));
}

}  // namespace hw
