#pragma once
// The persistent border: after all room drawing it puts the finished 640x480 frame into the
// window, inside a 960x540 border picture or letterboxed, and maps the screen layer onto the same
// game area. While it exists the runtime's own presentation is off.
//
// A new picture cross-fades over the one before it. The border keeps the pictures it shows
// loaded and releases each one as soon as neither the current nor the fading-out slot holds it.
// Our pictures are small and live in the sprite atlas with the rest, so loading and releasing is
// bookkeeping here: the one place a back end with a texture per picture would upload and free.
#include <vector>

#include "runtime/instance.h"
#include "runtime/sprite.h"

namespace hw {

class Game;
struct FrameLayout;

inline constexpr int kBorderFadeFrames = 60;

class border : public rt::Instance {
 public:
  bool _enabled = false;
  rt::SpriteId _sprite = -1;           // current picture; -1 none
  rt::SpriteId _sprite_previous = -1;  // picture fading out under it
  double _alpha = 1;                   // opacity of the current picture

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_post_draw() override;
  void on_clean_up() override;

  void set_enabled(bool enabled);
  void set_sprite(rt::SpriteId sprite, bool fade, int time);
  // The pictures loaded for showing, in the order they were loaded.
  const std::vector<rt::SpriteId>& loaded_pictures() const { return loaded_; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void load(rt::SpriteId picture);
  void release(rt::SpriteId picture);
  void draw_picture(rt::SpriteId picture, double alpha, const FrameLayout& layout, double fill_w, double fill_h);

  std::vector<rt::SpriteId> loaded_;
};

// Border on: window 960x540 and the picture drawn. Off: window 640x480 and both pictures released
// and forgotten. Neither looks at the window-size setting. False only when there is no border.
bool Border_SetEnabled(Game& game, bool enabled);
bool Border_IsEnabled(Game& game);
// Makes SPRITE the current picture and the current one the fading-out one; with FADE the new
// picture fades in over TIME frames. Does not enable the border. False only when there is no border.
bool Border_SetSprite(Game& game, rt::SpriteId sprite, bool fade = true, int time = kBorderFadeFrames);
rt::SpriteId Border_GetSprite(Game& game);  // -1 none
// The picture of a border setting: 0 none (-4), 1 to 4 the four pictures, anything else itself.
rt::SpriteId Border_Get_Sprite(Game& game, int setting);

}  // namespace hw
