#pragma once
// The seven segments a bone is tested by, around its drawn shape, and a segment-box test.
#include <array>

#include "runtime/collision/geometry.h"

namespace hw {

struct BoneMeasures {
  double x, y, length, angle;
  double body_half_height, cap_half_height, cap_third_width;
};

struct Segment {
  rt::geom::Vec2 a, b;
};

// Both long edges (reaching a third of the cap past each cap centre), the bars across the outer
// cap edges and through the cap centres, and the axis.
std::array<Segment, 7> bone_outline(const BoneMeasures& m);

bool segment_meets_box(const Segment& s, const rt::geom::Box& box);

// False only when no segment of the outline can meet the box: the box lies beyond the disc that
// holds the whole outline, so a far bone is passed over before any trigonometry.
bool outline_may_meet(const BoneMeasures& m, const rt::geom::Box& box);

}  // namespace hw
