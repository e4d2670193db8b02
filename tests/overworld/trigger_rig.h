#pragma once
// The overworld test room with trigger areas and a room to warp to.
#include <vector>

#include "core/flags/flag_store.h"
#include "core/view/fader.h"
#include "overworld/overworld_rig.h"
#include "overworld/triggers/trigger.h"

namespace test {

inline constexpr const char* kWarpTarget = "room_warp_target";

// A trigger that counts its events; a latching one passes enter on to the base.
struct CountingTrigger : hw::trigger {
  bool latching = true;
  int enters = 0, leaves = 0;
  void on_user(int n) override {
    if (n == 0) ++enters;
    if (n == 1) ++leaves;
    if (latching) hw::trigger::on_user(n);
  }
};

struct TriggerGame : OverworldGame {
  // The test room, with a room to warp to (a landmark 3 at (50, 60), a player at (10, 20)).
  void enter_with_warp_target() {
    enter({}, [&] {
      game->classes().add<CountingTrigger, hw::trigger>("test_counting_trigger");
      game->add_room({.name = kWarpTarget,
                      .instances = {{.class_name = "hint_landmark", .x = 50, .y = 60,
                                     .creation_code = [](rt::Instance& m) { m.set_field("landmark_id", 3.0); }},
                                    {.class_name = "char_player", .x = 10, .y = 20}}});
    });
  }
  // A trigger area covering [x, x + w) x [y, y + h).
  template <class T>
  T* make_area(double x, double y, double w = 20, double h = 20) {
    T* area = game->create<T>(x, y);
    area->image_xscale = w / 20;
    area->image_yscale = h / 20;
    return area;
  }
  double alpha() { return game->first<hw::fader>()->alpha; }
  double temp_flag(int slot) { return hw::Flag_GetNumber(*game, hw::FLAG_TYPE::TEMP, slot, -99); }
};

}  // namespace test
