// An earlier turn 3: pellets close in on the soul from the four sides or the four diagonals,
// and later the walking figure throws waves.
#include <array>

#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_pellets.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn_texts.h"
#include "fights/nimbra/walker.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kSides = 0, kDiagonals = 1, kWaves = 2 };
constexpr int kChainDelay = 50;
constexpr double kRest = 128;  // where the pellets wait, from the soul
constexpr Pellet kClosing{.wait = 40, .move = 20, .speed = 6, .tween = false};

// From `from`, a pellet resting `kRest` from the soul on that side, then flying at it.
void pellet_at_soul(Game& game, Point from, double toward_soul) {
  const Point soul = soul_position(game);
  const Point rest = toward(soul.x, soul.y, kRest, toward_soul + 180);
  Pellet p = kClosing;
  p.angle = p.image_angle = toward_soul;
  retired_pellet(game, PelletLook::second, from.x, from.y, rest.x, rest.y, p, {.scale = 2});
}

// From 32 px outside the room above, below, left and right of the soul.
void from_sides(Game& game) {
  const Point soul = soul_position(game);
  pellet_at_soul(game, {soul.x, -32}, 270);
  pellet_at_soul(game, {soul.x, 480 + 32}, 90);
  pellet_at_soul(game, {-32, soul.y}, 0);
  pellet_at_soul(game, {640 + 32, soul.y}, 180);
}

void from_diagonals(Game& game) {
  const Point soul = soul_position(game);
  for (double dir : {45.0, 135.0, 225.0, 315.0}) pellet_at_soul(game, toward(soul.x, soul.y, 640, dir), dir + 180);
}

class battle_nimbra_turn3_old : public nimbra_walker_turn {
 protected:
  void prepare() override {
    set_turn(square_turn(800, 64));
    say(bubble(game_of(*this), kTurn3Pages));
    place_walker();
    generators.define(kSides, kChainDelay, [this] { from_sides(game_of(*this)); });
    generators.define(kDiagonals, kChainDelay, [this] { from_diagonals(game_of(*this)); });
    generators.chain({kSides, kDiagonals});
    generators.define(kWaves, 100, [this] {
      Game& game = game_of(*this);
      wave(game, _x, _y, static_cast<double>(game.random().integer_range(1, 2)));
    });
    timeline(TurnClock::TurnTime, {at(400,
                                      [this] {
                                        walk_to(512);
                                        generators.start(kWaves, 80);
                                      }),
                                   at(80, [this] { walk_home(); })});
  }
  void prepared() override { generators.start(static_cast<int>(game_of(*this).random().integer(1))); }
  void ended() override { clean_up({.red_soul = true, .menu_dialog = kTurn3Flavour}); }
};

}  // namespace

void add_nimbra_turn3_old(Game& game) {
  game.classes().add<battle_nimbra_turn3_old, battle_turn>("battle_nimbra_turn3_old");
}

}  // namespace hw
