/*
 * Creates and changes the parts of the battle board on behalf of other code. Each creator first
 * asks find_board for a board, then makes a piece, wrapper or cover whose fields are written only
 * after creation. The rectangle and rounded square are wrappers: their timers make the actual
 * pieces later, from the fields written here. Resizing addresses the board's extents by field
 * name, so the immediate write and the tween reach the same members, and the transforming query
 * looks for tweens under such names.
 */
#include "battle/board/board_operations.h"

#include <array>
#include <string_view>

#include "battle/board/battle_board.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_cover.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_rect.h"
#include "battle/board/board_roundrect.h"
#include "battle/board/board_state.h"
#include "core/anim/anim.h"

namespace hw {

battle_board_extra* Battle_CreateBoardExtra(Game& game, double x, double y, double rotation_speed) {
  return find_board(game) ? make_polygon_piece(game, x, y, rotation_speed) : nullptr;
}

bool Battle_AddBoardExtraVertex(Game& game, rt::InstanceId piece, double x, double y) {
  // The cast turns an id of another class into null as well, so a circle's id gives false instead
  // of being treated as a polygon.
  auto* polygon = dynamic_cast<battle_board_extra*>(game.find(piece));
  if (!polygon) return false;
  polygon->listVertex.push_back({x, y});
  // Must follow every change in the number of vertices, because drawing uses stored triangle
  // indices. After the first and second vertex the triangle list is still empty, so the piece
  // fills nothing until the third.
  polygon->updateDivide();
  return true;
}

battle_board_extra_circle* Battle_CreateBoardExtraCircle(Game& game, double x, double y, double radius) {
  return find_board(game) ? make_circle_piece(game, x, y, radius) : nullptr;
}

battle_board_extra_rect* Battle_CreateBoardExtraRect(Game& game, double x, double y, double up, double down,
                                                     double left, double right, double angle,
                                                     double rotation_speed) {
  if (!find_board(game)) return nullptr;
  auto* wrapper = game.create<battle_board_extra_rect>(x, y);
  wrapper->up = up, wrapper->down = down, wrapper->left = left, wrapper->right = right;
  wrapper->angle = angle;
  // In the wrapper `rot` is the speed and `angle` the rotation; in the polygon piece `rot` is the
  // rotation itself.
  wrapper->rot = rotation_speed;
  return wrapper;
}

battle_board_extra_roundrect* Battle_CreateBoardExtraRoundrect(Game& game, double x, double y, double size,
                                                               double precision) {
  if (!find_board(game)) return nullptr;
  auto* wrapper = game.create<battle_board_extra_roundrect>(x, y);
  wrapper->size = size;
  wrapper->precision = precision;
  return wrapper;
}

battle_board_cover* Battle_CreateBoardCover(Game& game, double x, double y, double left, double right, double up,
                                            double down, double angle, double rotation_speed) {
  if (!find_board(game)) return nullptr;
  auto* cover = game.create<battle_board_cover>(x, y);
  cover->left = left, cover->right = right, cover->up = up, cover->down = down;
  cover->angle = angle;
  cover->rotate = rotation_speed;
  // Comes last so that the extents and angle already hold the caller's values and not those the
  // cover was created with.
  cover->place_walls(angle);
  return cover;
}

namespace {
// These names must match the ones Battle_SetBoardSize hands to Anim_Create, or a running resize
// would go unnoticed.
constexpr std::array<std::string_view, 6> kMotionFields{"x", "y", "up", "down", "left", "right"};
}

bool Battle_SetBoardSize(Game& game, const rt::Value& up, const rt::Value& down, const rt::Value& left,
                         const rt::Value& right, double frames) {
  battle_board* board = find_board(game);
  if (!board) return false;
  const std::array<std::pair<std::string_view, const rt::Value*>, 4> extents{
      {{"up", &up}, {"down", &down}, {"left", &left}, {"right", &right}}};
  for (const auto& [name, value] : extents) {
    if (!rt::is_number(*value)) continue;
    // The tween takes a start and a change, not an end value: from a current extent of 65 to a
    // target of 100 it gets 65 and 35.
    const double target = rt::as_number(*value), current = board->get_number(name);
    if (frames == 0)
      board->set_field(name, target);
    else
      Anim_Create(game, board->id(), name, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, current, target - current,
                  static_cast<int>(frames));
  }
  return true;
}

bool Battle_IsBoardTransforming(Game& game) {
  const battle_board* board = find_board(game);
  if (!board) return false;
  for (std::string_view name : kMotionFields)
    if (Anim_IsExists(game, board->id(), name)) return true;
  return false;
}

int Battle_GetBoardSurface(Game& game) {
  const battle_board* board = find_board(game);
  return board ? board->_surface : -1;
}

}  // namespace hw
