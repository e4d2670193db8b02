#pragma once
// The shop registry (`global._shop`): shop id to its keeper class, music stream and background
// picture. The world fills it at program start and frees it at program end.
#include <map>

#include "runtime/value.h"

namespace hw {

class Game;

struct ShopEntry {
  rt::Value host;        // the keeper class, a child of shop_host
  rt::Value bgm = -1.0;  // the stream played on music slot 0 in the shop; -1 none
  rt::Value background;  // a picture drawn behind everything; -1 or -4 none
  bool pause_bgm = true;  // stored, read by nothing
  bool quick = false;     // stored, read by nothing
};

struct ShopRegistry {
  std::map<double, ShopEntry> shops;
};

bool Shop_Init(Game& game);
// The game's shops: shop 0 is the test keeper's, without background, with the shop music.
bool Shop_Custom(Game& game);
// Empties (or makes) the entry of `id`; false for a negative id, which stores nothing.
bool Shop_Set(Game& game, double id, const rt::Value& host, const rt::Value& background,
              const rt::Value& bgm = -1.0, bool pause_bgm = true, bool quick = false);
bool Shop_IsExists(const Game& game, double id);
// The entry's value; -1 for an id the registry lacks or a value that is not a number.
double Shop_GetHost(const Game& game, double id);
double Shop_GetBGM(const Game& game, double id);
double Shop_GetBackground(const Game& game, double id);
bool Shop_Uninit(Game& game);

}  // namespace hw
