// Another earlier turn 2: the soul slammed down in a wide box that rocks, bones from both side
// edges, and a bomb round the soul.
#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/board_rocking.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/soul_bombs.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kEdgeBones = 0, kRock = 2, kBomb = 5 };
// At one step per kRock tick, a swing from -8 to 8 takes 16 / 0.2 = 80 ticks, or 240 frames at 3
// frames a tick.
constexpr PingPong kRocking{.step = 0.2, .low = -8, .high = 8};
constexpr int kLevelFrames = 30;

// The starting points are the side edges of the box, 320 - 120 and 320 + 120, so they must follow
// the left and right extents given to set_turn. At 2.5 px a frame the two columns meet in the
// middle after 120 / 2.5 = 48 frames.
void edge_bones(Game& game) {
  for (auto [x, speed] : {std::pair{200.0, 2.5}, std::pair{440.0, -2.5}}) {
    bone_bottom(game, x, 20, speed);
    bone_top(game, x, 40, speed);
  }
}

class battle_nimbra_turn2_old_new : public fight_turn {
 protected:
  void prepare() override {
    set_turn({.length = 800, .up = 64, .down = 64, .left = 120, .right = 120});
    say(bubble(game_of(*this), kTurn2Pages));
    generators.define(kEdgeBones, 70, [this] { edge_bones(game_of(*this)); });
    generators.define(kRock, 3, [this] { rock_board(game_of(*this), kRocking); });
    generators.define(kBomb, 120, [this] { bomb_round_soul(game_of(*this), 150, {.width = 20, .crossing = 1}); });
  }
  void prepared() override {
    slam(game_of(*this), 270);
    generators.start(kEdgeBones, 60);
    generators.start(kRock, 1);
    generators.start(kBomb, 60);
  }
  void ended() override {
    Game& game = game_of(*this);
    // Anim_Create takes a start value and a change, not a target: a board left at 6 degrees is
    // given -6 and ends level at 0. With no board the levelling is skipped, but clean_up still
    // runs.
    if (battle_board* board = find_board(game))
      Anim_Create(game, board->id(), "angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, board->angle, -board->angle,
                  kLevelFrames);
    clean_up({.red_soul = true, .menu_dialog = kTurn1Flavour});
  }
};

}  // namespace

void add_nimbra_turn2_old_new(Game& game) {
  game.classes().add<battle_nimbra_turn2_old_new, battle_turn>("battle_nimbra_turn2_old_new");
}

}  // namespace hw
