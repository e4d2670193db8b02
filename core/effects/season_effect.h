#pragma once
// One falling seasonal particle (blossom, leaf, maple leaf or snowflake by the local month) that
// fades out. Timer 0 fades it slowly and runs from creation; timer 1 fades it twice as fast and
// runs only when a creator arms it.
#include "runtime/instance.h"

namespace hw {

inline constexpr double kSeasonDepth = -1499;
inline constexpr double kSeasonBattleDepth = -199;

// The sprite frame of a month 1-12: spring 0, summer 1, autumn 2, winter 3.
int season_frame(int month);

class obj_season_effect : public rt::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;

 private:
  void turn_along_fall();
};

}  // namespace hw
