#pragma once
// The polygon board piece: a free polygon, the board's main rectangle, or a rectangle wrapper's
// piece. Vertices are relative to the piece's position and unturned; `rot` turns them.
#include <vector>

#include "battle/board/board_state.h"
#include "battle/board/polygon_geometry.h"
#include "runtime/instance.h"

namespace hw {

class battle_board_extra : public rt::Instance, public BoardPiece {
 public:
  std::vector<Point> listVertex;
  std::vector<Triangle> listDivideIndex;
  double rot = 0;       // degrees, counterclockwise on screen
  double rotSpeed = 0;  // degrees per frame

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_clean_up() override;

  bool contains(double x, double y) const override;
  rt::Point limit(double x, double y) const override;
  void replaceSurfaceAlpha(int surface, bool clear) override;
  void drawBorder() override;
  void updateDivide();

  // The rectangle (-left, -up), (right, -up), (right, down), (-left, down), in this order, so
  // that two triangles made for any rectangle keep covering it.
  void set_rectangle(double up, double down, double left, double right);

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Point to_screen(Point p) const;
};

// A polygon piece at (x, y) with no vertices, appended to the piece list.
battle_board_extra* make_polygon_piece(Game& game, double x, double y, double rot_speed = 0);
// A polygon piece holding the board's resting rectangle, triangulated once, appended to the list.
battle_board_extra* make_rectangle_piece(Game& game, double x, double y);

}  // namespace hw
