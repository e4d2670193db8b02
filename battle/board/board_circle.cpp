/*
 * Implements a disc as a board piece: a point test and a rim projection, plus the alpha fill and
 * border that the board calls for each frame. The factory puts it into the shared piece list and
 * clean-up removes it by id.
 */
#include "battle/board/board_circle.h"

#include <cmath>

#include "battle/board/battle_board.h"
#include "battle/board/board_drawing.h"

namespace hw {

void battle_board_extra_circle::on_create() { depth = kBoardDepth; }

void battle_board_extra_circle::on_clean_up() { remove_board_piece(game_of(*this), id()); }

bool battle_board_extra_circle::contains(double px, double py) const {
  // Compares squares, so no root is needed: with radius 60, the offset (36, 48) gives 1296 + 2304
  // = 3600 and still counts as inside.
  return (px - x) * (px - x) + (py - y) * (py - y) <= radius * radius;
}

rt::Point battle_board_extra_circle::limit(double px, double py) const {
  const double dx = px - x, dy = py - y, distance = std::hypot(dx, dy);
  if (distance == 0) return {x + radius, y};
  // Scales the offset to the radius: (3, 4) has length 5, so radius 60 gives (36, 48). Points
  // inside are moved out to the rim as well.
  return {x + dx / distance * radius, y + dy / distance * radius};
}

void battle_board_extra_circle::replaceSurfaceAlpha(int surface, bool clear) {
  rt::Renderer& r = runtime().renderer();
  AlphaOnlyTarget target(r, surface);
  if (!target.active()) return;
  // This wipes the alpha of the whole surface, not just the disc's area.
  if (clear) r.draw_clear_alpha(rt::c_black, 0);
  r.draw_circle(x, y, radius, false);
}

void battle_board_extra_circle::drawBorder() {
  const battle_board* board = find_board(game_of(*this));
  if (!board) return;
  rt::Renderer& r = runtime().renderer();
  rt::SavedDrawState style(r);
  r.set_alpha(1);
  r.set_colour(board->color_frame);
  r.draw_circle(x, y, radius + kFrameWidth, false);
  r.set_colour(board->color_bg);
  r.draw_circle(x, y, radius, false);
}

rt::FieldRef battle_board_extra_circle::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"radius", &radius}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

battle_board_extra_circle* make_circle_piece(Game& game, double x, double y, double radius) {
  auto* piece = make_board_piece<battle_board_extra_circle>(game, x, y);
  piece->radius = radius;
  return piece;
}

}  // namespace hw
