/*
 * Drives the settings screen from creation to the way out. Creation reads the window, the flags
 * and the globals into the row fields; after that a step applies the border, reads fullscreen
 * back, clamps the fields, moves the cursor, changes the chosen row and rebuilds the texts, in
 * that order. Window size, fullscreen and border depend on one another, so the code for each of
 * them checks or reapplies the others. The phrase runs apart from the steps, on a timer that arms
 * itself again.
 */
#include "frontend/settings/obj_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "core/view/border.h"
#include "core/view/window_size.h"
#include "core/world/world.h"
#include "core/world/world_settings.h"
#include "frontend/common/screen_texts.h"
#include "frontend/settings/season_dressing.h"
#include "text/closed_captions.h"

namespace hw {
namespace {

constexpr int kPhraseTimer = 0;
// A full circle takes 2π / 0.08, about 79 frames.
constexpr double kPhraseTurn = 0.08;  // radians a frame
constexpr double kPhraseX = 80, kPhraseY = 365, kPhraseRadius = 3;
// Added once per step while a key is held, so going from 0 to 1 takes about 100 steps.
constexpr double kVolumeStep = 0.01;
// Mode values as the row shows them, left to right.
constexpr std::array<double, 3> kModeOrder = {1, 0, 2};

// The row's scale for a window width; 1 for any other width.
double scale_of_width(int width) {
  // Both widths are 640 times their scale: 960 / 640 = 1.5 and 1280 / 640 = 2.
  if (width == 960) return 1.5;
  if (width == 1280) return 2;
  return 1;
}

// Exact comparison works here because 1, 1.5 and 2 have exact binary forms. A stored 1.25 or NaN
// is refused.
bool is_window_scale(double v) { return v == 1 || v == 1.5 || v == 2; }

}  // namespace

Game& obj_settings::game() const { return game_of(*this); }

void obj_settings::on_create() {
  Game& g = game();
  start_season_music(g);
  rt::Random& random = g.random();
  const double phrase_x = random.real_range(79, 81);
  const double phrase_y = random.real_range(359, 361);
  // An empty text to begin with: circle_phrase destroys the text held in this field before it
  // makes the next one, and the first timer run puts the phrase in its place.
  a = make_screen_text(g, phrase_x, phrase_y, "");
  timer[kPhraseTimer] = 1;

  const bool phone = g.platform().is_phone();
  rt::Renderer& r = g.renderer();
  // The window's width tells the scale only for a plain window, with neither a border nor
  // fullscreen.
  if (!phone && !Border_IsEnabled(g) && !r.window_fullscreen()) {
    window_size = scale_of_width(r.window_width());
  } else {
    // The window does not show the scale now: the setting does, so leaving the border or
    // fullscreen gives the window back the size this row shows.
    const double stored = Flag_GetNumber(g, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::WINDOW_SIZE, 1);
    // A flag with any other number counts as 1, so the half steps of change_window_size land on 1,
    // 1.5 and 2.
    window_size = is_window_scale(stored) ? stored : 1;
  }
  fullscreen = phone ? -1 : (r.window_fullscreen() ? 2 : 1);
  border_var = border_setting(g);
  // From here on the field leads and the global follows: clamp_values copies mode_val back in each
  // step.
  mode_val = g.global.mode;
  rebuild_texts();
}

void obj_settings::on_timer(int n) {
  if (n == kPhraseTimer) circle_phrase();
}

void obj_settings::circle_phrase() {
  Game& g = game();
  // Has to come before the new text is made, since that overwrites the id and the old text could
  // no longer be found through this field.
  destroy_screen_text(g, a);
  // Sine moves x and cosine moves y. The first run has an angle of 0.08, which puts the text at
  // about x 80.24, y 367.99.
  _sin += kPhraseTurn;
  a = make_screen_text(g, kPhraseX + kPhraseRadius * std::sin(_sin), kPhraseY + kPhraseRadius * std::cos(_sin),
                       "{color `gray`}{scale 2}{instant true}{font 1}" + season_phrase(g));
  // Arms the timer for the next run; without this the phrase would stop after one move.
  timer[kPhraseTimer] = 1;
}

void obj_settings::on_step() {
  Game& g = game();
  make_season_particle(g);
  set_screen_caption(g, "Settings", "设置");
  // Runs in each step, not just after a key, so a border_var set through member_field or a new
  // picture for the same border number also takes effect.
  apply_border();
  // Read back from the renderer, so the row stays right when fullscreen was switched elsewhere.
  // This also replaces the -1 from on_create before the clamp sees it.
  fullscreen = g.renderer().window_fullscreen() ? 2 : 1;
  clamp_values();
  // The cursor moves before Left and Right are read, so Down and Right pressed in the same step
  // change the row that was just reached.
  move_cursor();
  if (Input_IsPressed(g, INPUT::LEFT)) change_value(-1);
  if (Input_IsPressed(g, INPUT::RIGHT)) change_value(+1);
  if (g.global.language < 0) Language_Set(g, 0);
  if (g.global.language > 1) Language_Set(g, 1);
  change_volume();
  // After all changes, so the texts show the values of this step and not the last one.
  rebuild_texts();
  if (choice == SETTINGS_ROW::BACK && Input_IsPressed(g, INPUT::CONFIRM)) save_and_back();
}

void obj_settings::on_user(int n) {
  if (n == 0) rebuild_texts();
}

bool obj_settings::window_size_available() const {
  Game& g = game();
  return !g.platform().is_phone() && !g.renderer().window_fullscreen() && !Border_IsEnabled(g);
}

// Switching the border off gives the window the size row 2 shows, so row, flag and window agree.
void obj_settings::apply_border() {
  Game& g = game();
  if (border_var <= 0) {
    // Border already off: leaving here keeps the steps from setting the window size over and over.
    if (!Border_IsEnabled(g)) return;
    Border_SetEnabled(g, false);
    // Asked only after the border is switched off, because window_size_available refuses while a
    // border is on. In fullscreen the size waits for set_fullscreen(false).
    if (window_size_available()) Window_Size_Set(g, window_size);
    return;
  }
  if (!Border_IsEnabled(g)) Border_SetEnabled(g, true);
  const rt::SpriteId picture = Border_Get_Sprite(g, static_cast<int>(border_var));
  // Sets the picture only when it differs, as this runs in each step.
  if (Border_GetSprite(g) != picture) Border_SetSprite(g, picture, false);
}

// member_field gives access to these fields by name, so they may hold numbers that no key press
// could produce. The change methods count on the ranges set here.
void obj_settings::clamp_values() {
  choice = std::clamp(choice, SETTINGS_ROW::LANGUAGE, SETTINGS_ROW::BACK);
  window_size = std::clamp(window_size, 1.0, 2.0);
  fullscreen = std::clamp(fullscreen, 1.0, 2.0);
  border_var = std::clamp(border_var, 0.0, 4.0);
  mode_val = std::clamp(mode_val, 0.0, 2.0);
  game().global.mode = mode_val;
}

// The cursor stops at both ends without wrapping, and a press against an end makes no sound.
void obj_settings::move_cursor() {
  Game& g = game();
  if (Input_IsPressed(g, INPUT::DOWN) && choice < SETTINGS_ROW::BACK) {
    play_sound(g, "snd_menu_switch");
    ++choice;
  }
  if (Input_IsPressed(g, INPUT::UP) && choice > SETTINGS_ROW::LANGUAGE) {
    play_sound(g, "snd_menu_switch");
    --choice;
  }
}

void obj_settings::change_value(int step) {
  // Volume has no case because change_volume reads held keys instead of single presses; Save &
  // Back has no value to change.
  switch (choice) {
    case SETTINGS_ROW::LANGUAGE: return change_language(step);
    case SETTINGS_ROW::WINDOW_SIZE: return change_window_size(step);
    case SETTINGS_ROW::FULLSCREEN: return change_fullscreen(step);
    case SETTINGS_ROW::MODE: return change_mode(step);
    case SETTINGS_ROW::BORDER: return change_border(step);
    default: return;
  }
}

void obj_settings::change_language(int step) {
  Game& g = game();
  // The key names the language outright: Left is 0, Right is 1. Pressing towards the current one
  // returns below, so the room is not restarted for nothing.
  const double wanted = step < 0 ? 0 : 1;
  if (g.global.language == wanted) return;
  play_sound(g, "snd_menu_confirm");
  Language_Set(g, wanted);  // restarts the room at the end of the frame
}

void obj_settings::change_window_size(int step) {
  if (!window_size_available()) return;
  Game& g = game();
  const double next = window_size + 0.5 * step;
  if (next >= 1 && next <= 2) {
    play_sound(g, "snd_menu_confirm");
    window_size = next;
  }
  // Also runs at the ends: at 2, Right gives 2.5, the value stays 2 and the window is set to that
  // size again.
  Window_Size_Set(g, window_size);
}

void obj_settings::change_fullscreen(int step) {
  Game& g = game();
  if (g.platform().is_phone()) return;
  const bool on = g.renderer().window_fullscreen();
  // Right asks for fullscreen and Left for a window; nothing happens when the screen is in that
  // state already. Past this line, !on is the state asked for.
  if (on == (step > 0)) return;
  play_sound(g, "snd_menu_confirm");
  set_fullscreen(!on);
}

void obj_settings::set_fullscreen(bool on) {
  Game& g = game();
  g.renderer().window_set_fullscreen(on);
  fullscreen = on ? 2 : 1;
  // The flag holds 1 or 2 like the field, not 0 or 1.
  Flag_Set(g, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::FULLSCREEN, fullscreen);
  if (on) return;
  // The window comes back at the size the rows say, whatever it had before.
  if (Border_IsEnabled(g)) Border_SetEnabled(g, true);
  else Window_Size_Set(g, window_size);
}

void obj_settings::change_mode(int step) {
  Game& g = game();
  // Steps through the shown order, not the numbers. From Normal (mode 0, place 1) Left gives place
  // 0, mode 1, and Right gives place 2, mode 2.
  const auto* at = std::find(kModeOrder.begin(), kModeOrder.end(), mode_val);
  // A value that is not in the list, such as 0.5, counts as the middle place.
  const long index = at == kModeOrder.end() ? 1 : at - kModeOrder.begin();
  const long next = index + step;
  // The places are signed, so Left from the first one gives -1 and fails this test instead of
  // wrapping to a huge index.
  if (next >= 0 && next < static_cast<long>(kModeOrder.size())) {
    play_sound(g, "snd_menu_confirm");
    mode_val = kModeOrder[static_cast<std::size_t>(next)];
    g.global.mode = mode_val;  // the world's difficulty label follows in this frame
  }
  Flag_Set(g, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::MODE, mode_val);
}

void obj_settings::change_border(int step) {
  Game& g = game();
  // 0 means no border, 1 to 4 choose a picture.
  const double next = border_var + step;
  if (next >= 0 && next <= 4) {
    play_sound(g, "snd_menu_confirm");
    border_var = next;
    // This step's own apply_border ran before the key was read, so without this call the new
    // border would show one step late.
    apply_border();
  }
  Flag_Set(g, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::BORDER, border_var);
}

// The screen keeps the volume within 0..1 itself: the world clamps only at its next step, after
// the flag would already hold 1.01.
void obj_settings::change_volume() {
  Game& g = game();
  world* w = world_of(g);
  if (choice != SETTINGS_ROW::VOLUME || !w) return;
  const bool left = Input_IsHeld(g, INPUT::LEFT), right = Input_IsHeld(g, INPUT::RIGHT);
  if (!left && !right) return;
  // Left and Right held together cancel out to 0.
  const double change = (right ? kVolumeStep : 0) - (left ? kVolumeStep : 0);
  w->volume = std::clamp(w->volume + change, 0.0, 1.0);
  Flag_Set(g, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME, w->volume);
}

void obj_settings::save_and_back() {
  Game& g = game();
  play_sound(g, "snd_menu_confirm");
  // A failed save shows a caption and still leaves the screen.
  if (!Flag_Save(g, FLAG_TYPE::SETTINGS))
    CC_Add(g, IsChs(g) ? "无法保存设置。" : "Could not save the settings.", 180);
  g.room_goto(g.room_find("room_menu"));
}

rt::FieldRef obj_settings::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"choice", &choice},
                                             {"window_size", &window_size},
                                             {"fullscreen", &fullscreen},
                                             {"border_var", &border_var},
                                             {"mode_val", &mode_val},
                                             {"window_size_text", &window_size_text},
                                             {"fullscreen_text", &fullscreen_text},
                                             {"border_text", &border_text},
                                             {"modetext", &modetext},
                                             {"prefix", &prefix},
                                             {"_sin", &_sin},
                                             {"a", &a},
                                             {"_window_size", &_window_size},
                                         });
  // monostate means the name is not in the list above, so the base class gets to look it up.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
