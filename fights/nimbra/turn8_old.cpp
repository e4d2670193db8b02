// An earlier turn 8: bombs on a fixed frame timeline, then bombs round the soul, in a turn with
// no length of its own that ends itself at frame 680.
#include <array>
#include <utility>

#include "battle/turn_ops.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kCross = 0, kSaltire = 1 };
constexpr double kApart = 128;
// The line bomb's own arguments, shown with the rabbit.
constexpr LineBomb kRabbit{.crossing = 1, .wait = 20, .stay = 30, .rabbit = true};

constexpr std::array<std::pair<double, double>, 4> kCrossPoints{{{-kApart, 0}, {kApart, 0}, {0, -kApart}, {0, kApart}}};
// These corners are 128 px off on both axes, about 181 px from the centre. They are used with
// angle 45, the cross points with angle 0.
constexpr std::array<std::pair<double, double>, 4> kSaltirePoints{
    {{-kApart, -kApart}, {kApart, -kApart}, {-kApart, kApart}, {kApart, kApart}}};

// The shared settings are copied, so angle and width change for this call only, while wait and
// stay remain those of kRabbit.
void four_bombs(Game& game, Point centre, const std::array<std::pair<double, double>, 4>& at_offsets, double angle,
                double width) {
  LineBomb b = kRabbit;
  b.angle = angle;
  b.width = width;
  for (auto [dx, dy] : at_offsets) line_bomb(game, centre.x + dx, centre.y + dy, b);
}

class battle_nimbra_turn8_old : public fight_turn {
 protected:
  void prepare() override {
    Game& game = game_of(*this);
    set_turn(square_turn(-1, 64));
    say(bubble(game, kTurn8Pages));
    frame_timer = 0;  // so frame 1 is the first step of the turn state
    // The timeline's handlers run after prepare has returned, so this local is captured by copy.
    // The generators below read the soul's position at each firing instead, so their bombs follow
    // it.
    const Point centre{320, 320};
    generators.define(kCross, 90, [this] { four_bombs(game_of(*this), soul_position(game_of(*this)), kCrossPoints, 0, 20); });
    generators.define(kSaltire, 90,
                      [this] { four_bombs(game_of(*this), soul_position(game_of(*this)), kSaltirePoints, 45, 20); });
    // This clock counts up, unlike TurnTime, so the entries run in the order written.
    timeline(TurnClock::Frames,
             {at(1,
                 [&game, centre] {
                   line_bomb(game, centre.x, centre.y,
                             {.angle = 0, .width = 10, .crossing = 2, .wait = 40, .stay = 30, .rabbit = true});
                 }),
              at(90, [&game, centre] { four_bombs(game, centre, kCrossPoints, 0, 30); }),
              at(160, [&game, centre] { four_bombs(game, centre, kSaltirePoints, 45, 30); }),
              at(240,
                 [this] {
                   // Both repeat every 90 frames; first firings 1 and 45 frames from here make
                   // cross and saltire alternate about every 45 frames.
                   generators.start(kCross, 1);
                   generators.start(kSaltire, 45);
                 }),
              at(640,
                 [this] {
                   // The last cross comes about frame 601, and its wait of 20 and stay of 30 fit
                   // before the end at 680. The saltire due about frame 645 is held back.
                   generators.stop(kCross);
                   generators.stop(kSaltire);
                 }),
              at(680, [&game] { Battle_EndTurn(game); })});
  }
  void ended() override { clean_up({.menu_dialog = kTurn8Flavour}); }
};

}  // namespace

void add_nimbra_turn8_old(Game& game) {
  game.classes().add<battle_nimbra_turn8_old, battle_turn>("battle_nimbra_turn8_old");
}

}  // namespace hw
