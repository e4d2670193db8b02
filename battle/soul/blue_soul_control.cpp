/*
 * Throws the soul by writing the fields that `battle_soul_gravity` reads in its next step, after
 * making sure that a gravity mode is active. Nothing moves in the call itself. The enemy variants
 * queue their pose tweens first and then use the same throw.
 */
#include "battle/soul/blue_soul_control.h"

#include <string_view>

#include "battle/soul/gravity_souls.h"
#include "battle/soul_calls.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

// The two poses of a throw toward each side.
struct Poses {
  double up[2], down[2], left[2], right[2];
};
constexpr Poses kSkeletonPoses{{2, 3}, {4, 5}, {7, 6}, {6, 7}};
constexpr Poses kNimbraPoses{{1, 2}, {3, 4}, {7, 8}, {5, 6}};
constexpr int kPoseDelays[] = {0, 5, 30};

// The angles are compared exactly, and whatever is not 90, 270 or 180 takes the right-hand poses.
const double* poses_for(const Poses& p, double dir) {
  if (dir == 90) return p.up;
  if (dir == 270) return p.down;
  if (dir == 180) return p.left;
  return p.right;
}

// Three tweens of no length: the first pose at once, the second after 5 frames, rest after 30.
void pose(Game& game, std::string_view enemy, const Poses& poses, double dir) {
  const rt::ClassId cls = game.classes().find(enemy);
  // An absent enemy just skips the pose; the callers still carry out the slam.
  if (cls == rt::kNoone || game.count(cls) == 0) return;
  const double* two = poses_for(poses, dir);
  const double values[] = {two[0], two[1], 0};
  for (int i = 0; i < 3; ++i)
    Anim_Create(game, cls, "_body", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, values[i], 0, 0, kPoseDelays[i]);
}

}  // namespace

void BlueSoulControl(Game& game, double dir, double speed) {
  // Either blue mode is kept as it is, so a slam does not take the reversed controls away.
  if (!exists_by_name(game, "battle_soul_blue") && !exists_by_name(game, "battle_soul_blue_aqua"))
    Battle_SetSoul(game, game.classes().find("battle_soul_blue"));
  auto* soul = dynamic_cast<battle_soul_gravity*>(soul_of(game));
  if (!soul) return;
  // A pending impact also protects the throw's speed when the soul starts against the opposite
  // side, where `move` would otherwise be zeroed.
  soul->impact = true;
  soul->dir = dir;
  soul->impact_shake = true;
  soul->move = speed;
  // Must not stay standing: with the supports cleared below, the next step would treat it as
  // walking off an edge and set `move` to 0.
  soul->jump_state = JUMP_STATE::AIRBORNE;
  soul->on_block = soul->on_board = soul->on_platform = 0;
}

void BlueSoulControl_BromCore(Game& game, double dir, double speed) {
  pose(game, "battle_enemy_brom_core", kSkeletonPoses, dir);
  BlueSoulControl(game, dir, speed);
}

void BlueSoulControl_VOSKxZHEL(Game& game, double dir, double speed) {
  pose(game, "battle_enemy_vosk_zhel_p1", kSkeletonPoses, dir);
  BlueSoulControl(game, dir, speed);
}

void BlueSoulControl_Nimbra(Game& game, double dir) {
  pose(game, "battle_enemy_nimbra", kNimbraPoses, dir);
  BlueSoulControl(game, dir, 3);
}

}  // namespace hw
