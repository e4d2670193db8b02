/*
 * Runs the fight's single turn: it sets up the box, the generators and the timeline, shows the
 * intro, and then does its own work on every step beside them. The timeline steers that work
 * through shared fields, such as final for the strained face. At the end of a step the soul is
 * tested against the FIGHT button, and a confirm there sets pressed; the next each_step sees it
 * and starts the kill sequence once. The wall and wave helpers keep bones and ring waves in line
 * with the board and the room.
 */
#include "fights/brom_core/turn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/battle_dialog_enemy.h"
#include "battle/board_link.h"
#include "battle/menu/battle_button.h"
#include "battle/soul_calls.h"
#include "bullets/battle_bullet_bone.h"
#include "bullets/small_bullets.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/input_codes.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/kill_sequence.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/texts.h"
#include "fights/common/bullet_tag.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kHalfBox = 64;
// The same shift and time as the timeline's tween of "left" at frame 3860, so bones and wall move
// at one pace.
constexpr double kWallShift = 416, kWallFrames = 300;
constexpr BulletTag kTag{"a"};
constexpr double kLeftWallBones = 3;
constexpr double kWaveInnerRadius = 5.5;  // of the ring wave's picture at scale 1, where it is thinnest

// The button's idle and chosen frames in each language.
struct ButtonFrames {
  double idle, chosen;
};
constexpr ButtonFrames kEnglishButton{0, 1}, kChineseButton{2, 3};

// This turn never ends, so its ring waves would grow for ever: a wave whose inner edge has passed
// every corner of the room can neither be seen nor touch the soul, and goes.
void drop_waves_past_room(Game& game) {
  // Gathered first and destroyed after the walk, so for_each does not lose its place.
  std::vector<rt::Instance*> gone;
  game.for_each(game.classes().id_of<battle_bullet_wave>(), [&](rt::Instance& w) {
    double farthest = 0;
    for (double cx : {0.0, static_cast<double>(rt::kGameWidth)})
      for (double cy : {0.0, static_cast<double>(rt::kGameHeight)})
        farthest = std::max(farthest, std::hypot(cx - w.x, cy - w.y));
    // The inner edge grows with the scale: if the farthest corner is 400 px away, the wave goes
    // once its scale passes 400 / 5.5, about 72.7.
    if (kWaveInnerRadius * w.image_xscale > farthest) gone.push_back(&w);
  });
  for (rt::Instance* w : gone) game.destroy(*w);
}

}  // namespace

battle_enemy_brom_core* battle_brom_core_turn0::enemy() const {
  return game_of(*this).first<battle_enemy_brom_core>();
}

void battle_brom_core_turn0::prepare() {
  // The -1 makes the turn endless; the box starts as a square with a half-size of 64.
  set_turn(square_turn(-1, kHalfBox));
  use_generator_set(false);
  timeline(TurnClock::Frames, brom_core_timeline(*this));
}

void battle_brom_core_turn0::prepared() { say_brom(game_of(*this), brom_core_text::kIntro); }

void battle_brom_core_turn0::each_step() {
  Game& game = game_of(*this);
  follow_closing_wall();
  drop_waves_past_room(game);
  // Ends the intro bubble when the fade begins at frame 1500, and would remove any other bubble
  // shown while the fader is visible.
  if (const fader* veil = game.first<fader>(); veil && veil->alpha != 0) destroy_bubbles(game);
  if (final) {
    if (battle_enemy_brom_core* e = enemy()) {
      e->_face_spr = game.sprites().find("spr_brom_face_strain");
      e->_face += 1;
    }
  }
  // press_temp makes this run once, although pressed stays true for the rest of the turn.
  if (pressed && !press_temp) {
    press_temp = true;
    start_kill_sequence(game);
  }
}

// Bones that came in from the left edge follow the left wall while it closes in.
void battle_brom_core_turn0::follow_closing_wall() {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  kTag.for_each(game, "battle_bullet_bone", [&](rt::Instance& b) {
    if (kTag.value(b) != kLeftWallBones) return;
    // Where the bone's middle belongs if its left end stands 5 px inside the wall: with the board
    // at 144, left 64 and length 15 that is 144 - 64 + 7.5 + 5 = 92.5.
    const double edge_x = board.x - board.left + b.get_number("length") / 2 + 5;
    // A bone gets its tween when the wall has moved away from it. Without the check for a running
    // tween a new one would be started on every step.
    if (b.x != edge_x && !Anim_IsExists(game, b.id(), "x"))
      Anim_Create(game, b.id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, b.x, kWallShift, static_cast<int>(kWallFrames));
  });
}

void battle_brom_core_turn0::on_end_step() { test_fight_button(); }

// The soul touches the FIGHT button where the button's picture would cover it; once the closing
// speech has brought the button into the box, a confirm on it ends the fight.
void battle_brom_core_turn0::test_fight_button() {
  Game& game = game_of(*this);
  auto* button = game.first<battle_button_fight>();
  rt::Instance* soul = soul_of(game);
  if (!button || !soul) return;
  const rt::SpriteInfo* picture = game.sprites().get(button->sprite_index);
  // The box is built round the button's position from half its picture; with no picture it shrinks
  // to that single point.
  const double half_w = picture ? picture->width / 2.0 : 0, half_h = picture ? picture->height / 2.0 : 0;
  const bool over = rt::collision_rectangle(game, button->x - half_w, button->y - half_h, button->x + half_w,
                                            button->y + half_h, soul->id(), true) != nullptr;
  const ButtonFrames frames = IsChs(game) ? kChineseButton : kEnglishButton;
  if (!over) {
    // Reset on leaving, so the switch sound plays again on the next touch but not on each step of
    // one.
    touched = false;
    button->image_index = frames.idle;
    return;
  }
  if (!touched) play_sound(game, "snd_menu_switch");
  touched = true;
  button->image_index = frames.chosen;
  button->image_blend = rt::c_white;
  // The first confirm counts and later ones are ignored; the kill sequence itself waits for
  // each_step.
  if (Input_IsPressed(game, INPUT::CONFIRM) && !pressed) {
    play_sound(game, "snd_menu_confirm");
    pressed = true;
  }
}

// The kill sequence's controller is an instance of its own, so it has to be removed together with
// the turn.
void battle_brom_core_turn0::on_clean_up() { destroy_by_name(game_of(*this), "battle_brom_core_turn0_alarm"); }

rt::FieldRef battle_brom_core_turn0::member_field(std::string_view name) {
  // Makes the fields reachable by their string names. The turn's own names are tried first, and an
  // empty result passes the name on to fight_turn.
  rt::FieldRef own = rt::find_member(name, {{"_dir", &_dir},
                                            {"_alarm", &_alarm},
                                            {"bonedir", &bonedir},
                                            {"final", &final},
                                            {"touched", &touched},
                                            {"pressed", &pressed},
                                            {"press_temp", &press_temp},
                                            {"roundboard", &roundboard},
                                            {"_round", &_round},
                                            {"bone", &bone},
                                            {"bone1", &bone1},
                                            {"bone2", &bone2},
                                            {"bone_1", &bone_1},
                                            {"bone_2", &bone_2},
                                            {"bone_3", &bone_3}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw
