/*
 * Looks up the camera and the player afresh on each call, so nothing here goes stale when either
 * appears or is destroyed.
 */
#include "text/dialog_surroundings.h"

#include <cmath>

#include "core/game.h"
#include "core/view/camera.h"

namespace hw {
namespace {

rt::Instance* first_of_class(Game& game, const char* name) {
  rt::ClassId cls = game.classes().find(name);
  return cls == rt::kNoone ? nullptr : game.first(cls);
}

}  // namespace

View dialog_view(Game& game) {
  const camera* cam = game.first<camera>();
  return cam ? View{cam->x, cam->y, cam->view_width(), cam->view_height()} : View{};
}

rt::Instance* find_player(Game& game) { return first_of_class(game, "char_player"); }

double player_sprite_height(Game& game, const rt::Instance& player) {
  // A sprite flipped upside down has a negative image_yscale; the absolute value keeps the height
  // positive, so 40 pixels at -2 give 80.
  const rt::SpriteInfo* sprite = game.sprites().get(player.sprite_index);
  return sprite ? sprite->height * std::abs(player.image_yscale) : 0;
}

void set_player_lock(Game& game, std::string_view lock, bool moveable) {
  if (rt::Instance* player = find_player(game)) player->set_field(lock, moveable ? 1.0 : 0.0);
}

}  // namespace hw
