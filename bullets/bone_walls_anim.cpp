/*
 * Builds each standing wall in one pass, with all timing worked out up front. The four public
 * functions only translate their arguments into a start point, a signed step and an orientation.
 * The shared loop then makes each bone at length 0 and queues its growth and its shrink together,
 * so nothing has to watch the row afterwards; the lifetime given to the bone removes it.
 */
#include <algorithm>

#include "bullets/bone_makers.h"
#include "bullets/bone_walls.h"
#include "core/anim/anim.h"
#include "core/game.h"

namespace hw {

namespace {

struct Growth {
  ANIM_TWEEN tween;
  ANIM_EASE ease;
};

// The comparison is exact, so a kind other than 0, 1 or 2, fractions included, grows linearly.
Growth growth_curve(double kind) {
  if (kind == 0) return {ANIM_TWEEN::QUAD, ANIM_EASE::IN_OUT};
  if (kind == 1) return {ANIM_TWEEN::BACK, ANIM_EASE::OUT};
  if (kind == 2) return {ANIM_TWEEN::BOUNCE, ANIM_EASE::OUT};
  return {ANIM_TWEEN::LINEAR, ANIM_EASE::IN};
}

// What the four animated walls share; they differ in where bone n stands and in its angle.
struct GrowingRow {
  // Position of bone 0 and the signed offset to the next bone; each wall uses one step and leaves
  // the other 0.
  double x, y, step_x, step_y;
  bool vertical;
  double length, color, count, intro_time, between_delay, duration, intro_anim, intro_delay;
};

void grow_row(Game& game, const GrowingRow& row) {
  const Growth curve = growth_curve(row.intro_anim);
  // Shrinking is two frames shorter than growing. An intro_time under 2 makes this negative, which
  // is why the lifetime below clamps it to 0.
  const double shrink_frames = row.intro_time - 2;
  // A count of 0 or less makes no bones, and a fraction rounds up: 2.5 makes three.
  for (int n = 0; n < row.count; ++n) {
    // The duration counts from the start of a bone's growth, not its end. With intro_delay 10,
    // between_delay 5, intro_time 20 and duration 60, bone 2 grows from frame 20, shrinks from
    // frame 80 and lives max(40, 80 + 18) = 98 frames.
    const double grow_delay = row.between_delay * n + row.intro_delay;
    const double shrink_delay = grow_delay + row.duration;
    // Kept until its shrink has ended (or its growth, were that later), not a moment less.
    const double life = std::max(grow_delay + row.intro_time, shrink_delay + std::max(0.0, shrink_frames));
    const double x = row.x + row.step_x * n, y = row.y + row.step_y * n;
    rt::Instance* bone = row.vertical ? Battle_MakeBoneV(game, x, y, 0, 0, 0, row.color, 0, 0, false, life)
                                      : Battle_MakeBoneH(game, x, y, 0, 0, 0, row.color, 0, 0, false, life);
    // One bone that cannot be made ends the row; those before it keep their animations.
    if (!bone) return;
    Anim_Create(game, bone->id(), "length", curve.tween, curve.ease, 0, row.length, static_cast<int>(row.intro_time),
                static_cast<int>(grow_delay));
    // The value after the start is a change, not a target, so -length brings the bone back to 0.
    Anim_Create(game, bone->id(), "length", curve.tween, curve.ease, row.length, -row.length,
                static_cast<int>(shrink_frames), static_cast<int>(shrink_delay));
  }
}

}  // namespace

// The step is negated to run leftward: from x 200 with 10 between, the bones stand at 200, 190,
// 180.
void Battle_MakeBoneWallBottomAnim(Game& game, double bone_right_x, double bone_y, double bone_length,
                                   double bone_color, double bone_count, double bones_between_length,
                                   double bone_intro_time, double bones_between_delay, double bones_duration,
                                   double bones_intro_anim, double bone_intro_delay) {
  grow_row(game, {bone_right_x, bone_y, -bones_between_length, 0, true, bone_length, bone_color, bone_count,
                  bone_intro_time, bones_between_delay, bones_duration, bones_intro_anim, bone_intro_delay});
}

void Battle_MakeBoneWallTopAnim(Game& game, double bone_left_x, double bone_y, double bone_length, double bone_color,
                                double bone_count, double bones_between_length, double bone_intro_time,
                                double bones_between_delay, double bones_duration, double bones_intro_anim,
                                double bone_intro_delay) {
  grow_row(game, {bone_left_x, bone_y, bones_between_length, 0, true, bone_length, bone_color, bone_count,
                  bone_intro_time, bones_between_delay, bones_duration, bones_intro_anim, bone_intro_delay});
}

void Battle_MakeBoneWallLeftAnim(Game& game, double bone_x, double bone_top_y, double bone_length, double bone_color,
                                 double bone_count, double bones_between_length, double bone_intro_time,
                                 double bones_between_delay, double bones_duration, double bones_intro_anim,
                                 double bone_intro_delay) {
  grow_row(game, {bone_x, bone_top_y, 0, bones_between_length, false, bone_length, bone_color, bone_count,
                  bone_intro_time, bones_between_delay, bones_duration, bones_intro_anim, bone_intro_delay});
}

// Starts at the lowest bone; the negated y step climbs from there.
void Battle_MakeBoneWallRightAnim(Game& game, double bone_x, double bone_bottom_y, double bone_length,
                                  double bone_color, double bone_count, double bones_between_length,
                                  double bone_intro_time, double bones_between_delay, double bones_duration,
                                  double bones_intro_anim, double bone_intro_delay) {
  grow_row(game, {bone_x, bone_bottom_y, 0, -bones_between_length, false, bone_length, bone_color, bone_count,
                  bone_intro_time, bones_between_delay, bones_duration, bones_intro_anim, bone_intro_delay});
}

}  // namespace hw
