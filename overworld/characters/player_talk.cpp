// Talking to the character in front of the player, and the debug outline of where it looks.
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "overworld/characters/char_player.h"
#include "runtime/collision/collision.h"

namespace hw {
namespace {

constexpr int kDebugOutline = 255;  // red

// Edges of the talk rectangle from the player's position and sprite size (origin at the feet).
struct TalkEdges {
  double left_w, left_px, right_w, right_px, top_h, top_px, bottom_px;
};
// left = x + left_w * W + left_px, right = x + right_w * W + right_px,
// top = y + top_h * H + top_px, bottom = y + bottom_px.
constexpr PerFacing<TalkEdges> kTalkEdges{{
    {0, 0, 0.5, 10, -1, 22, -2},      // right
    {-0.5, 15, 0.5, -15, -1, 5, -5},  // up
    {-0.5, -15, 0, 0, -1, 22, -2},    // left
    {-0.5, 15, 0.5, -15, -1, 30, 10}, // down
}};

}  // namespace

rt::geom::Box char_player::talk_rectangle() const {
  const rt::SpriteInfo* sprite = runtime().sprites().get(sprite_index);
  const double w = sprite ? sprite->width * std::abs(image_xscale) : 0;
  const double h = sprite ? sprite->height * std::abs(image_yscale) : 0;
  const TalkEdges& e = kTalkEdges[facing_index(dir).value_or(3)];
  // A sprite narrower than 30 px crosses the edges of the up and down rectangles over.
  const double left = x + e.left_w * w + e.left_px, right = x + e.right_w * w + e.right_px;
  const double top = y + e.top_h * h + e.top_px, bottom = y + e.bottom_px;
  return {.left = std::min(left, right), .top = std::min(top, bottom), .right = std::max(left, right),
          .bottom = std::max(top, bottom)};
}

void char_player::talk_to_facing_character(Game& game) {
  const rt::geom::Box r = talk_rectangle();
  shown_talk_rectangle_ = r;
  rt::Instance* other = rt::collision_rectangle(game, r.left, r.top, r.right, r.bottom,
                                                game.classes().id_of<character>(), false, this);
  if (other) game.user_event(*other, 0, this);
}

void char_player::on_draw() {
  rt::Instance::on_draw();
  Game& game = game_of(*this);
  if (!game.global.debug || !shown_talk_rectangle_) return;
  rt::Renderer& r = game.renderer();
  const int colour = r.colour();
  r.set_colour(kDebugOutline);
  r.draw_rectangle(shown_talk_rectangle_->left, shown_talk_rectangle_->top, shown_talk_rectangle_->right,
                   shown_talk_rectangle_->bottom, true);
  r.set_colour(colour);
}

}  // namespace hw
