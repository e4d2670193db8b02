#pragma once
// What the runtime needs of the machine it runs on: events, the clock, pacing and system facts.
// The window back end implements it over SDL; the headless one runs on the frame clock.
#include <string>

namespace rt {

class Runtime;

struct Date {
  int year = 2000, month = 1, day = 1;  // month 1-12, day 1-31
  int weekday = 6;                      // 0 Sunday to 6 Saturday
  bool operator==(const Date&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Pumps pending events into the runtime's input state; a window close asks the game to end.
  virtual void poll(Runtime& runtime) = 0;
  // Waits until the next frame is due at `frame_rate`; the headless platform advances its clock.
  virtual void pace(double frame_rate) = 0;
  virtual double millis() const = 0;             // since start
  virtual std::string system_language() const = 0;  // two-letter code such as "en" or "zh"
  virtual bool is_phone() const { return false; }
  virtual Date local_date() const;  // the machine's local calendar date
  // Opens the address in the system's browser; false when there is no browser to ask or it refused.
  virtual bool open_url(const std::string& /*url*/) { return false; }
  // Moves the system pointer to the window point; false when it stayed (no window, or a system
  // that lets no program move it).
  virtual bool warp_mouse(double /*window_x*/, double /*window_y*/) { return false; }
};

}  // namespace rt
