#pragma once
// One flying piece of the shattered soul: it leaves at 6 px a frame in a random direction, drawn
// toward one of the four sides by a faint gravity, and is gone once it has left the room.
#include "runtime/instance.h"

namespace hw {

inline constexpr const char* kShardSprite = "spr_battle_soul_shard";

class gameover_shard : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace hw
