/*
 * Shows one line of the keeper's by owning a text_typer: the line ends when its typer is gone, and
 * destroying the line, as Shop_GoState does, takes the typer along. Talk topics wait for that end
 * before they move on.
 */
#include "overworld/shop/shop_dialog_typer.h"

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "overworld/shop/shop.h"
#include "text/text_typer.h"

namespace hw {

void shop_dialog_typer::on_create() {
  _typer = game_of(*this).create<text_typer>(x + text_offset_x, y + text_offset_y)->id();
  // The text comes a frame later, so the confirm that started the line does not also skip it.
  timer[0] = 1;
}

void shop_dialog_typer::on_timer(int n) {
  if (n != 0) return;
  if (auto* typer = dynamic_cast<text_typer*>(game_of(*this).find(_typer)))
    typer->set_text(kShopLinePrefix + text + "{pause}{end}");
}

void shop_dialog_typer::on_step() {
  Game& game = game_of(*this);
  rt::Instance* typer = game.find(_typer);
  // When `fast` is set, confirm cuts the line short; typer and line both go in this same step.
  if (typer && fast && Input_IsPressed(game, INPUT::CONFIRM)) {
    game.destroy(*typer);
    typer = nullptr;
  }
  if (!typer) {
    game.destroy(*this);
    return;
  }
  typer->x = x + text_offset_x;
  typer->y = y + text_offset_y;
}

void shop_dialog_typer::on_destroy() {
  if (rt::Instance* typer = game_of(*this).find(_typer)) game_of(*this).destroy(*typer);
}

void Shop_DialogStart(Game& game, const std::string& text) {
  shop* screen = game.first<shop>();
  if (!screen) return;
  // With the default layout this is (40, 260), in the doubled coordinates of the screen rather
  // than those of the 320x240 area.
  const double x = screen->border_x1 + 2 * screen->width_text - 10;
  const double y = 2 * screen->border_y1 + 2 * screen->height_text;
  auto* line = game.create<shop_dialog_typer>(x, y);
  // on_create has already run by now; the text is still in time because it is read only when the
  // timer fires.
  line->text = text;
  screen->_dialog = true;
}

}  // namespace hw
