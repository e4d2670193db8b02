#pragma once
// Entering and leaving the shop room. Entering remembers the room and what music slot 0 played,
// so leaving brings both back.
#include "runtime/audio.h"

namespace hw {

class Game;

inline constexpr const char* kShopRoom = "room_shop";

// The room music as it was when the shop was entered.
struct ShopReturnMusic {
  rt::SoundId track = -1;  // -1: slot 0 played nothing
  double position = 0;     // seconds
};

// Stores the id and the calling room (by name) in the temporary flags, keeps that room alive
// once and enters the shop room; false, changing nothing, for an id the registry lacks.
bool Shop_Start(Game& game, double id);
// Back to the stored room (room_lobby when it names no room) under a 20-frame fade from black;
// the shop's track stops and the room's own track plays on from where it was.
void Shop_End(Game& game);

}  // namespace hw
