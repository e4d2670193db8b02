/*
 * Sets up one falling particle whose sprite frame depends on the local month, then fades it with
 * self-renewing timers. The step event destroys it once it is transparent or below the room.
 */
#include "core/effects/season_effect.h"

#include "runtime/runtime.h"

namespace hw {
namespace {

enum Timer { kSlowFade = 0, kFastFade = 1 };
constexpr double kSlowFadeStep = 0.018, kFastFadeStep = 0.036;
constexpr int kSummerFrame = 1;  // the leaf is drawn along its fall

}  // namespace

int season_frame(int month) {
  // Indexed by month - 1: March reads entry 2 and gives 0, December reads entry 11 and gives 3. A
  // month outside 1-12 gives 0.
  constexpr int kFrames[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
  return month >= 1 && month <= 12 ? kFrames[month - 1] : 0;
}

void obj_season_effect::on_create() {
  depth = runtime().room_name(runtime().room()) == "room_battle" ? kSeasonBattleDepth : kSeasonDepth;
  sprite_index = runtime().sprites().find("spr_season_effect");
  image_speed = 0;
  image_index = season_frame(runtime().platform().local_date().month);
  image_xscale = image_yscale = 0.5;
  rt::Random& random = runtime().random();
  const double angle = random.real(360);
  const double tilt = random.real_range(5, 10);
  const double fall_speed = random.real_range(6, 10);
  image_angle = angle;
  set_motion(-90 - tilt, fall_speed);
  timer[kSlowFade] = 1;
  // Has to follow set_motion, whose direction it reads.
  turn_along_fall();
}

void obj_season_effect::on_timer(int n) {
  // Each timer rearms itself, so once timer 1 runs beside timer 0 the steps add up: 0.018 + 0.036
  // = 0.054 a frame.
  image_alpha -= n == kFastFade ? kFastFadeStep : kSlowFadeStep;
  timer[static_cast<std::size_t>(n)] = 1;
}

void obj_season_effect::on_step() {
  turn_along_fall();
  const rt::RoomDef* room = runtime().room_def(runtime().room());
  const double bottom = room ? room->height : rt::kGameHeight;
  if (image_alpha <= 0 || y > bottom) runtime().destroy(*this);
}

void obj_season_effect::turn_along_fall() {
  if (image_index == kSummerFrame) image_angle = direction();
}

}  // namespace hw
