/*
 * Keeps four virtual keys registered with the input system and draws a sprite for each. One table
 * drives registration, removal and drawing, so a button is changed in one place. The ids handed
 * back by the input system are stored in the instance's fields, and they are what allows the keys
 * to be removed again.
 */
#include "frontend/touch/obj_touch_buttons.h"

#include <array>

#include "core/game.h"
#include "runtime/input/key_codes.h"

namespace hw {

namespace {

// The rectangle from left and top is the area that takes touches; draw_x and draw_y place the
// sprite separately.
struct TouchButton {
  int obj_touch_buttons::*field;
  int key;
  double left, top, width, height;
  const char* sprite;
  double draw_x, draw_y;
};

// The fields are not named after the keys they send: vk_button_x sends C and vk_button_a sends X.
// Each sprite point lies 25 right of and below its rectangle's corner, as 455 to 480, so move both
// together.
constexpr std::array<TouchButton, 4> kButtons = {{
    {&obj_touch_buttons::vk_button_x, rt::key::C, 455, 360, 48, 48, "spr_button_x", 480, 385},
    {&obj_touch_buttons::vk_button_y, rt::key::Space, 510, 305, 48, 48, "spr_button_y", 535, 330},
    {&obj_touch_buttons::vk_button_a, rt::key::X, 510, 415, 48, 48, "spr_button_a", 535, 440},
    {&obj_touch_buttons::vk_button_b, rt::key::Z, 565, 360, 48, 48, "spr_button_b", 590, 385},
}};

constexpr double kButtonScale = 2.5;
constexpr double kButtonAlpha = 0.5;

}  // namespace

void obj_touch_buttons::on_create() {
  persistent = true;
  register_keys();
}

void obj_touch_buttons::on_room_start() { register_keys(); }

void obj_touch_buttons::on_step() {
  Game& game = game_of(*this);
  // Set in every step, so switching debug on or off takes effect at once.
  game.input().show_virtual_keys(game.global.debug);
}

void obj_touch_buttons::on_clean_up() { remove_keys(); }

void obj_touch_buttons::register_keys() {
  // Must come first: the loop below overwrites the stored ids, and keys still registered under the
  // old ones could no longer be removed.
  remove_keys();
  rt::Input& input = game_of(*this).input();
  for (const TouchButton& b : kButtons) this->*b.field = input.add_virtual_key(b.left, b.top, b.width, b.height, b.key);
}

void obj_touch_buttons::remove_keys() {
  rt::Input& input = game_of(*this).input();
  for (const TouchButton& b : kButtons) {
    // 0 counts as a real id, so only negative values are skipped. Resetting to -1 makes a second
    // call harmless, as when a room start is followed by clean-up.
    if (this->*b.field >= 0) input.remove_virtual_key(this->*b.field);
    this->*b.field = -1;
  }
}

void obj_touch_buttons::on_draw_gui() {
  Game& game = game_of(*this);
  rt::Input& input = game.input();
  rt::Renderer& r = game.renderer();
  for (const TouchButton& b : kButtons) {
    // Asks for the key, not the touch, so a button also lights up when its key is held by other
    // means.
    const double frame = input.key_held(b.key) ? 1 : 0;
    r.draw_sprite_ext(game.sprites().find(b.sprite), frame, b.draw_x, b.draw_y, kButtonScale, kButtonScale, 0,
                      rt::c_white, kButtonAlpha);
  }
}

rt::FieldRef obj_touch_buttons::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"vk_button_x", &vk_button_x},
                                          {"vk_button_y", &vk_button_y},
                                          {"vk_button_a", &vk_button_a},
                                          {"vk_button_b", &vk_button_b}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
