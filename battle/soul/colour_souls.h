#pragma once
// The red soul and the colour modes that move: aqua reverses the controls, orange keeps moving in
// the last chosen direction, yellow aims and shoots, and their combinations. Each class is this
// one soul with a descriptor of its mode.
#include <string_view>

#include "battle/soul/battle_soul.h"
#include "battle/soul/soul_sides.h"

namespace hw {

enum class Movement { Free, KeepsMoving };

struct ColourMode {
  Movement movement = Movement::Free;
  bool reversed = false;
  bool aims = false;            // the yellow modes: A and D turn it, the pointer aims, confirm shoots
  int trail_first = 0;          // frames to the first trail copy (then every 5); 0: no trail
  std::string_view trail = "";  // the trail class
  // A picture the mode always shows in the menu and the turn, whatever Battle_SetSoul gave.
  std::string_view picture = "";
};

class battle_soul_colour : public battle_soul {
 public:
  explicit battle_soul_colour(const ColourMode& mode) : mode_(mode) {}

  // The keeps-moving flags, and the angle of the yellow modes' aiming mark.
  double moveup = 0, movedown = 0, moveleft = 0, moveright = 0;
  double rot = 0;

  const ColourMode& mode() const { return mode_; }

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void show_fixed_picture();
  void move_free(double speed);
  void keep_moving(double speed);
  double& flag(Side side);

  const ColourMode& mode_;
};

template <const ColourMode& Mode>
struct colour_soul : battle_soul_colour {
  colour_soul() : battle_soul_colour(Mode) {}
};

void register_colour_souls(Game& game);

}  // namespace hw
