#pragma once
// Replays the recording in FLAG_DEMO::DATA: reseeds the random generator with its seed, then
// forces each recorded input's state frame by frame. After the last frame the last states stay
// forced until the player is destroyed, which removes the overrides. A missing or damaged
// recording is logged and the player removes itself at once, forcing nothing.
#include <cstdint>
#include <vector>

#include "runtime/files/byte_buffer.h"
#include "runtime/instance.h"

namespace hw {

class demo_player : public rt::Instance {
 public:
  static constexpr double kDepth = -1600;

  bool _paused = false;

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw_gui() override;
  void on_destroy() override;

  std::uint32_t frame_current() const { return _frame_current; }
  std::uint32_t frame_number() const { return _frame_number; }
  bool finished() const { return _frame_current >= _frame_number; }

 private:
  rt::ByteBuffer _buffer;  // the frame records, read front to back
  std::uint32_t _seed = 0;
  std::vector<int> _input_list;  // the codes stored in the recording
  std::uint32_t _frame_number = 0;
  std::uint32_t _frame_current = 0;
  int _fps = 0;
  int _icon_show_tick = 0;
};

}  // namespace hw
