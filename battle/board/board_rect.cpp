/*
 * Drives one polygon piece from a wrapper's extents, position and angle. The timer set at creation
 * makes the piece and stores its id; from then on each step overwrites the piece's vertices,
 * position and rotation, so changes made directly to the piece do not last. Destroying the wrapper
 * destroys the piece too.
 */
#include "battle/board/board_rect.h"

#include "battle/board/battle_board.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_state.h"

namespace hw {

namespace {
constexpr int kMakePiece = 0;  // the timer that makes the piece, one frame after creation
}

void battle_board_extra_rect::on_create() {
  depth = kBoardDepth;
  timer[kMakePiece] = 1;
}

void battle_board_extra_rect::on_timer(int n) {
  if (n == kMakePiece) rect = make_rectangle_piece(game_of(*this), x, y)->id();
}

void battle_board_extra_rect::on_step() {
  auto* piece = static_cast<battle_board_extra*>(runtime().find(rect));
  // Before the timer has run there is no piece, and the angle does not grow either, so the turn
  // starts from the given angle.
  if (!piece) return;
  piece->set_rectangle(up, down, left, right);
  piece->x = x;
  piece->y = y;
  piece->rot = angle;
  // Grows after the copy: with angle 0 and rot 2 the piece gets 0 on the first step and 2 on the
  // next.
  angle += rot;
}

void battle_board_extra_rect::on_destroy() {
  destroy_part(game_of(*this), rect);
}

rt::FieldRef battle_board_extra_rect::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"up", &up},
                                               {"down", &down},
                                               {"left", &left},
                                               {"right", &right},
                                               {"angle", &angle},
                                               {"rot", &rot},
                                               {"rect", &rect},
                                           });
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
