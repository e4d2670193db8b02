/*
 * Presents the finished frame in the window and manages the border picture around it. Setting a
 * picture shifts the current one into the fading-out slot and tweens _alpha from 0 to 1; the step
 * event empties that slot once _alpha is back at 1. Post-draw stacks the two pictures and then the
 * game surface, and gives the screen layer the same placement. The list of loaded pictures follows
 * the two slots, so code that changes a slot must also load or release. The free functions act on
 * the first border instance and report when there is none.
 */
#include "core/view/border.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/filled_rectangle.h"
#include "core/view/frame_layout.h"

namespace hw {
namespace {

// By border setting, from 1.
constexpr std::string_view kBorderPictures[] = {"spr_border_simple", "spr_border_sepia", "spr_border_rad",
                                                "spr_border_dog"};

// Composes with plain blending and no shader whatever the room's drawing left set, then gives
// that state back to the drawing that follows.
class PlainGpuState {
 public:
  // The state is saved in the initialiser list, before the body changes anything; saving it later
  // would record the plain state instead.
  explicit PlainGpuState(rt::Renderer& r) : r_(r), saved_(r.gpu_state()) {
    r.shader_reset();
    r.gpu_set_blendenable(true);
    r.gpu_set_blendmode(rt::BlendMode::Normal);
    r.gpu_set_colorwriteenable(true, true, true, true);
  }
  // The blend mode goes back as four separate factors, so a mode with its own alpha factors is
  // restored too.
  ~PlainGpuState() {
    const rt::BlendState& b = saved_.blend;
    r_.gpu_set_blendmode_ext_sepalpha(b.src, b.dst, b.src_alpha, b.dst_alpha);
    r_.gpu_set_blendenable(b.enabled);
    r_.gpu_set_colorwriteenable(saved_.mask.r, saved_.mask.g, saved_.mask.b, saved_.mask.a);
    r_.shader_set(saved_.shader);
  }
  PlainGpuState(const PlainGpuState&) = delete;
  PlainGpuState& operator=(const PlainGpuState&) = delete;

 private:
  rt::Renderer& r_;
  const rt::GpuState saved_;
};

}  // namespace

// The automatic presentation is switched off because on_post_draw puts the application surface on
// the window itself; on_clean_up turns it on again.
void border::on_create() {
  persistent = true;
  runtime().renderer().set_automatic_draw(false);
}

void border::on_clean_up() {
  loaded_.clear();
  runtime().renderer().set_automatic_draw(true);
}

// A picture that has faded out completely is no longer seen.
void border::on_step() {
  // While _alpha is below 1 the old picture still shows through the new one, so it has to stay.
  if (!_enabled || _sprite_previous == -1 || _alpha < 1) return;
  const rt::SpriteId gone = _sprite_previous;
  _sprite_previous = -1;
  // Setting the current picture again puts the same id in both slots; it is then still on show and
  // must remain loaded.
  if (gone != _sprite) release(gone);
}

void border::on_post_draw() {
  rt::Renderer& r = runtime().renderer();
  const auto [sw, sh] = window_area(r);
  const FrameLayout layout = frame_layout(sw, sh, _enabled);
  // Lives until the end of the function, so the saved state returns only after the last draw here.
  const PlainGpuState plain(r);
  if (_enabled) {
    // The old picture is drawn opaque and the new one over it, so at _alpha 0.25 an opaque new
    // picture contributes a quarter and the old one three quarters.
    draw_picture(_sprite_previous, 1, layout, sw, sh);
    draw_picture(_sprite, _alpha, layout, sw, sh);
  }
  // Drawn after the pictures, so the game area covers whatever part of them lies beneath it.
  r.draw_surface_ext(rt::kApplicationSurface, layout.game_x, layout.game_y, layout.scale, layout.scale, 0,
                     rt::c_white, 1);
  // Uses the same scale and offset as the surface above; if the two differed, the screen layer
  // would no longer line up with the game.
  r.set_screen_layer_mapping(runtime(), layout.scale, layout.scale, layout.game_x, layout.game_y);
}

// A picture stretched over the bordered frame, or black where there is no picture.
void border::draw_picture(rt::SpriteId picture, double alpha, const FrameLayout& layout, double fill_w,
                          double fill_h) {
  rt::Renderer& r = runtime().renderer();
  const double x = layout.frame_x, y = layout.frame_y;
  // An id without a sprite, such as -1 for an empty slot, takes the black fill below at the same
  // opacity.
  if (runtime().sprites().get(picture)) {
    r.draw_sprite_stretched_ext(picture, 0, x, y, kBorderFrameWidth * layout.scale, kBorderFrameHeight * layout.scale,
                                rt::c_white, alpha);
    return;
  }
  // The far corner is the last pixel covered, so a width of 960 from x = 0 ends at 959.
  fill_rectangle(r, x, y, x + fill_w - 1, y + fill_h - 1, rt::c_black, alpha);
}

void border::set_enabled(bool enabled) {
  _enabled = enabled;
  if (enabled) {
    runtime().renderer().window_set_size(static_cast<int>(kBorderFrameWidth), static_cast<int>(kBorderFrameHeight));
    return;
  }
  runtime().renderer().window_set_size(rt::kGameWidth, rt::kGameHeight);
  // Both slots are released before they are overwritten, since their ids would be lost afterwards.
  release(_sprite);
  release(_sprite_previous);
  _sprite = -1;
  _sprite_previous = -1;
}

// The picture leaving both slots is released, also when the current picture is set again: that
// shift drops the fading-out picture just the same.
void border::set_sprite(rt::SpriteId sprite, bool fade, int time) {
  // With A fading out and B current, setting C makes B the fading picture and releases A. Setting
  // B again puts B in both slots and releases A as well.
  const rt::SpriteId leaving = _sprite_previous;
  _sprite_previous = _sprite;
  _sprite = sprite;
  if (leaving != _sprite_previous && leaving != _sprite) release(leaving);
  load(sprite);
  if (!fade) return;
  // Zeroed at once, so the new picture does not appear at its former opacity before the tween
  // first writes.
  _alpha = 0;
  Anim_Create(game_of(*this), id(), "_alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, 1, time);
}

void border::load(rt::SpriteId picture) {
  // Negative ids stand for no picture and are not recorded, and an id already listed is not added
  // twice, so a single release removes it.
  if (picture < 0 || std::find(loaded_.begin(), loaded_.end(), picture) != loaded_.end()) return;
  loaded_.push_back(picture);
}

void border::release(rt::SpriteId picture) { std::erase(loaded_, picture); }

rt::FieldRef border::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"_enabled", &_enabled},
                                               {"_sprite", &_sprite},
                                               {"_sprite_previous", &_sprite_previous},
                                               {"_alpha", &_alpha},
                                           });
  // An empty result means that none of the names above matched, and the base class gets its turn.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

bool Border_SetEnabled(Game& game, bool enabled) {
  border* b = game.first<border>();
  if (b) b->set_enabled(enabled);
  return b != nullptr;
}

bool Border_IsEnabled(Game& game) {
  const border* b = game.first<border>();
  return b && b->_enabled;
}

bool Border_SetSprite(Game& game, rt::SpriteId sprite, bool fade, int time) {
  border* b = game.first<border>();
  if (b) b->set_sprite(sprite, fade, time);
  return b != nullptr;
}

rt::SpriteId Border_GetSprite(Game& game) {
  const border* b = game.first<border>();
  return b ? b->_sprite : -1;
}

rt::SpriteId Border_Get_Sprite(Game& game, int setting) {
  if (setting == 0) return rt::kNoone;
  if (setting < 1 || setting > static_cast<int>(std::size(kBorderPictures))) return setting;
  // Settings count from 1 and the table from 0, so setting 3 reads index 2, "spr_border_rad".
  return game.sprites().find(kBorderPictures[static_cast<std::size_t>(setting) - 1]);
}

}  // namespace hw
