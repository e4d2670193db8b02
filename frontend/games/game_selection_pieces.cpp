/*
 * Runs the card, the arrows and the Quit button of the selection screen. Their steps turn key
 * presses and pointer clicks into user event 0, and `on_user` then asks the controller to move,
 * change phase or launch. The choice, the phase and the `starting` and `changing` flags belong to
 * the controller, which is looked up afresh each time, while the pieces keep only their highlight,
 * hover and bob. Tints and visibility are worked out again at each draw.
 */
#include "frontend/games/game_selection_pieces.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/view/camera.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/obj_game_selection.h"
#include "frontend/games/pointer_hover.h"

namespace hw {
namespace {

constexpr double kZoom = 2.25;
constexpr int kZoomFrames = 30;

obj_game_selection* controller(const rt::Instance& piece) { return game_of(piece).first<obj_game_selection>(); }

rt::SpriteId sprite(const rt::Instance& piece, std::string_view name) { return piece.runtime().sprites().find(name); }

// Every PERIOD frames: out from 0 to REACH over HALF frames, then back over HALF after HALF.
void bob(rt::Instance& piece, double reach, int half, int period) {
  Game& game = game_of(piece);
  Anim_Create(game, piece.id(), "_arrow", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0, reach, half);
  // The second tween waits HALF frames and starts from REACH, where the first one ends.
  Anim_Create(game, piece.id(), "_arrow", ANIM_TWEEN::SINE, ANIM_EASE::OUT, reach, -reach, half, half);
  // The callers pass a PERIOD one frame longer than both tweens, such as 61 for twice 30, so the
  // next pair starts after this one is done.
  piece.timer[0] = period;
}

}  // namespace

// ---- the card ----

void obj_game::on_create() {
  sprite_index = sprite(*this, "spr_obj_game");
  image_speed = 0;
}

void obj_game::on_step() {
  obj_game_selection* c = controller(*this);
  if (!c) return;
  Game& game = game_of(*this);
  const HoverChange hover = track_hover(*this, sprite_index, x, y, image_xscale, image_yscale, false, over_);
  const bool browsing = !c->starting && !c->changing;
  // Only the step that reports the entry sets the highlight, so a pointer that arrives while the
  // card is fading or changing has to leave and come back.
  if (hover.entered && browsing && c->enabled && image_alpha == 1) {
    selected = true;
    play_sound(game, "snd_menu_switch");
  }
  // Not cleared during a launch, so the chosen card stays highlighted after the pointer leaves it.
  if (hover.left && browsing) selected = false;
  // Confirm needs no pointer on the card. Either way `on_user` decides whether the launch may go
  // ahead.
  if (Input_IsPressed(game, INPUT::CONFIRM) || (hover.over && !c->changing && left_pressed(*this)))
    game.user_event(*this, 0);
}

void obj_game::on_user(int n) {
  obj_game_selection* c = controller(*this);
  // A launch already under way or a card not fully opaque ignores the event, so a second press
  // cannot launch twice.
  if (n != 0 || !c || c->starting || image_alpha != 1) return;
  Game& game = game_of(*this);
  // A closed entry answers with a sound only; the cast drops that call's result so that a void
  // function can return here.
  if (!c->enabled) return static_cast<void>(play_sound(game, "snd_hurt"));
  selected = true;
  c->begin_launch(false, 40, 666.67, 50);
  play_sound(game, "snd_save");
  // The launch has already begun, so without a camera only the zoom is left out.
  if (camera* cam = game.first<camera>()) {
    cam->target = id();
    // The tween takes a start and a change, not an end: 1 plus 1.25 gives the zoom of 2.25. Both
    // axes get the same values to keep the proportions.
    Anim_Create(game, cam->id(), "scale_x", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 1, kZoom - 1, kZoomFrames);
    Anim_Create(game, cam->id(), "scale_y", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 1, kZoom - 1, kZoomFrames);
  }
}

void obj_game::on_draw() {
  const obj_game_selection* c = controller(*this);
  // Grey for a closed entry wins over yellow, and a card that is fading shows no highlight.
  const int tint = c && !c->enabled ? kTintGrey : selected && image_alpha == 1 ? kTintYellow : kTintWhite;
  runtime().renderer().draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, tint, image_alpha);
}

rt::FieldRef obj_game::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"selected", &selected}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

// ---- the arrows ----

void game_selection_arrow::on_create() {
  sprite_index = sprite(*this, "spr_game_selection_arrow");
  // Starts the first bob; from then on `bob` sets the timer again itself.
  timer[0] = 1;
}

void game_selection_arrow::on_timer(int n) {
  if (n != 0) return;
  if (phase_arrow()) bob(*this, 2, 30, 61);
  else bob(*this, 10, 40, 81);
}

bool game_selection_arrow::shown(const obj_game_selection& c) const {
  // The left and right arrows always show, while up and down need an entry with extra phases and
  // hide during a change.
  return !phase_arrow() || (c.phases > 0 && !c.changing);
}

bool game_selection_arrow::greyed(const obj_game_selection& c) const {
  // `phases` counts the phases beyond phase 0, so it is also the last phase's number: with 2, the
  // down arrow greys at phase 2.
  if (phase_arrow()) return step() < 0 ? c.phase == 0 : c.phase == c.phases;
  return step() < 0 ? c.choice == c.choice_min : c.choice == c.choice_max;
}

// The bob points outward: with `_arrow` at 4, the left arrow is drawn at x - 4 and the right one
// at x + 4.
double game_selection_arrow::draw_x() const { return phase_arrow() ? x : x + step() * _arrow; }
double game_selection_arrow::draw_y() const {
  // The down arrow stands 5 pixels lower than it was made.
  return phase_arrow() ? (step() < 0 ? y - _arrow : y + 5 + _arrow) : y;
}

void game_selection_arrow::on_step() {
  obj_game_selection* c = controller(*this);
  if (!c) return;
  Game& game = game_of(*this);
  const int key = phase_arrow() ? (step() < 0 ? INPUT::UP : INPUT::DOWN) : (step() < 0 ? INPUT::LEFT : INPUT::RIGHT);
  // These sizes must match those in `on_draw`, or the pointer would be tested against a different
  // area from the one drawn.
  const double sx = phase_arrow() ? 4 : 5, sy = phase_arrow() ? 3 : 5;
  const HoverChange hover = track_hover(*this, sprite_index, draw_x(), draw_y(), sx, sy, !phase_arrow(), over_);
  const bool live = shown(*c) && !greyed(*c) && !c->starting && !c->changing;
  if (hover.entered && live) {
    hovered_ = true;
    play_sound(game, "snd_menu_switch");
  }
  // An arrow that reaches the end of its range loses the highlight even with the pointer still on
  // it.
  if (hover.left || greyed(*c)) hovered_ = false;
  // `live` limits the highlight only. A press on a greyed arrow, or the key of a hidden one, still
  // raises the event, so `move` and `change_phase` receive it.
  if (Input_IsPressed(game, key) || (hover.over && shown(*c) && left_pressed(*this))) game.user_event(*this, 0);
}

void game_selection_arrow::on_user(int n) {
  obj_game_selection* c = controller(*this);
  if (n != 0 || !c) return;
  if (phase_arrow()) c->change_phase(step());
  else c->move(step());
}

void game_selection_arrow::on_draw() {
  const obj_game_selection* c = controller(*this);
  if (!c || !shown(*c)) return;
  const int tint = greyed(*c) ? kTintGrey : hovered_ ? kTintYellow : kTintWhite;
  // One sprite serves all four arrows: a quarter turn makes the sideways pair, and a negative
  // height mirrors it for right and down.
  const double sx = phase_arrow() ? 4 : 5, sy = (phase_arrow() ? 3 : 5) * (step() > 0 ? -1 : 1);
  runtime().renderer().draw_sprite_ext(sprite_index, 0, draw_x(), draw_y(), sx, sy, phase_arrow() ? 0 : 90, tint,
                                       image_alpha);
}

rt::FieldRef game_selection_arrow::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"_arrow", &_arrow}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

// ---- the Quit button ----

void obj_game_selection_quit::on_create() {
  sprite_index = sprite(*this, "spr_game_selection_quit");
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void obj_game_selection_quit::on_step() {
  Game& game = game_of(*this);
  const HoverChange hover = track_hover(*this, sprite_index, x, y, image_xscale, image_yscale, false, over_);
  if (hover.entered) play_sound(game, "snd_menu_switch");
  image_index = hover.over ? 1 : 0;
  if (hover.over && left_pressed(*this)) game.user_event(*this, 0);
}

void obj_game_selection_quit::on_user(int n) {
  obj_game_selection* c = controller(*this);
  // Like the card, Quit is ignored once a launch has begun or while the button is not fully
  // opaque.
  if (n != 0 || !c || c->starting || image_alpha != 1) return;
  play_sound(game_of(*this), "snd_menu_confirm");
  // The same launch call as the card's, with true in place of false to mark quitting.
  c->begin_launch(true, 40, 666.67, 50);
}

}  // namespace hw
