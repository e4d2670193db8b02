// An earlier turn 9: the soul slammed to a random side, and a pair of bone rows shutting on it
// from both ends of the box.
#include <array>

#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_turns.h"

namespace hw {

namespace {

using namespace nimbra;

// Slams down, up, left and right, each followed by its closing rows 30 frames later.
struct SlamAndClose {
  double dir;
  bool rows_across;  // bone_two_v pairs travelling along x; else bone_two_h along y
  double round;      // the opening's centre
};
constexpr std::array<SlamAndClose, 4> kSides{{{270, true, 336}, {90, true, 304}, {180, false, 304}, {0, false, 336}}};
constexpr int kFirstSlam = 20, kChainDelay = 50, kCloseAfter = 30, kRowsTimer = 5;
constexpr double kGap = 25, kSpeed = 10;

void close_in(Game& game, const SlamAndClose& s) {
  if (s.rows_across) {
    bone_two_v(game, 256, s.round, kSpeed, kGap);
    bone_two_v(game, 384, s.round, -kSpeed, kGap);
  } else {
    bone_two_h(game, s.round, 256, kSpeed, kGap);
    bone_two_h(game, s.round, 384, -kSpeed, kGap);
  }
}

class battle_nimbra_turn9_old : public fight_turn {
 protected:
  void prepare() override {
    set_turn(square_turn(800, 64));
    for (int t = 0; t < static_cast<int>(kSides.size()); ++t) {
      const SlamAndClose& s = kSides[static_cast<std::size_t>(t)];
      generators.define(t, kChainDelay, [this, t, s] {
        slam(game_of(*this), s.dir);
        generators.start(kRowsTimer + t, kCloseAfter);
      });
      generators.define(kRowsTimer + t, -1, [this, s] { close_in(game_of(*this), s); });
    }
    generators.chain({0, 1, 2, 3});
  }
  void prepared() override {
    generators.start(static_cast<int>(game_of(*this).random().integer(3)), kFirstSlam);
  }
  void ended() override { clean_up({.red_soul = true}); }
};

}  // namespace

void add_nimbra_turn9_old(Game& game) {
  game.classes().add<battle_nimbra_turn9_old, battle_turn>("battle_nimbra_turn9_old");
}

}  // namespace hw
