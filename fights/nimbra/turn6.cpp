// Turn 6: two rows of spinning bones sweep in from below and above while the board wanders.
#include <array>

#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;


constexpr std::array kRowX{200.0, 260.0, 320.0, 380.0, 440.0};
struct SpinningRow {
  double y, spin;
};
// One row below the board turning one way, one above it turning the other.
constexpr std::array kRows{SpinningRow{.y = 420, .spin = 1.9}, SpinningRow{.y = 220, .spin = -2.1}};
constexpr int kGrowFrames = 60;
constexpr double kGrownLength = 140;

enum Timer { kWander = 0 };
constexpr int kWanderPeriod = 31, kWanderFirst = 20, kWanderFrames = 30;
constexpr double kWanderStep = 10;

// One coin flip of the wandering board: heads steps up while below `high`, tails down while
// above `low`; either way at most one tween starts.
struct WanderRule {
  const char* field;
  double low, high;
};
constexpr std::array kWanderRules{WanderRule{"up", 44, 84}, WanderRule{"down", 44, 84}, WanderRule{"x", 300, 340},
                                  WanderRule{"y", 290, 320}};

void make_rows(Game& game) {
  for (const SpinningRow& row : kRows)
    for (double x : kRowX)
      if (rt::Instance* b = bone(game, x, row.y, 1, 0, 0, 0, Cap::second)) {
        b->set_field("rotate", row.spin);
        Anim_Create(game, b->id(), "length", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 1, kGrownLength - 1, kGrowFrames);
      }
}

void wander(Game& game) {
  battle_board* board = find_board(game);
  if (!board) return;
  for (const WanderRule& rule : kWanderRules) {
    const bool heads = game.random().integer(1) == 0;
    const double now = board->get_number(rule.field);
    double change = 0;
    if (heads && now < rule.high) change = kWanderStep;
    if (!heads && now > rule.low) change = -kWanderStep;
    if (change != 0)
      Anim_Create(game, board->id(), rule.field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, now, change, kWanderFrames);
  }
}

class battle_nimbra_turn6 : public fight_turn {
 protected:
  void prepare() override {
    set_turn({.length = 900, .up = 64, .down = 64, .left = 120, .right = 120});
    say(bubble(game_of(*this), kTurn6Pages));
    generators.define(kWander, kWanderPeriod, [this] { wander(game_of(*this)); });
  }
  void started() override {
    Game& game = game_of(*this);
    slam(game, 270);
    make_rows(game);
    generators.start(kWander, kWanderFirst);
  }
  // The board's reset starts from wherever the wandering left it.
  void ended() override {
    Game& game = game_of(*this);
    clean_up({.red_soul = true, .menu_dialog = kTurn6Flavour});
    if (battle_board* board = find_board(game)) Anim_Destroy(game, board->id());
  }
};

}  // namespace

void add_nimbra_turn6(Game& game) { game.classes().add<battle_nimbra_turn6, battle_turn>("battle_nimbra_turn6"); }

}  // namespace hw
