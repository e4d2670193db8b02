/*
 * Ties each text to an instance id held by the screen and builds the window caption from the
 * engine's name and the screen's.
 */
#include "frontend/boot/boot_text.h"

#include "core/game.h"
#include "core/util/language.h"
#include "core/world/world.h"
#include "text/text_typer.h"

namespace hw {

rt::InstanceId make_boot_typer(Game& game, double x, double y, std::string text) {
  auto* typer = game.create_depth<text_typer>(x, y, 0);
  typer->set_text(std::move(text));
  return typer->id();
}

void destroy_boot_typer(Game& game, rt::InstanceId& typer) {
  // Looked up by id, so a typer already gone is skipped.
  if (rt::Instance* inst = game.find(typer)) game.destroy(*inst);
  // A repeated call then has nothing left to destroy.
  typer = rt::kNoone;
}

void set_screen_caption(Game& game, std::string_view english, std::string_view chinese) {
  game.renderer().window_set_caption(std::string(kGameCaption) + " - " +
                                     std::string(IsChs(game) ? chinese : english));
}

}  // namespace hw
