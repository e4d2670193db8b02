#pragma once
// Characters that never walk and answer through the dialog queue: a sign shows the text its room
// gives it, the chest offers the storage box, and the save point without a text heals the player
// and opens the save dialog.
#include <string>

#include "overworld/characters/character.h"

namespace hw {

class char_sign : public character {
 public:
  std::string text;

  void on_create() override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // Takes the class's picture unless one was given, then the character's creation.
  void create_with_sprite(const char* sprite);
  void show_text();
};

class char_sign_chest : public char_sign {
 public:
  void on_create() override;
};

class char_save : public char_sign {
 public:
  void on_create() override;
  void on_user(int n) override;
};

}  // namespace hw
