/*
 * Implements a board piece as a list of unturned vertices plus a rotation and a list of triangle
 * indices. Queries bring the screen point into the piece's frame, ask the polygon geometry there
 * and bring any resulting point back, so the vertices themselves are never turned in place.
 * Filling uses the stored triangles, which updateDivide must refresh when the outline changes in
 * more than size; the border is worked out from the vertices at each draw.
 */
#include "battle/board/board_polygon.h"

#include "battle/board/battle_board.h"
#include "battle/board/board_drawing.h"

namespace hw {

void battle_board_extra::on_create() { depth = kBoardDepth; }

void battle_board_extra::on_step() { rot += rotSpeed; }

// Takes the id out of the piece list, which moves later pieces down by one index.
void battle_board_extra::on_clean_up() { remove_board_piece(game_of(*this), id()); }

Point battle_board_extra::to_screen(Point p) const {
  const Point turned = from_piece_frame(p, rot);
  return {x + turned.x, y + turned.y};
}

bool battle_board_extra::contains(double px, double py) const {
  return polygon_contains(listVertex, to_piece_frame({px - x, py - y}, rot));
}

rt::Point battle_board_extra::limit(double px, double py) const {
  // Without an outline there is nothing to hold the point to, so it comes back unchanged.
  if (listVertex.empty()) return {px, py};
  return to_screen(nearest_outline_point(listVertex, to_piece_frame({px - x, py - y}, rot)));
}

void battle_board_extra::replaceSurfaceAlpha(int surface, bool clear) {
  rt::Renderer& r = runtime().renderer();
  AlphaOnlyTarget target(r, surface);
  if (!target.active()) return;
  if (clear) r.draw_clear_alpha(rt::c_black, 0);
  // The indices point into listVertex unchecked, so removing vertices without calling updateDivide
  // would read past its end.
  for (const Triangle& t : listDivideIndex) {
    const Point a = to_screen(listVertex[static_cast<std::size_t>(t[0])]);
    const Point b = to_screen(listVertex[static_cast<std::size_t>(t[1])]);
    const Point c = to_screen(listVertex[static_cast<std::size_t>(t[2])]);
    r.draw_triangle(a.x, a.y, b.x, b.y, c.x, c.y, false);
  }
}

void battle_board_extra::drawBorder() {
  const battle_board* board = find_board(game_of(*this));
  if (!board || listVertex.empty()) return;
  std::vector<Point> turned;
  turned.reserve(listVertex.size());
  // Vertices are turned but not moved, since frame_bands adds the position itself; to_screen here
  // would add it twice.
  for (const Point& v : listVertex) turned.push_back(from_piece_frame(v, rot));
  rt::Renderer& r = runtime().renderer();
  rt::SavedDrawState style(r);
  r.set_colour(board->color_frame);
  r.set_alpha(1);
  for (const Quad& band : frame_bands({x, y}, turned)) fill_quad(r, band);
}

void battle_board_extra::updateDivide() { listDivideIndex = triangulate(listVertex); }

void battle_board_extra::set_rectangle(double up, double down, double left, double right) {
  // Extents 10 up, 20 down, 30 left and 40 right give (-30, -10), (40, -10), (40, 20), (-30, 20).
  // The triangles are not rebuilt here: for four corners in this order they are 0-1-3 and 1-2-3 at
  // any size.
  listVertex = {{-left, -up}, {right, -up}, {right, down}, {-left, down}};
}

rt::FieldRef battle_board_extra::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"rot", &rot}, {"rotSpeed", &rotSpeed}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

battle_board_extra* make_polygon_piece(Game& game, double x, double y, double rot_speed) {
  auto* piece = make_board_piece<battle_board_extra>(game, x, y);
  piece->rotSpeed = rot_speed;
  return piece;
}

battle_board_extra* make_rectangle_piece(Game& game, double x, double y) {
  battle_board_extra* piece = make_polygon_piece(game, x, y);
  piece->set_rectangle(kRestingUp, kRestingDown, kRestingLeft, kRestingRight);
  piece->updateDivide();
  return piece;
}

}  // namespace hw
