// An earlier turn 6: two large pellets sweep past above and below the box, and from the middle
// of the turn the soul is slammed up while the walking figure throws waves.
#include <tuple>

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_pellets.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn_texts.h"
#include "fights/nimbra/walker.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kSweeps = 0, kWaves = 1 };
constexpr Pellet kSweep{.wait = 1, .move = 30, .speed = 2, .tween = false};

// 60 px below the box one moves left, 60 px above it one moves right.
void sweeps(Game& game) {
  play_sound(game, "snd_cut");
  for (auto [x, y, angle] : {std::tuple{472.0, 444.0, 180.0}, std::tuple{168.0, 196.0, 0.0}}) {
    Pellet p = kSweep;
    p.angle = angle;
    p.image_angle = angle == 0 ? 180 : 0;
    retired_pellet(game, PelletLook::third, x, y, x, y, p, {.scale = 1.95, .in_board = true});
  }
}

class battle_nimbra_turn6_old : public nimbra_walker_turn {
 protected:
  void prepare() override {
    set_turn({.length = 1200, .up = 64, .down = 64, .left = 120, .right = 120});
    say(bubble(game_of(*this), kTurn6Pages));
    place_walker();
    generators.define(kSweeps, 60, [this] { sweeps(game_of(*this)); });
    generators.define(kWaves, 100, [this] {
      Game& game = game_of(*this);
      wave(game, _x, _y, static_cast<double>(game.random().integer_range(1, 2)));
    });
    timeline(TurnClock::TurnTime, {at(600,
                                      [this] {
                                        generators.start(kWaves, 80);
                                        slam(game_of(*this), 90);
                                        walk_to(512);
                                      }),
                                   at(80, [this] { walk_home(); })});
  }
  void started() override {
    generators.start(kSweeps, 1);
    slam(game_of(*this), 270);
  }
  void ended() override { clean_up({.red_soul = true, .menu_dialog = kTurn6Flavour}); }
};

}  // namespace

void add_nimbra_turn6_old(Game& game) {
  game.classes().add<battle_nimbra_turn6_old, battle_turn>("battle_nimbra_turn6_old");
}

}  // namespace hw
