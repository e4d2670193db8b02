#pragma once
// Turn 11, the finale: 3150 frames that end themselves. Walls and bombs in the box, then a board
// as wide as the screen with the walking figure throwing waves while bones, a tunnel, pellets
// and coloured bars come from the right; three black cuts that turn the screen; a bomb spiral;
// and a white flash that leaves the player at 1 HP.
#include <vector>

#include "fights/nimbra/walker.h"

namespace hw {

class battle_nimbra_turn11 : public nimbra_walker_turn {
 public:
  double basey = 320;       // the tunnel's opening
  bool temp1 = false;       // the tunnel runs upward
  double angle = 45;        // the spiral's next angle
  rt::InstanceId wave = rt::kNoone;
  bool soultemp = false;   // the soul held at x 320
  bool moving = false;     // the figure walks to and fro
  bool temp = false;       // ... leftward
  bool boarding = false;   // the board bobs
  bool btemp = false;      // ... upward
  bool screening = false;  // the camera rocks
  bool stemp = false;      // ... downward

 protected:
  void prepare() override;
  void each_step() override;
  void ended() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  std::vector<TimelineRow> rows();  // by frame, in the order the step tests them
  void define_generators();
};

}  // namespace hw
