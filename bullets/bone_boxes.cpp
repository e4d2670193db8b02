/*
 * Shows flashing warnings that count down and then remove themselves. The makers create a marker,
 * set its fields and restart the warning sound; the shared base then counts `duration` down and
 * swaps `color` on two timers. Both shapes paint through `draw_into_board`, which points the
 * renderer at the board's surface and puts its state back.
 */
#include "bullets/bone_boxes.h"

#include <algorithm>

#include "battle/board/board_operations.h"
#include "bullets/board_place.h"
#include "bullets/bullet_maker.h"
#include "core/game.h"
#include "core/music/sound_effects.h"

namespace hw {

namespace {

// Red sits in the low byte, so 65535 is full red and green.
constexpr int kRed = 255, kYellow = 65535;
constexpr int kFlashFrames = 5;
constexpr int kToYellow = 0, kToRed = 1;
constexpr double kFillAlpha = 0.5;

// Plays the warning sound from its start, however many warnings start this frame.
void restart_exclamation(Game& game) {
  stop_sound(game, "snd_exclamation");
  play_sound(game, "snd_exclamation");
}

}  // namespace

void warning_marker::on_create() {
  battle_bullet::on_create();
  timer[kToYellow] = kFlashFrames;
}

void warning_marker::on_step() {
  // A `duration` of 10 ends on the tenth step and one of 0 on the first. The base step is not
  // called, so its touch test does not run.
  duration -= 1;
  if (duration > 0) return;
  if (sounds_when_gone()) play_sound(game_of(*this), "snd_bone_out");
  runtime().destroy(*this);
}

void warning_marker::on_timer(int n) {
  if (n != kToYellow && n != kToRed) return;
  color = n == kToYellow ? kYellow : kRed;
  timer[n == kToYellow ? kToRed : kToYellow] = kFlashFrames;
}

void warning_marker::on_user(int n) {
  // Every event but 1 stops here, 0 and 15 included, so a touch cannot hurt.
  if (n == 1) battle_bullet::on_user(n);
}

// Defined here instead of in the header, so its callers have to be in this file.
template <class F>
void warning_marker::draw_into_board(F&& draw) {
  rt::Renderer& r = runtime().renderer();
  // Nothing has been changed yet, so leaving here needs no restoring.
  if (!r.surface_set_target(Battle_GetBoardSurface(game_of(*this)))) return;
  const int colour = r.colour();
  const double alpha = r.alpha();
  r.set_colour(color);
  draw(r);
  r.set_colour(colour);
  r.set_alpha(alpha);
  r.surface_reset_target();
}

rt::FieldRef warning_marker::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"duration", &duration}, {"color", &color}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

void bone_box::on_draw() {
  // The corners may come in either order: `x1` 100 and `x2` 40 give a left edge of 40.
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  draw_into_board([&](rt::Renderer& r) {
    r.set_alpha(kFillAlpha);
    r.draw_rectangle(left, top, right, bottom, false);
    r.set_alpha(1);
    r.draw_rectangle(left, top, right, bottom, true);
  });
}

rt::FieldRef bone_box::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"x1", &x1}, {"y1", &y1}, {"x2", &x2}, {"y2", &y2}, {"audio", &audio}});
  return std::holds_alternative<std::monostate>(own) ? warning_marker::member_field(name) : own;
}

void bone_box_round::on_draw() {
  // Read at each draw, so the circle stays centred on a moving board.
  const BoardPlace board = board_place(game_of(*this));
  draw_into_board([&](rt::Renderer& r) {
    r.set_alpha(1);
    r.draw_circle(board.x, board.y, gap, true);
  });
}

rt::FieldRef bone_box_round::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"gap", &gap}});
  return std::holds_alternative<std::monostate>(own) ? warning_marker::member_field(name) : own;
}

bone_box* warn_with_box(Game& game, double x1, double y1, double x2, double y2, double duration) {
  // The position stays (0, 0) because the drawing uses the corners alone.
  bone_box* box = make_bullet_of<bone_box>(game, rt::kNoone, 0, 0);
  if (!box) return nullptr;
  box->x1 = x1, box->y1 = y1, box->x2 = x2, box->y2 = y2;
  box->duration = duration;
  restart_exclamation(game);
  return box;
}

bone_box_round* warn_with_circle(Game& game, double gap, double duration) {
  // As with the box, a failed creation returns before the warning sound is restarted.
  bone_box_round* circle = make_bullet_of<bone_box_round>(game, rt::kNoone, 0, 0);
  if (!circle) return nullptr;
  circle->gap = gap;
  circle->duration = duration;
  restart_exclamation(game);
  return circle;
}

void register_bone_boxes(Game& game) {
  // Both are the bullet base's children; what they share is C++ only.
  game.classes().add<bone_box, battle_bullet>("bone_box");
  game.classes().add<bone_box_round, battle_bullet>("bone_box_round");
}

}  // namespace hw
