/*
 * Plays the battle intro as a chain of steps on one timer: a step does its work, then names its
 * successor and the wait before it. Drawing follows the flags and the soul position that the steps
 * set, and during the flight two tweens change that position by field name. The player's move lock
 * is taken on creation and given back on destruction, so both the normal end and the early exit
 * destroy the instance.
 */
#include "battle/encounter/encounter_anim.h"

#include "battle/encounter/encounter_start.h"
#include "battle/encounter/encounter_table.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/by_name.h"
#include "core/view/fader.h"
#include "core/view/filled_rectangle.h"
#include "text/dialog_surroundings.h"

namespace hw {

namespace {

constexpr int kStepTimer = 0;

// The wait must be at least as long as the flight, or the battle would start with the soul still
// on its way. The difference is the soul's rest at the target: 45 - 35 = 10 frames normally, 25 -
// 20 = 5 when quick.
struct Timing {
  int flash;   // frames the soul shows, and hides, per flash
  int flight;  // frames the soul flies
  int wait;    // frames from the start of the flight to the battle
};
constexpr Timing kNormal{6, 35, 45};
constexpr Timing kQuick{4, 20, 25};
constexpr int kFlashCount = 3;

constexpr int kExclamationFrames = 30;  // and up to 10 more, drawn at each start
constexpr double kOverworldScale = 2;   // the camera shows the overworld at twice its size
constexpr double kChestBelowHead = 17;
constexpr const char* kMoveLock = "_moveable_encounter";

}  // namespace

void encounter_anim::on_create() {
  depth = -300;
  set_player_lock(game_of(*this), kMoveLock, false);
  // Encounter_Start fills in the encounter id and the options after creating the instance, so the
  // first step waits a frame before reading them.
  after(1, Step::Meet);
}

void encounter_anim::on_destroy() { set_player_lock(game_of(*this), kMoveLock, true); }

// Holds a single pending step; a second call before the timer fires replaces the first.
void encounter_anim::after(int frames, Step step) {
  next_ = step;
  timer[kStepTimer] = frames;
}

void encounter_anim::on_timer(int n) {
  if (n != kStepTimer) return;
  switch (next_) {
    case Step::Meet: return meet();
    case Step::Black: return go_black();
    case Step::Flash: return flash_or_fly();
    case Step::HandOver: return hand_over();
  }
}

void encounter_anim::meet() {
  Game& game = game_of(*this);
  rt::Instance* player = find_player(game);
  // The player or the table entry may be gone by now. Leaving through destroy also releases the
  // move lock.
  if (!player || !Encounter_IsExists(game, _encounter)) {
    game.destroy(*this);
    return;
  }
  if (!_exclam) {
    after(1, Step::Black);
    return;
  }
  const int wait = kExclamationFrames + static_cast<int>(game.random().integer(10));
  // The mark gets the same time as the step's wait, so one draw of the random number sets both.
  if (rt::Instance* mark = create_by_name_at(game, "exclamation", player->x, player->y - player_sprite_height(game, *player)))
    mark->set_field("time", static_cast<double>(wait));
  play_sound(game, "snd_exclamation");
  after(wait, Step::Black);
}

void encounter_anim::go_black() {
  Game& game = game_of(*this);
  _draw_black = true;
  _draw_player = true;
  if (const rt::Instance* player = find_player(game)) {
    const View view = dialog_view(game);
    // World position to screen position: subtract the view's corner, then double. A player at x
    // 200 with the view at 100 puts the soul at 200. Vertically, y 300 with a sprite 30 high and
    // the view at 150 gives (300 - 30 + 17 - 150) * 2 = 274.
    _draw_soul_x = (player->x - view.x) * kOverworldScale;
    _draw_soul_y = (player->y - player_sprite_height(game, *player) + kChestBelowHead - view.y) * kOverworldScale;
  }
  pause_room_music_for(game, _encounter);
  after(1, Step::Flash);
}

// Calls alternate between showing and hiding, and only showing counts. The third showing brings
// the count to 3, so the next call starts the flight without hiding the soul first: at 6 frames a
// call, 30 frames after the first flash.
void encounter_anim::flash_or_fly() {
  if (_flash >= kFlashCount) return fly();
  _draw_soul = !_draw_soul;
  if (_draw_soul) {
    ++_flash;
    play_sound(game_of(*this), "snd_cut");
  }
  after((_quick ? kQuick : kNormal).flash, Step::Flash);
}

void encounter_anim::fly() {
  Game& game = game_of(*this);
  const Timing& timing = _quick ? kQuick : kNormal;
  _draw_player = false;
  _draw_soul = true;
  // The tween takes a start and a change, not an end: from 200 to a target of 48 the change is
  // -152.
  Anim_Create(game, id(), "_draw_soul_x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, _draw_soul_x, _soul_x - _draw_soul_x,
              timing.flight);
  Anim_Create(game, id(), "_draw_soul_y", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, _draw_soul_y, _soul_y - _draw_soul_y,
              timing.flight);
  play_sound(game, "snd_encounter_soul_move");
  after(timing.wait, Step::HandOver);
}

void encounter_anim::hand_over() {
  Game& game = game_of(*this);
  if (fader* veil = game.first<fader>()) veil->alpha = 1;
  Fader_Fade(game, -1, 0, 20);
  // With anim false the call enters the battle directly; true would create another intro while a
  // player is present.
  Encounter_Start(game, _encounter, false);
  game.destroy(*this);
}

// Drawn from back to front: black, player, soul. The black covers the overworld, so the player is
// drawn again on top of it, with position and scale both doubled to match the camera.
void encounter_anim::on_draw_gui() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  if (_draw_black) fill_rectangle(r, 0, 0, rt::kGameWidth - 1, rt::kGameHeight - 1, rt::c_black, 1);
  const rt::Instance* player = find_player(game);
  if (_draw_player && player) {
    const View view = dialog_view(game);
    r.draw_sprite_ext(player->sprite_index, player->image_index, (player->x - view.x) * kOverworldScale,
                      (player->y - view.y) * kOverworldScale, player->image_xscale * kOverworldScale,
                      player->image_yscale * kOverworldScale, player->image_angle, player->image_blend,
                      player->image_alpha);
  }
  if (_draw_soul)
    r.draw_sprite_ext(game.sprites().find("spr_battle_soul_red"), 0, _draw_soul_x, _draw_soul_y, 1, 1, 0, rt::c_white,
                      1);
}

// The flight tweens name _draw_soul_x and _draw_soul_y as strings, so those entries must keep
// their spelling. Names not listed here go on to the base class.
rt::FieldRef encounter_anim::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {
                                               {"_encounter", &_encounter},
                                               {"_exclam", &_exclam},
                                               {"_quick", &_quick},
                                               {"_soul_x", &_soul_x},
                                               {"_soul_y", &_soul_y},
                                               {"_draw_soul", &_draw_soul},
                                               {"_draw_soul_x", &_draw_soul_x},
                                               {"_draw_soul_y", &_draw_soul_y},
                                               {"_draw_player", &_draw_player},
                                               {"_draw_black", &_draw_black},
                                               {"_flash", &_flash},
                                           });
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
