/*
 * Captures a stretch of play: on_create draws a fresh seed, on_begin_step appends one record per
 * unpaused frame, and on_destroy packs everything into the flag. The input list must not change in
 * between, since it sets the width and order of the records.
 */
#include "core/demo/demo_recorder.h"

#include <random>
#include <string>

#include "core/demo/demo_data.h"
#include "core/demo/demo_overlay.h"
#include "core/game.h"

namespace hw {

void demo_recorder::on_create() {
  Game& game = game_of(*this);
  persistent = true;  // a stretch of play may cross rooms
  std::random_device fresh;
  std::uint64_t entropy = (std::uint64_t{fresh()} << 32) ^ static_cast<std::uint64_t>(game.millis());
  game.random().randomize(entropy);
  // Read back from the generator because the player passes this value to set_seed.
  _seed = game.random().seed();
}

void demo_recorder::on_begin_step() {
  // Paused frames leave no record, so playback runs straight from the frame before the pause to
  // the one after it.
  if (_paused) return;
  Game& game = game_of(*this);
  _buffer.push_back(demo_frame_rate_byte(game.measured_fps()));
  for (int code : game.demo_input_list)
    _buffer.push_back(static_cast<std::uint8_t>(Input_GetState(game, code)));
  ++_frame_number;
}

void demo_recorder::on_step() { _icon_show_tick = _paused ? 0 : next_demo_blink(_icon_show_tick); }

void demo_recorder::on_draw_gui() {
  Game& game = game_of(*this);
  draw_demo_icon(game, "spr_demo_recording", _icon_show_tick);
  draw_demo_text(game, 320, 100, std::to_string(_frame_number), DemoTextAlign::Centre);
}

void demo_recorder::on_destroy() {
  Game& game = game_of(*this);
  DemoRecording recording{.seed = _seed, .frame_count = _frame_number, .frames = std::move(_buffer)};
  for (int code : game.demo_input_list) recording.inputs.push_back(static_cast<std::uint8_t>(code));
  Flag_Set(game, FLAG_TYPE::DEMO, FLAG_DEMO::DATA, demo_to_base64(recording));
}

}  // namespace hw
