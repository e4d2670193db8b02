// An earlier turn 10: pellets drift along the top and bottom edges of the room, now and then a
// spinning bullet rises or falls, bombs turn over one corner, and pellets come at the soul. Its
// walking figure moves but is never drawn.
#include "bullets/small_bullets.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_pellets.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn5_old.h"
#include "fights/nimbra/walker.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr Bilingual kFlavour{"* ...", "* ..."};
enum Timer { kEdges = 0, kBomb = 1, kAtSoul = 2 };
constexpr double kTopEdge = 0, kBottomEdge = 480;
constexpr long long kRareOdds = 100;  // one chance in 101

double edge_x(Game& game) { return game.random().real_range(128, 512); }

// A pellet on the edge drifting to another place along it, moving away from the edge.
void edge_pellet(Game& game, double y, double angle) {
  const double from = edge_x(game), to = edge_x(game);
  retired_pellet(game, PelletLook::second, from, y, to, y,
                 {.wait = 1, .move = 1, .speed = 2, .angle = angle, .image_angle = angle, .tween = false});
}

void edges(Game& game) {
  edge_pellet(game, kTopEdge, 270);
  edge_pellet(game, kBottomEdge, 90);
  if (game.random().integer(kRareOdds) == 0) game.create<battle_bullet_jn>(edge_x(game), kBottomEdge);
  if (game.random().integer(kRareOdds) == 0) game.create<battle_bullet_jn1>(edge_x(game), kTopEdge);
}

void corner_bomb(Game& game) {
  line_bomb(game, 128, 232,
            {.angle = game.random().real(360), .width = 35, .crossing = 1, .wait = 20, .stay = 30, .rabbit = true});
}

class battle_nimbra_turn10_old : public nimbra_walker_turn {
 protected:
  void prepare() override {
    set_turn({.length = 1200, .up = 240, .down = 64, .left = 192, .right = 192});
    place_walker();
    walker_drawn = false;
    generators.define(kEdges, 20, [this] { edges(game_of(*this)); });
    generators.define(kBomb, 70, [this] { corner_bomb(game_of(*this)); });
    generators.define(kAtSoul, 90, [this] { pellets_toward_soul(game_of(*this)); });
    timeline(TurnClock::TurnTime, {at(600, [this] { walk_to(64); }), at(80, [this] { walk_home(); })});
  }
  void prepared() override {
    walk_to(576);
    generators.start(kEdges, 20);
    generators.start(kBomb, 60);
    generators.start(kAtSoul, 30);
  }
  void ended() override { clean_up({.menu_dialog = kFlavour}); }
};

}  // namespace

void add_nimbra_turn10_old(Game& game) {
  game.classes().add<battle_nimbra_turn10_old, battle_turn>("battle_nimbra_turn10_old");
}

}  // namespace hw
