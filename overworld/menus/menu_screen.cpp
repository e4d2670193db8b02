/*
 * Drawing and typer helpers for the menu screens. Typers are handed out as instance ids, which
 * their owner keeps and later gives back to destroy_menu_typer.
 */
#include "overworld/menus/menu_screen.h"

#include "core/game.h"
#include "text/panel_rect.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr double kPanelBorder = 6;

}  // namespace

void draw_panel(rt::Renderer& renderer, double left, double top, double width, double height) {
  // White first, then black inset on all four sides: a 232 x 128 panel at (16, 32) gets a 220 x
  // 116 black area at (22, 38).
  fill_rect(renderer, left, top, width, height, rt::c_white, 1);
  fill_rect(renderer, left + kPanelBorder, top + kPanelBorder, width - 2 * kPanelBorder, height - 2 * kPanelBorder,
            rt::c_black, 1);
}

void draw_heart(Game& game, double x, double y, double angle, int tint) {
  const rt::SpriteId heart = game.sprites().find("spr_battle_soul_red");
  if (heart >= 0) game.renderer().draw_sprite_ext(heart, 0, x, y, 1, 1, angle, tint, 1);
}

rt::InstanceId make_menu_typer(Game& game, double x, double y, std::string markup) {
  auto* typer = game.create_depth<text_typer>(x, y, kMenuTextDepth);
  typer->set_text(std::move(markup));
  return typer->id();
}

void destroy_menu_typer(Game& game, rt::InstanceId& typer) {
  // The id is reset even when the instance is already gone, so a second call does nothing.
  if (rt::Instance* inst = game.find(typer)) game.destroy(*inst);
  typer = rt::kNoone;
}

}  // namespace hw
