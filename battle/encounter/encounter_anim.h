#pragma once
// The intro into a battle: the player freezes, an exclamation mark shows over their head, the
// screen goes black behind the player, the red soul flashes three times where the player's chest
// is and flies to the encounter's soul point; then the battle starts without the intro. It draws
// on the screen layer, where the overworld shows at twice its size.
#include "runtime/instance.h"

namespace hw {

class encounter_anim : public rt::Instance {
 public:
  double _encounter = -1;
  bool _exclam = true;
  bool _quick = false;
  double _soul_x = 48, _soul_y = 454;
  bool _draw_soul = false;
  double _draw_soul_x = 0, _draw_soul_y = 0;
  bool _draw_player = false;
  bool _draw_black = false;
  double _flash = 0;  // flashes shown so far

  void on_create() override;
  void on_destroy() override;
  void on_timer(int n) override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  // The steps in their order; one timer runs the next one after its wait.
  enum class Step { Meet, Black, Flash, HandOver };
  void after(int frames, Step step);
  void meet();
  void go_black();
  void flash_or_fly();
  void fly();
  void hand_over();

  Step next_ = Step::Meet;
};

}  // namespace hw
