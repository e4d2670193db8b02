#pragma once
// The Brom core fight's credits in room_core_brom_end, over the date music; leaving returns to the
// lobby.
#include "fights/common/fight_credits.h"

namespace hw {

class Game;

class brom_core_end : public fight_credits {
 protected:
  const FightCreditsShape& shape() const override;
};

void add_room_core_brom_end(Game& game);

}  // namespace hw
