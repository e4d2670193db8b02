#pragma once
// The turn's generators, by timer, and the tag of the left bones that follow the closing wall.
#include "fights/common/bullet_tag.h"

namespace hw {

enum VoskZhelGenerator { kLeftBones = 0, kKnivesAtSoul = 1, kBlasterPairs = 2, kPelletPairs = 3 };

inline constexpr BulletTag kLeftWallBone{"tmp"};

}  // namespace hw
