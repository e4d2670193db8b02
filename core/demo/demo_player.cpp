/*
 * Feeds a stored recording back into the inputs. on_create decodes it and sets the seed,
 * on_begin_step uses up one record per unpaused frame, and on_destroy lifts the overrides. The
 * frame counter and the buffer's read position must advance together.
 */
#include "core/demo/demo_player.h"

#include <string>

#include "core/demo/demo_data.h"
#include "core/demo/demo_overlay.h"
#include "core/game.h"
#include "runtime/files/files.h"

namespace hw {

void demo_player::on_create() {
  Game& game = game_of(*this);
  persistent = true;  // leaving with a room would leave its overrides forced for good
  rt::Value stored = Flag_Get(game, FLAG_TYPE::DEMO, FLAG_DEMO::DATA, std::string());
  // A stored value that is not a string is refused like bad text, without calling as_string on it.
  DemoRead read = rt::is_string(stored) ? demo_from_base64(rt::as_string(stored))
                                        : DemoRead{std::nullopt, DemoFault::NotBase64};
  if (!read.recording) {
    // Empty ends the player silently; other faults are logged.
    if (read.fault != DemoFault::Empty)
      rt::files::log_problem("demo: refusing " + std::string(describe(read.fault)) + "; nothing is replayed");
    game.destroy(*this);
    return;
  }
  DemoRecording& rec = *read.recording;
  _seed = rec.seed;
  game.random().set_seed(_seed);
  _input_list.assign(rec.inputs.begin(), rec.inputs.end());
  _frame_number = rec.frame_count;
  _buffer = rt::ByteBuffer(std::move(rec.frames));
}

void demo_player::on_begin_step() {
  // Nothing is read while paused, and the states forced last stay in place.
  if (_paused || finished()) return;
  Game& game = game_of(*this);
  // The reader checked the length, so every read below succeeds.
  _fps = _buffer.read_u8().value_or(0);
  // States are read in list order, as they were written: for inputs 10 and 20, first the state of
  // 10, then that of 20.
  for (int code : _input_list) Input_SetStateOverride(game, code, _buffer.read_u8().value_or(0));
  ++_frame_current;
}

void demo_player::on_step() {
  _icon_show_tick = _paused || finished() ? 0 : next_demo_blink(_icon_show_tick);
}

void demo_player::on_draw_gui() {
  Game& game = game_of(*this);
  draw_demo_icon(game, "spr_demo_playing", _icon_show_tick);
  draw_demo_text(game, 320, 100, "/", DemoTextAlign::Centre);
  draw_demo_text(game, 315, 100, std::to_string(_frame_current), DemoTextAlign::Right);
  draw_demo_text(game, 325, 100, std::to_string(_frame_number), DemoTextAlign::Left);
  draw_demo_text(game, 5, 5, std::to_string(_fps), DemoTextAlign::Left);
}

void demo_player::on_destroy() {
  Game& game = game_of(*this);
  for (int code : _input_list) Input_RemoveStateOverride(game, code);
}

}  // namespace hw
