/*
 * Builds a rounded square from two crossing rectangle wrappers and four corner circles. A timer
 * makes the parts once, and each step then writes position, angle and dimensions into them again,
 * so changing the fields here reshapes the whole figure. The rectangle wrappers pass their values
 * on to polygon pieces of their own, which makes this a chain of two wrappers for the straight
 * parts.
 */
#include "battle/board/board_roundrect.h"

#include "battle/board/battle_board.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_rect.h"
#include "battle/board/board_state.h"
#include "battle/board/frame_shapes.h"

namespace hw {

namespace {

constexpr int kMakeParts = 0;  // the timer that makes the parts, one frame after creation

void shape_rect(rt::Instance* inst, const rt::Instance& owner, double angle, double up_down, double left_right) {
  auto* wrapper = static_cast<battle_board_extra_rect*>(inst);
  // An id whose part is not made yet, or is already gone, arrives here as null and is skipped.
  if (!wrapper) return;
  wrapper->x = owner.x;
  wrapper->y = owner.y;
  // The wrapper's own speed stays at its default of 0, so this angle is the only source of its
  // turning.
  wrapper->angle = angle;
  wrapper->up = wrapper->down = up_down;
  wrapper->left = wrapper->right = left_right;
}

}  // namespace

void battle_board_extra_roundrect::on_create() {
  depth = kBoardDepth;
  timer[kMakeParts] = 1;
}

void battle_board_extra_roundrect::on_timer(int n) {
  if (n != kMakeParts) return;
  Game& game = game_of(*this);
  // Half the side without its rounded corners: size 100 and precision 20 give 30. The first
  // rectangle is then 60 wide and 100 high, the second 100 wide and 60 high, and the circles of
  // radius 20 fill the corners their cross leaves open.
  const double h = half_straight();
  // A creator gives null when the board has gone since this wrapper was made; the id then stays
  // kNoone and later steps pass over that part.
  if (auto* r = Battle_CreateBoardExtraRect(game, x, y, size / 2, size / 2, h, h, angle)) hrect = r->id();
  if (auto* r = Battle_CreateBoardExtraRect(game, x, y, h, h, size / 2, size / 2, angle)) vrect = r->id();
  const std::array<Point, 4> centres = roundrect_circle_centres({x, y}, h, angle);
  for (std::size_t k = 0; k < circles.size(); ++k)
    if (auto* c = Battle_CreateBoardExtraCircle(game, centres[k].x, centres[k].y, precision)) circles[k] = c->id();
}

void battle_board_extra_roundrect::on_step() {
  const double h = half_straight();
  shape_rect(runtime().find(hrect), *this, angle, size / 2, h);
  shape_rect(runtime().find(vrect), *this, angle, h, size / 2);
  const std::array<Point, 4> centres = roundrect_circle_centres({x, y}, h, angle);
  for (std::size_t k = 0; k < circles.size(); ++k) {
    auto* circle = static_cast<battle_board_extra_circle*>(runtime().find(circles[k]));
    if (!circle) continue;
    circle->radius = precision;
    circle->x = centres[k].x;
    circle->y = centres[k].y;
  }
}

void battle_board_extra_roundrect::on_destroy() {
  // Only the direct parts are destroyed here; each rectangle wrapper takes its polygon piece with
  // it in its own on_destroy.
  for (rt::InstanceId part : {hrect, vrect, circles[0], circles[1], circles[2], circles[3]})
    destroy_part(game_of(*this), part);
}

rt::FieldRef battle_board_extra_roundrect::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"size", &size},
                                               {"precision", &precision},
                                               {"angle", &angle},
                                               {"hrect", &hrect},
                                               {"vrect", &vrect},
                                               {"circle_0", &circles[0]},
                                               {"circle_1", &circles[1]},
                                               {"circle_2", &circles[2]},
                                               {"circle_3", &circles[3]},
                                           });
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
