/*
 * Paints the scene behind the lower panel from values copied off the shop screen. The screen must
 * exist before this instance is created, or the defaults stay. Each step copies only the sliding
 * panel's height again, so later changes to the other values do not arrive here. Drawing goes from
 * back to front: background, keeper, then the panel in Buy.
 */
#include "overworld/shop/shop_ui_deeperpart.h"

#include "core/game.h"
#include "core/view/filled_rectangle.h"
#include "overworld/shop/shop.h"

namespace hw {

namespace {

constexpr int kWhite = 16777215;
constexpr int kBlack = 0;
constexpr double kPanelHeight = 80;
constexpr double kLeftFrame = 5;  // as wide as the white bar between the columns (209 to 213)
constexpr double kHostX = 160, kHostY = 118;

// Negative numbers stand for no picture and are turned away before the cast to a sprite id.
bool is_picture(Game& game, double sprite) {
  return sprite >= 0 && game.sprites().get(static_cast<rt::SpriteId>(sprite)) != nullptr;
}

}  // namespace

void shop_ui_deeperpart::on_create() {
  const shop* screen = game_of(*this).first<shop>();
  if (!screen) return;
  buy_info_x = screen->buy_info_x;
  buy_info_y = screen->buy_info_y;
  buy_info_inst_y = screen->buy_info_inst_y;
  border_x2 = screen->border_x2;
  border_width = screen->border_width;
  _background = screen->_background;
  if (const shop_host* keeper = screen->host()) _host = keeper->host_sprite;
}

void shop_ui_deeperpart::on_step() {
  if (const shop* screen = game_of(*this).first<shop>()) buy_info_inst_y = screen->buy_info_inst_y;
}

void shop_ui_deeperpart::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  if (is_picture(game, _background)) r.draw_sprite(static_cast<rt::SpriteId>(_background), 0, 0, 0);
  if (is_picture(game, _host)) r.draw_sprite(static_cast<rt::SpriteId>(_host), 0, kHostX, kHostY);
  const shop* screen = game.first<shop>();
  if (!screen || screen->_state != SHOP_STATE::BUY) return;
  const double y = buy_info_inst_y;
  fill_rectangle(r, buy_info_x, y, border_x2, y + kPanelHeight, kWhite, 1);
  // The black area inside the white one leaves the frame. With the default sizes and the top at
  // 120, white spans 209 to 319 by 120 to 200 and black 214 to 315 by 124 to 196.
  fill_rectangle(r, buy_info_x + kLeftFrame, y + border_width, border_x2 - border_width, y + kPanelHeight - border_width,
                 kBlack, 1);
}

}  // namespace hw
