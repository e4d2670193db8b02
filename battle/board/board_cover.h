#pragma once
// A cover: a rectangular hole in the board with a 5-pixel frame around it. The hole shows the
// scene behind the board; the frame shows only inside the board; four walls make both solid for
// the soul. `angle` turns it and grows by `rotate` each frame.
#include <array>

#include "battle/board/frame_shapes.h"
#include "runtime/instance.h"

namespace hw {

inline constexpr double kCoverDepth = -599;

class battle_board_cover : public rt::Instance {
 public:
  double up = 40, down = 40, left = 40, right = 40;
  double angle = 0;
  double rotate = 0;  // degrees per frame
  std::array<rt::InstanceId, 4> walls{rt::kNoone, rt::kNoone, rt::kNoone, rt::kNoone};

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;

  // Puts the walls, and this frame's hole and strips, where the cover stands, turned by `turned_by`.
  void place_walls(double turned_by);

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  CoverExtents extents() const { return {.left = left, .right = right, .up = up, .down = down}; }

  double _turned = 0;  // the angle this frame's hole, strips and walls are turned by
};

}  // namespace hw
