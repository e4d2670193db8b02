/*
 * Keeps the shops in a map held by the game's state and looks their values up by id. Shop_Init
 * empties the map before Shop_Custom fills it, so running it again leaves no entry from before.
 */
#include "overworld/shop/shop_registry.h"

#include "core/game.h"

namespace hw {

namespace {

ShopRegistry& registry(const Game& game) { return game.state<ShopRegistry>(); }

// The member pointer picks the field, so the three getters share one lookup and one fallback. It
// uses find, because asking for an unknown id must not create an entry.
double number_of(const Game& game, double id, rt::Value ShopEntry::*key) {
  const auto& shops = registry(game).shops;
  auto it = shops.find(id);
  if (it == shops.end() || !rt::is_number(it->second.*key)) return -1;
  return rt::as_number(it->second.*key);
}

}  // namespace

bool Shop_Init(Game& game) {
  registry(game).shops.clear();
  return Shop_Custom(game);
}

bool Shop_Custom(Game& game) {
  const double keeper = game.classes().find("shop_host_test");
  return Shop_Set(game, 0, keeper, -4.0, game.global.get_number("_bgm_shop", -1));
}

bool Shop_Set(Game& game, double id, const rt::Value& host, const rt::Value& background, const rt::Value& bgm,
              bool pause_bgm, bool quick) {
  if (id < 0) return false;
  // The whole entry is replaced, so nothing of an earlier shop with the same id survives.
  registry(game).shops[id] = ShopEntry{.host = host, .bgm = bgm, .background = background, .pause_bgm = pause_bgm,
                                       .quick = quick};
  return true;
}

bool Shop_IsExists(const Game& game, double id) { return registry(game).shops.contains(id); }

double Shop_GetHost(const Game& game, double id) { return number_of(game, id, &ShopEntry::host); }
double Shop_GetBGM(const Game& game, double id) { return number_of(game, id, &ShopEntry::bgm); }
double Shop_GetBackground(const Game& game, double id) { return number_of(game, id, &ShopEntry::background); }

bool Shop_Uninit(Game& game) {
  registry(game).shops.clear();
  return true;
}

}  // namespace hw
