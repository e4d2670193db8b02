/*
 * Computes a bone's life and attaches tweens and shakers that go on changing one named field after
 * the call returns.
 */
#include "bullets/bone_motion.h"

#include "core/anim/anim.h"
#include "core/anim/shaker.h"
#include "core/game.h"

namespace hw {

// Duration 60 with pause 10 gives 60 + 20 + 24 = 104.
double sliding_bone_life(double duration, double pause) { return duration == -1 ? -1 : duration + 2 * pause + 24; }

void slide(Game& game, const rt::Instance& bone, std::string_view field, double start, double change, double frames,
           double delay) {
  // The casts drop any fraction of a frame.
  Anim_Create(game, bone.id(), field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, start, change, static_cast<int>(frames),
              static_cast<int>(delay));
}

void jitter(Game& game, const rt::Instance& bone, std::string_view field) {
  auto* s = game.create<shaker>();
  // The shaker holds an id, not a pointer to the bone.
  s->target = bone.id();
  s->var_name = std::string(field);
  s->shake_distance = 2;
  s->shake_speed = 1;
  s->shake_random = false;
  s->shake_decrease = 1;
}

}  // namespace hw
