#pragma once
// The four buttons of the stick-and-buttons scheme: platform virtual keys in a diamond at the
// bottom right (C left, Space top, X bottom, Z right), each drawn lit while its key is held.
#include "runtime/instance.h"

namespace hw {

class obj_touch_buttons : public rt::Instance {
 public:
  // The platform's ids of the four virtual keys; -1 while none is registered.
  int vk_button_x = -1, vk_button_y = -1, vk_button_a = -1, vk_button_b = -1;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_clean_up() override;
  void on_draw() override {}
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  // Replaces the keys registered before, so they are never doubled.
  void register_keys();
  void remove_keys();
};

}  // namespace hw
