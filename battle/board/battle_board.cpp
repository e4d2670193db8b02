/*
 * Passes the board's box to its main rectangle piece each step and composes the picture of all
 * pieces each frame. The pre-draw handler clears the surfaces, other instances draw into them at
 * depths in between, and the draw handler cuts them to shape and layers them over the scene. The
 * piece list lives in the shared `BoardState`, which creating a board resets.
 */
#include "battle/board/battle_board.h"

#include "battle/board/board_drawing.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_state.h"

namespace hw {

namespace {

void ensure_surface(rt::Renderer& r, int& surface) {
  // Checked every frame, so a surface that has gone missing is made again before anything draws
  // into it.
  if (!r.surface_exists(surface)) surface = r.surface_create(rt::kGameWidth, rt::kGameHeight);
}

void clear_surface(rt::Renderer& r, int surface, int colour) {
  if (!r.surface_set_target(surface)) return;
  // The colour matters although alpha is 0: the pieces later raise only the alpha, and that is
  // what makes the untouched interior appear in `color_bg`.
  r.draw_clear_alpha(colour, 0);
  r.surface_reset_target();
}

}  // namespace

void battle_board::on_create() {
  depth = kBoardDepth;
  x = 320;
  y = 320;
  Game& game = game_of(*this);
  BoardState& state = game.state<BoardState>();
  // Drops the pieces of any earlier board; it has to precede the main piece, which would otherwise
  // be lost from the list.
  state = BoardState{.board = id()};
  mainboard = make_rectangle_piece(game, x, y)->id();
  state.borderCount = static_cast<double>(state.borders_list.size());
}

void battle_board::on_step() {
  Game& game = game_of(*this);
  // If the main piece is gone, only this copying stops; the other pieces are still counted and
  // drawn.
  if (auto* main = static_cast<battle_board_extra*>(game.find(mainboard))) {
    main->set_rectangle(up, down, left, right);
    main->x = x;
    main->y = y;
    main->rot = angle;
  }
  BoardState& state = game.state<BoardState>();
  state.borderCount = static_cast<double>(state.borders_list.size());
}

void battle_board::on_pre_draw() {
  rt::Renderer& r = runtime().renderer();
  for (int* surface : {&_surface, &_surface1, &_surface3}) ensure_surface(r, *surface);
  clear_surface(r, _surface, color_bg);
  clear_surface(r, _surface1, color_bg);
  clear_surface(r, _surface3, rt::c_black);
}

void battle_board::on_draw() {
  rt::Renderer& r = runtime().renderer();
  if (!r.surface_exists(_surface) || !r.surface_exists(_surface1) || !r.surface_exists(_surface3)) return;
  Game& game = game_of(*this);
  // The scene so far, opaque only inside the holes.
  copy_frame_in_room_coordinates(r, _surface3);
  {
    AlphaOnlyTarget holes(r, _surface3);
    // Blending is off, so the mask's alpha replaces the copy's: a pixel with mask alpha 1 keeps
    // the scene, one with 0 turns transparent.
    r.draw_surface(_surface1, 0, 0);
  }
  // The interior, opaque exactly inside the union of the pieces.
  bool first = true;
  for_each_board_piece(game, [&](std::size_t, BoardPiece& piece) {
    // Only the first piece wipes the alpha, which removes whatever objects left outside the union;
    // a wipe by a later piece would erase the pieces before it.
    piece.replaceSurfaceAlpha(_surface, first);
    first = false;
  });
  // All borders go down before the interior is drawn; a border drawn later would cross the inside
  // of an overlapping piece.
  for_each_board_piece(game, [](std::size_t, BoardPiece& piece) { piece.drawBorder(); });
  // The interior hides the frames inside the union, so the union shows one outline; the holes
  // show the scene over both.
  rt::SavedDrawState style(r);
  r.set_alpha(1);
  r.draw_surface(_surface, 0, 0);
  r.draw_surface(_surface3, 0, 0);
}

void battle_board::on_clean_up() {
  rt::Renderer& r = runtime().renderer();
  for (int surface : {_surface, _surface1, _surface3}) r.surface_free(surface);
  BoardState& state = game_of(*this).state<BoardState>();
  // A newer board may already have put its own id here, so the link is cleared only if it still
  // names this one.
  if (state.board == id()) state.board = rt::kNoone;
}

rt::FieldRef battle_board::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"up", &up},
                                               {"down", &down},
                                               {"left", &left},
                                               {"right", &right},
                                               {"angle", &angle},
                                               {"color_bg", &color_bg},
                                               {"color_frame", &color_frame},
                                               {"mainboard", &mainboard},
                                               {"_surface", &_surface},
                                               {"_surface1", &_surface1},
                                               {"_surface3", &_surface3},
                                           });
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
