#pragma once
// Records the listed logical inputs frame by frame, across room changes. Destroying it with its destroy event (as
// Demo_StopRecording does) stores the recording in FLAG_DEMO::DATA; at game end it goes without
// one, and nothing is stored.
#include <cstdint>
#include <vector>

#include "runtime/instance.h"

namespace hw {

class demo_recorder : public rt::Instance {
 public:
  static constexpr double kDepth = -1600;

  bool _paused = false;

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw_gui() override;
  void on_destroy() override;

  std::uint32_t frame_number() const { return _frame_number; }

 private:
  std::vector<std::uint8_t> _buffer;  // the frame records
  std::uint32_t _frame_number = 0;
  std::uint32_t _seed = 0;
  int _icon_show_tick = 0;
};

}  // namespace hw
