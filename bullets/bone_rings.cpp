/*
 * Builds two kinds of bone ring. The fixed ring is a set of independent bones, each given its own
 * tweens along a radius, while the rotating one is a single instance whose ray length is tweened.
 * Both take their delays from pause, so the warning and the slides must be given the same value.
 */
#include "bullets/bone_rings.h"

#include <cmath>

#include "bullets/board_place.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_makers.h"
#include "bullets/bone_motion.h"
#include "bullets/bullet_maker.h"
#include "bullets/round_bone.h"
#include "core/anim/anim.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr double kSlideFrames = 16;

// One bone of the fixed ring: made in place, turned to point inward, moved out to one length
// beyond, then slid in and (unless it holds) out again along its radius.
bool make_ring_bone(Game& game, const BoardPlace& board, double dir, double gap, double length, double type,
                    double pause, double duration, rt::ClassId obj, rt::SpriteId spr_body, rt::SpriteId spr_end) {
  const rt::Point in_place = point_at(board.x, board.y, gap, dir);
  const rt::Point away = point_at(board.x, board.y, gap + length, dir);
  // Made first, so that a refusal stops before any tween or shaker is created for it.
  rt::Instance* bone = Battle_MakeBone(game, in_place.x, in_place.y, length, 0, 0, type, 0, dir, 0, false,
                                       sliding_bone_life(duration, pause), obj, spr_body, spr_end);
  if (!bone) return false;
  bone->set_field("angle", dir + 180);
  bone->x = away.x;
  bone->y = away.y;
  // The x and y tweens share their start and frame count and are linear, so together they trace a
  // straight radial line. With gap 100 and length 40, the radius goes from 140 to 100.
  slide(game, *bone, "x", away.x, in_place.x - away.x, kSlideFrames, pause);
  slide(game, *bone, "y", away.y, in_place.y - away.y, kSlideFrames, pause);
  if (duration != -1) {
    // Counted from creation, not from the end of the slide in: pause 10 and duration 60 give 86,
    // and the slide ends at 102, within the life of 104.
    const double out_delay = kSlideFrames + pause + duration;
    slide(game, *bone, "x", in_place.x, away.x - in_place.x, kSlideFrames, out_delay);
    slide(game, *bone, "y", in_place.y, away.y - in_place.y, kSlideFrames, out_delay);
  }
  jitter(game, *bone, "y");
  return true;
}

}  // namespace

void Battle_MakeBoneWallRound(Game& game, double dir_add, double gap, double length, double type, double pause,
                              double duration, rt::ClassId obj, rt::SpriteId spr_body, rt::SpriteId spr_end) {
  // Written as a negation so that NaN is turned away too.
  if (!(dir_add > 0)) return;
  const BoardPlace board = board_place(game);
  // Rounded down: a dir_add of 50 gives 7 bones, at 0 to 300, with a wider space of 60 before the
  // first.
  const int bones = static_cast<int>(std::floor(360 / dir_add));
  double dir = 0;
  for (int k = 0; k < bones; ++k, dir += dir_add)
    if (!make_ring_bone(game, board, dir, gap, length, type, pause, duration, obj, spr_body, spr_end)) return;
  // The radius of the bones' inner ends: gap 100 and length 40 give 80. It is skipped when a bone
  // was refused.
  warn_with_circle(game, gap - length / 2, pause);
}

oRoundBone* Battle_MakeBoneWallRound_Rotate(Game& game, double angle, double length, double type, double pause,
                                            double duration, bool sound, bool anim, rt::ClassId obj,
                                            rt::SpriteId spr_body, rt::SpriteId spr_end) {
  oRoundBone* ring = make_bullet_of<oRoundBone>(game, obj, 0, 0);
  if (!ring) return nullptr;
  ring->_bones_angle = angle;
  if (spr_body >= 0) ring->_spr_bone_body = spr_body;
  if (spr_end >= 0) ring->_bone_end = spr_end;
  // An animated ring starts with no rays and the tween grows them; otherwise they have full length
  // at once.
  ring->_bones_length = anim ? 0 : length;
  ring->type = type;
  ring->timer[0] = 1;
  if (anim) {
    slide(game, *ring, "_bones_length", 0, length, kSlideFrames, pause);
    // Starts from the full length and takes it all away again. With a duration of -1 this tween is
    // not made and the rays stay out.
    if (duration != -1) slide(game, *ring, "_bones_length", length, -length, kSlideFrames, kSlideFrames + pause + duration);
  }
  if (sound) warn_with_circle(game, oRoundBone::kRadius - length, pause);
  return ring;
}

}  // namespace hw
