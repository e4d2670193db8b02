#pragma once
// The board's module state: the piece list (`global.borders_list`), its size as of the board's
// last step (`global.borderCount`) and the one board of the battle.
#include <cstddef>
#include <vector>

#include "core/game.h"
#include "runtime/ids.h"
#include "runtime/screen_mapping.h"

namespace hw {

class battle_board;

// What every entry of the piece list answers; the board draws the pieces through it.
class BoardPiece {
 public:
  virtual ~BoardPiece() = default;
  // Whether a screen point lies in the piece.
  virtual bool contains(double x, double y) const = 0;
  // The point of the piece's outline nearest to a screen point.
  virtual rt::Point limit(double x, double y) const = 0;
  // Writes alpha 1 into the surface wherever the piece lies, colours untouched; with `clear`,
  // first alpha 0 over the whole surface.
  virtual void replaceSurfaceAlpha(int surface, bool clear) = 0;
  // The piece's 5-pixel frame in the board's frame colour, on the current target.
  virtual void drawBorder() = 0;
};

struct BoardState {
  std::vector<rt::InstanceId> borders_list;
  double borderCount = 0;
  rt::InstanceId board = rt::kNoone;
};

// The battle's board; null outside a battle.
battle_board* find_board(Game& game);

// The live piece at entry `index`; null past the list's end or for a destroyed piece.
BoardPiece* board_piece_at(Game& game, std::size_t index);

// Runs fn(index, piece) for the first `global.borderCount` entries, stopping at the list's real
// end (a destroyed piece shortens it before the count follows) and skipping entries that are gone.
template <class F>
void for_each_board_piece(Game& game, F&& fn) {
  const BoardState& state = game.state<BoardState>();
  for (std::size_t i = 0; static_cast<double>(i) < state.borderCount && i < state.borders_list.size(); ++i)
    if (BoardPiece* piece = board_piece_at(game, i)) fn(i, *piece);
}

void add_board_piece(Game& game, rt::InstanceId piece);
void remove_board_piece(Game& game, rt::InstanceId piece);

// A new piece of class T at (x, y), appended to the piece list.
template <class T>
T* make_board_piece(Game& game, double x, double y) {
  T* piece = game.create<T>(x, y);
  add_board_piece(game, piece->id());
  return piece;
}

// Destroys what a wrapper or cover made, when it still exists.
void destroy_part(Game& game, rt::InstanceId part);

}  // namespace hw
