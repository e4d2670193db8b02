/*
 * Starts the tweens that let the soul act as the menu cursor; the calls all end in one helper that
 * hands the change to the animation system. Moves take their start from the battle and do nothing
 * without one, while turns need only the soul class.
 */
#include "battle/menu/menu_cursor.h"

#include <string_view>

#include "battle/battle.h"
#include "battle/menu/battle_button.h"
#include "battle/menu/menu_geometry.h"
#include "core/anim/anim.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr int kTurnFrames = 3;
constexpr int kIntoPageFrames = 3;
constexpr int kBackFrames = 2;
constexpr double kBesideButton = 47;

void tween_souls(Game& game, std::string_view field, double from, double to, int frames) {
  const rt::ClassId souls = game.classes().find("battle_soul");
  if (souls == rt::kNoone) return;
  // The animation takes a change, not an end value: turning from 90 to 0 is passed as 90 and -90.
  Anim_Create(game, souls, field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, to - from, frames);
}

}  // namespace

void cursor_move_x(Game& game, double to, int frames) {
  if (battle* b = battle_of(game)) tween_souls(game, "x", b->tempx, to, frames);
}

void cursor_move_y(Game& game, double to, int frames) {
  if (battle* b = battle_of(game)) tween_souls(game, "y", b->tempy, to, frames);
}

void cursor_move(Game& game, const CursorSpot& to, int frames) {
  cursor_move_x(game, to.x, frames);
  cursor_move_y(game, to.y, frames);
}

void cursor_into_page(Game& game, const CursorSpot& to) {
  tween_souls(game, "image_angle", 0, 90, kTurnFrames);
  cursor_move(game, to, kIntoPageFrames);
}

void cursor_back_to_button(Game& game, int button) {
  // With the button gone there is no spot to move to, but the soul still turns upright.
  if (const battle_button* b = button_of_slot(game, button))
    cursor_move(game, {.x = b->x - kBesideButton, .y = b->y}, kBackFrames);
  tween_souls(game, "image_angle", 90, 0, kTurnFrames);
}

}  // namespace hw
