#pragma once
// The controller-choice screen: which input the player uses, Keyboard, a Nintendo-layout pad or
// an Xbox-layout pad. A minute after the choice `global.controller` takes it and the logo follows.
#include <string>

#include "runtime/instance.h"

namespace hw {

namespace CONTROLLER_CHOICE {
inline constexpr int KEYBOARD = 0, NINTENDO = 1, XBOX = 2;
}  // namespace CONTROLLER_CHOICE

inline constexpr int kControllerLeaveFrames = 60;

class obj_controller : public rt::Instance {
 public:
  int choice = CONTROLLER_CHOICE::KEYBOARD;
  int temp = 0;  // 0 choosing, 1 chosen
  std::string prefix;
  rt::InstanceId title = rt::kNoone, keyboard = rt::kNoone, controller_n = rt::kNoone, controller_x = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void move_choice();
  void rebuild_options();
  bool choice_taken();
  void take_choice();
};

}  // namespace hw
