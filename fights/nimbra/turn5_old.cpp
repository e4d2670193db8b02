// An earlier turn 5: bone pairs from either side by chance, orange waves from the walking
// figure, and pairs of pellets toward the soul.
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn5_old.h"
#include "fights/nimbra/turn_texts.h"
#include "fights/nimbra/walker.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kFromLeft = 0, kFromRight = 1, kWaves = 2, kPellets = 3 };
constexpr int kChainDelay = 90;

void pair_from(Game& game, double x, double speed) {
  const double offset = game.random().real_range(-24, 16);
  bone_two_v(game, x, 320 + offset, speed, 25);
}

class battle_nimbra_turn5_old : public nimbra_walker_turn {
 protected:
  void prepare() override {
    set_turn({.length = 1000, .up = 64, .down = 64, .left = 120, .right = 120});
    say(bubble(game_of(*this), kTurn5Pages));
    place_walker();
    generators.define(kFromLeft, kChainDelay, [this] { pair_from(game_of(*this), 200, 2.5); });
    generators.define(kFromRight, kChainDelay, [this] { pair_from(game_of(*this), 440, -2.5); });
    generators.chain({kFromLeft, kFromRight});
    generators.define(kWaves, 120, [this] { wave(game_of(*this), _x, _y, 2); });
    generators.define(kPellets, 90, [this] { pellets_toward_soul(game_of(*this)); });
    timeline(TurnClock::TurnTime, {at(500, [this] { walk_to(128); }), at(80, [this] { walk_home(); })});
  }
  void started() override {
    walk_to(512);
    generators.start(kFromLeft, 1);
    slam(game_of(*this), 270);
    generators.start(kWaves, 80);
    generators.start(kPellets, 30);
  }
  void ended() override { clean_up({.red_soul = true, .menu_dialog = kTurn5Flavour}); }
};

}  // namespace

// From 500 px away in a random direction r and in r + 90, each resting 180 px from the soul.
void pellets_toward_soul(Game& game) {
  const Point soul = soul_position(game);
  const double r = game.random().real(360);
  for (double dir : {r, r + 90}) {
    const Point from = toward(soul.x, soul.y, 500, dir), rest = toward(soul.x, soul.y, 180, dir);
    pellet(game, from.x, from.y, rest.x, rest.y, {.wait = 30, .move = 20, .speed = 12, .angle = dir + 180,
                                                  .image_angle = dir + 180});
  }
}

void add_nimbra_turn5_old(Game& game) {
  game.classes().add<battle_nimbra_turn5_old, battle_turn>("battle_nimbra_turn5_old");
}

}  // namespace hw
