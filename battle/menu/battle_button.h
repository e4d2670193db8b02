#pragma once
// The four buttons under the board. A button lights up while the menu stands on a page of its
// own choice (not the FIGHT aim pages) and, on page 0, holds the soul beside itself. Fights may
// destroy buttons; the menu then skips them.
#include "runtime/instance.h"

namespace hw {

class Game;

// A child's pictures: each has four frames, English, English lit, Chinese, Chinese lit.
struct ButtonLook {
  int slot;
  const char* sprite;
  const char* sprite_yq;     // the pictures of fight 3
  const char* sprite_empty;  // shown while the bag is empty; null: none
};

class battle_button : public rt::Instance {
 public:
  battle_button() = default;
  int _button_slot = -1;

  void on_create() override;
  void on_step() override;

 protected:
  explicit battle_button(const ButtonLook& look) : look_(&look) {}
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void choose_picture();
  const ButtonLook* look_ = nullptr;
};

class battle_button_fight : public battle_button {
 public:
  battle_button_fight();
};
class battle_button_act : public battle_button {
 public:
  battle_button_act();
};
class battle_button_item : public battle_button {
 public:
  battle_button_item();
};
class battle_button_mercy : public battle_button {
 public:
  battle_button_mercy();
};

// The live button of a slot (0 FIGHT to 3 MERCY), or null.
battle_button* button_of_slot(Game& game, int slot);

void register_buttons(Game& game);

}  // namespace hw
