#pragma once
// One button's state across frames: down now, went down this frame, went up this frame.

namespace rt {

// A press and a release inside one frame read as pressed in that frame and released in the
// next, so a quick tap is never lost. A release and a new press inside one frame read as pressed.
class ButtonTrack {
 public:
  void set(bool down) {
    if (down == down_) return;
    down_ = down;
    if (down) {
      pressed_ = true;
      released_ = false;
      release_next_ = false;
    } else if (pressed_) {
      release_next_ = true;
    } else {
      released_ = true;
    }
  }

  // Called once at the start of every frame, before the new events arrive.
  void age() {
    pressed_ = false;
    released_ = release_next_;
    release_next_ = false;
  }

  bool held() const { return down_; }
  bool pressed() const { return pressed_; }
  bool released() const { return released_; }

 private:
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool release_next_ = false;
};

}  // namespace rt
