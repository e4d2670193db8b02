/*
 * Derives the walls, the hole and the frame strips from one position, one set of extents and one
 * stored angle, so that what is solid matches what is drawn. The step places the walls and stores
 * the angle, and the draw handler reads it. The walls are separate `block` instances that the
 * cover creates and destroys.
 */
#include "battle/board/board_cover.h"

#include "battle/block.h"
#include "battle/board/battle_board.h"
#include "battle/board/board_drawing.h"
#include "battle/board/board_state.h"

namespace hw {

void battle_board_cover::on_create() {
  depth = kCoverDepth;
  const rt::SpriteId pixel = runtime().sprites().find("spr_pixel");
  for (rt::InstanceId& wall : walls) {
    auto* b = runtime().create<block>(x, y);
    b->sprite_index = pixel;
    wall = b->id();
  }
  place_walls(angle);
}

void battle_board_cover::on_step() {
  // The walls take the angle from before the growth: with `angle` 10 and `rotate` 2, this frame
  // uses 10 and the field already holds 12. Drawing from `angle` would therefore run one step
  // ahead of the walls.
  const double a = angle;
  angle += rotate;
  place_walls(a);
}

void battle_board_cover::place_walls(double turned_by) {
  _turned = turned_by;
  const std::array<TurnedRect, 4> shapes = cover_walls({x, y}, extents(), turned_by);
  for (std::size_t i = 0; i < walls.size(); ++i) {
    rt::Instance* wall = runtime().find(walls[i]);
    // A wall that no longer exists is skipped, and the others are still placed.
    if (!wall) continue;
    wall->x = shapes[i].corner.x;
    wall->y = shapes[i].corner.y;
    // The size goes straight into the scale, so a width of 90 stretches the wall's sprite 90
    // times.
    wall->image_xscale = shapes[i].width;
    wall->image_yscale = shapes[i].height;
    wall->image_angle = shapes[i].angle;
  }
}

// The hole goes into the hole mask, the frame strips into the interior, so that the frame shows
// only inside the board.
void battle_board_cover::on_draw() {
  const battle_board* board = find_board(game_of(*this));
  if (!board) return;
  rt::Renderer& r = runtime().renderer();
  {
    // The inner scope ends the alpha-only drawing before the strips, which need their colour
    // written.
    AlphaOnlyTarget mask(r, board->_surface1);
    if (mask.active()) fill_quad(r, corners_of(cover_hole({x, y}, extents(), _turned)));
  }
  if (!r.surface_set_target(board->_surface)) return;
  rt::SavedDrawState style(r);
  r.set_colour(board->color_frame);
  r.set_alpha(1);
  for (const TurnedRect& strip : cover_strips({x, y}, extents(), _turned)) fill_quad(r, corners_of(strip));
  r.surface_reset_target();
}

void battle_board_cover::on_destroy() {
  // The walls are instances of their own and would stay solid after the cover has gone.
  for (rt::InstanceId wall : walls) destroy_part(game_of(*this), wall);
}

rt::FieldRef battle_board_cover::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"up", &up},
                                               {"down", &down},
                                               {"left", &left},
                                               {"right", &right},
                                               {"angle", &angle},
                                               {"rotate", &rotate},
                                           });
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
