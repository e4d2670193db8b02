#pragma once
// The FIGHT attack objects: the base class and the stock knife, made by page 2 from the class the
// save holds. User events: 0 attack animation start, 1 damage display start, 2 finished. The aim
// itself lives in the knife (battle/fight).
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_menu_fight : public rt::Instance {
 public:
  // The scale the menu gives every instance of the class when it makes one (y times 0.97).
  double base_xscale = 1, base_yscale = 1;

  // Stands at the board's centre.
  void on_create() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The attack class page 2 makes: the stored one when it descends from battle_menu_fight, else
// the knife (the base alone takes no input, so it would hold page 2 for ever).
rt::ClassId fight_attack_class(Game& game);
// Runs a user event on every attack object.
void call_fight_event(Game& game, int event);

void register_menu_fight(Game& game);

}  // namespace hw
