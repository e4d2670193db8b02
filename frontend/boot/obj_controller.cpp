/*
 * Lets the player move through three options by keyboard or pad and stores the index chosen. Each
 * step moves the choice, rebuilds the option texts around it, then tests for confirmation.
 * Confirming destroys the texts and sets temp, which stops later steps from reading input while
 * timer 0 runs. That timer writes the global and changes room.
 */
#include "frontend/boot/obj_controller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "frontend/common/screen_texts.h"

namespace hw {

namespace {

// Pairs an option's text and height with the member that holds its typer's id, so one loop can
// build or destroy all three.
struct OptionText {
  rt::InstanceId obj_controller::*field;
  double y;
  std::string_view english, chinese;
};

constexpr double kOptionX = 170;
// The order must match the CONTROLLER_CHOICE values, because the array index is compared with
// choice: 0 keyboard, 1 Nintendo, 2 Xbox.
constexpr std::array<OptionText, 3> kOptions = {{
    {&obj_controller::keyboard, 220, "Keyboard", "键盘"},
    {&obj_controller::controller_n, 255, "Controller (Nintendo Standard)", "手柄 (Nintendo标准)"},
    {&obj_controller::controller_x, 290, "Controller (Xbox Standard)", "手柄 (Xbox标准)"},
}};

bool pad_pressed(Game& game, std::string_view verb) {
  return game.logical_inputs.pad_verbs().pressed(game.input().pads(), verb);
}

}  // namespace

void obj_controller::on_create() {
  Game& game = game_of(*this);
  const bool chinese = IsChs(game);
  // Kept as a member because every rebuild of the options reuses it; only the font number differs
  // by language.
  prefix = chinese ? "{instant true}{scale 2}{font 0}" : "{instant true}{scale 2}{font 1}";
  title = make_screen_text(game, 140, 100,
                          prefix + (chinese ? "已检测到控制器。&你想使用哪种方式游玩?"
                                            : "Controller was detected.&Which playing method do you prefer?"));
  rebuild_options();
}

void obj_controller::on_step() {
  Game& game = game_of(*this);
  set_screen_caption(game, "Controller Detected", "已检测到控制器");
  // The caption above is still refreshed after the choice, but input and texts are left alone.
  if (temp != 0) return;
  move_choice();
  // Rebuilt after the move, so the yellow row is the one a confirmation in this same step would
  // take.
  rebuild_options();
  if (choice_taken()) take_choice();
}

void obj_controller::move_choice() {
  Game& game = game_of(*this);
  // Worked out on a copy so that only a net change plays the sound. At 0, Up stays at 0; at 1, Up
  // and Down together go to 0 and back to 1, in silence.
  int moved = choice;
  if (Input_IsPressed(game, INPUT::UP) || pad_pressed(game, "up")) moved = std::max(moved - 1, 0);
  if (Input_IsPressed(game, INPUT::DOWN) || pad_pressed(game, "down")) moved = std::min(moved + 1, 2);
  if (moved == choice) return;
  choice = moved;
  play_sound(game, "snd_menu_switch");
}

void obj_controller::rebuild_options() {
  Game& game = game_of(*this);
  const bool chinese = IsChs(game);
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const OptionText& o = kOptions[i];
    // The old typer goes first, since its id is overwritten below and could not be found again.
    destroy_screen_text(game, this->*o.field);
    const std::string colour = static_cast<int>(i) == choice ? "{color `yellow`}" : "";
    this->*o.field = make_screen_text(game, kOptionX, o.y, prefix + colour + std::string(chinese ? o.chinese : o.english));
  }
}

// The right face button confirms on a Nintendo-layout pad, the bottom one on an Xbox-layout pad.
bool obj_controller::choice_taken() {
  Game& game = game_of(*this);
  // The logical Confirm works on any row, but a pad's own button counts only on the row for its
  // layout.
  return Input_IsPressed(game, INPUT::CONFIRM) ||
         (choice == CONTROLLER_CHOICE::XBOX && pad_pressed(game, "confirm")) ||
         (choice == CONTROLLER_CHOICE::NINTENDO && pad_pressed(game, "cancel"));
}

void obj_controller::take_choice() {
  Game& game = game_of(*this);
  destroy_screen_text(game, title);
  for (const OptionText& o : kOptions) destroy_screen_text(game, this->*o.field);
  temp = 1;
  play_sound(game, "snd_menu_confirm");
  timer[0] = kControllerLeaveFrames;
}

void obj_controller::on_timer(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  // Stored before the room change is requested, while this instance still holds the choice.
  game.global.controller = choice;
  game.room_goto(game.room_find("room_logo"));
}

rt::FieldRef obj_controller::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"choice", &choice},
                                          {"temp", &temp},
                                          {"prefix", &prefix},
                                          {"title", &title},
                                          {"keyboard", &keyboard},
                                          {"controller_n", &controller_n},
                                          {"controller_x", &controller_x}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
