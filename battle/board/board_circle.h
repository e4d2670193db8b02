#pragma once
// The circle board piece: a disc of `radius` around its position, rim included.
#include "battle/board/board_state.h"
#include "runtime/instance.h"

namespace hw {

class battle_board_extra_circle : public rt::Instance, public BoardPiece {
 public:
  double radius = 60;

  void on_create() override;
  void on_draw() override {}
  void on_clean_up() override;

  bool contains(double x, double y) const override;
  // The centre itself, where every direction is equally near, gives the rim point to its right.
  rt::Point limit(double x, double y) const override;
  void replaceSurfaceAlpha(int surface, bool clear) override;
  // A disc of radius + 5 in the frame colour under a disc of radius in the interior colour.
  void drawBorder() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// A circle piece, appended to the piece list.
battle_board_extra_circle* make_circle_piece(Game& game, double x, double y, double radius);

}  // namespace hw
