// The heart that marks the chosen row: the red soul picture stretched to 8 by 8 pixels.
#include <optional>

#include "core/game.h"
#include "overworld/shop/shop.h"

namespace hw {

namespace {

constexpr double kHeartSize = 8;

struct Spot {
  double x, y;
};

// An empty result means no heart is drawn, which is how the greeting and the way out look, and
// Sell too when the keeper is missing or does not buy.
std::optional<Spot> heart_spot(const shop& s) {
  const bool buys = s.host() && s.host()->sold_available;
  switch (s._state) {
    case SHOP_STATE::MENU: return Spot{229, 134.5 + 20 * s._index};
    case SHOP_STATE::BUY:
      // The two answers are 17 pixels apart, so the heart stands at y 168.5 for the first and
      // 185.5 for the second.
      if (s._choice_state == SHOP_BUY::QUESTION) return Spot{221, 168.5 + 17 * s._index_buy};
      return Spot{12, 134.5 + 20 * s._index};
    case SHOP_STATE::SELL:
      if (!buys) return std::nullopt;
      if (s._choice_state == SHOP_SELL::QUESTION) return Spot{92 + 72.0 * s._index_sell, 185};
      if (s._index == kShopSellExit) return Spot{12, 214};
      // Slot 5 is in column 5 % 2 = 1 and row 5 / 2 = 2, so its heart stands at (172, 174); the
      // division has to stay an integer one.
      return Spot{12 + 160.0 * (s._index % 2), 134 + 20.0 * (s._index / 2)};
    case SHOP_STATE::TALK:
      if (!s.keeper_silent()) return std::nullopt;
      return Spot{12, 134.5 + 20 * s._index};
    default: return std::nullopt;
  }
}

}  // namespace

void shop::draw_heart(Game& game) {
  const std::optional<Spot> at = heart_spot(*this);
  if (!at) return;
  game.renderer().draw_sprite_stretched_ext(game.sprites().find("spr_battle_soul_red"), 0, at->x, at->y, kHeartSize,
                                            kHeartSize, rt::c_white, 1);
}

}  // namespace hw
