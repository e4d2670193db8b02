/*
 * Creates typers and hands out their ids, so screens hold no pointers to them.
 */
#include "frontend/common/screen_texts.h"

#include "core/game.h"
#include "text/text_typer.h"

namespace hw {

rt::InstanceId make_screen_text(Game& game, double x, double y, std::string markup) {
  auto* typer = game.create_depth<text_typer>(x, y, 0);
  typer->set_text(std::move(markup));
  return typer->id();
}

void destroy_screen_text(Game& game, rt::InstanceId& typer) {
  if (rt::Instance* t = game.find(typer)) game.destroy(*t);
  // Clearing the caller's id makes a second call harmless.
  typer = rt::kNoone;
}

}  // namespace hw
