#pragma once
// The persistent camera: drives the room view (position, size, zoom, angle), follows an instance
// with the view centred on it, and shakes the view on each axis. It resets itself at creation,
// at every room start and on user event 0; rooms that zoom or follow set it after that.
#include "core/anim/shake_axis.h"
#include "runtime/instance.h"

namespace hw {

class Game;

class camera : public rt::Instance {
 public:
  // x, y (the instance's own) are the view's top-left in the room; read back while following.
  double width = 640, height = 480;  // view size before zoom
  double scale_x = 1, scale_y = 1;   // zoom: the view shows width / scale_x by height / scale_y
  double angle = 0;
  int target = rt::kNoone;  // instance to follow; none or a destroyed one means no following
  double shake_x = 0, shake_y = 0;  // amplitude per axis; 0 or less is at rest
  double shake_speed_x = 0, shake_speed_y = 0;
  bool shake_random_x = false, shake_random_y = false;
  double shake_decrease_x = 1, shake_decrease_y = 1;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override {}
  void on_user(int n) override;
  void on_room_start() override;
  void on_clean_up() override;

  void reset();
  // Restarts both axes (offsets 0, hold counters 0, next step positive).
  void restart_shake();
  // The room area the view shows: the size divided by the zoom.
  double view_width() const;
  double view_height() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  ShakeAxis axis_x() {
    return {shake_x, shake_speed_x, shake_random_x, shake_decrease_x, _shake_pos_x, _shake_time_x, _shake_positive_x};
  }
  ShakeAxis axis_y() {
    return {shake_y, shake_speed_y, shake_random_y, shake_decrease_y, _shake_pos_y, _shake_time_y, _shake_positive_y};
  }
  void apply_view();

  double _shake_pos_x = 0, _shake_pos_y = 0;
  double _shake_time_x = 0, _shake_time_y = 0;
  bool _shake_positive_x = true, _shake_positive_y = true;
};

// Resets the camera: its tweens cancelled, position 0,0, 640x480, zoom 1, angle 0, no target, no shake.
void Camera_Reset(Game& game);

// Starts a shake on both axes, replacing one in progress; with BLUR also a blur effect. False
// only when there is no camera.
bool Camera_Shake(Game& game, double x, double y, double speed_x = 0, double speed_y = 0, bool random_x = false,
                  bool random_y = false, double decrease_x = 1, double decrease_y = 1, bool blur = false);

}  // namespace hw
