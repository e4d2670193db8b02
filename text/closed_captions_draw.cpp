// The caption box: the text area grown by the corner picture's size on every side, with the
// corner picture (the top-left corner) mirrored into the other three corners.
#include "core/game.h"
#include "text/closed_captions.h"
#include "text/panel_rect.h"

namespace hw {
namespace {

struct Corner {
  rt::SpriteId sprite = -1;
  const rt::SpriteInfo* info = nullptr;
  double width() const { return info ? info->width : 0; }
  double height() const { return info ? info->height : 0; }

  // Draws the picture over the cell whose top-left is (left, top), mirrored as asked.
  void draw(rt::Runtime& runtime, double left, double top, bool mirror_x, bool mirror_y, int colour,
            double alpha) const {
    if (!info) return;
    double x = left + (mirror_x ? info->width - info->xorigin : info->xorigin);
    double y = top + (mirror_y ? info->height - info->yorigin : info->yorigin);
    runtime.renderer().draw_sprite_ext(sprite, 0, x, y, mirror_x ? -1 : 1, mirror_y ? -1 : 1, 0, colour, alpha);
  }
};

}  // namespace

void closed_captions::on_draw_gui() {
  double alpha = _alpha_base * _alpha;
  if (alpha <= 0) return;
  Game& game = game_of(*this);
  Corner corner;
  corner.sprite = game.sprites().find("spr_closed_captions_corner");
  corner.info = game.sprites().get(corner.sprite);
  double cw = corner.width(), ch = corner.height();
  rt::Renderer& r = game.renderer();
  double left = _x - _left, top = _y - _up, width = _left + _right, height = _up + _down;

  fill_rect(r, left, top, width, height, _color, alpha);
  fill_rect(r, left - cw, top, cw, height, _color, alpha);
  fill_rect(r, _x + _right, top, cw, height, _color, alpha);
  fill_rect(r, left, top - ch, width, ch, _color, alpha);
  fill_rect(r, left, _y + _down, width, ch, _color, alpha);
  corner.draw(game, left - cw, top - ch, false, false, _color, alpha);
  corner.draw(game, _x + _right, top - ch, true, false, _color, alpha);
  corner.draw(game, left - cw, _y + _down, false, true, _color, alpha);
  corner.draw(game, _x + _right, _y + _down, true, true, _color, alpha);
}

}  // namespace hw
