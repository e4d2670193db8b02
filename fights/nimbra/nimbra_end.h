#pragma once
// The Nimbra fight's credits, alone in room_nimbra_end; leaving stops every sound before the
// lobby.
#include "fights/common/fight_credits.h"

namespace hw {

class nimbra_end : public fight_credits {
 protected:
  const FightCreditsShape& shape() const override;
};

}  // namespace hw
