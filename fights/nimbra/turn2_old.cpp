// An earlier turn 2: the walking figure bounces above the box while one half of the box after
// another is warned of, swept by a large pellet and crossed by a wave.
#include <array>

#include "battle/turn_ops.h"
#include "bullets/bone_boxes.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/ping_pong.h"
#include "fights/nimbra/retired_pellets.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn_texts.h"
#include "fights/nimbra/walker.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr Bilingual kFlavour{"* ...", "* ..."};

// One half of the box: its warning corners, where the large pellet rests 64 px outside it and
// the way it then sweeps along it, and the delay before the next half.
struct HalfSweep {
  double x1, y1, x2, y2;
  double pellet_x, pellet_y, angle, image_angle;
  int next;
};
constexpr std::array<HalfSweep, 4> kHalves{{
    {258, 322, 382, 382, 416, 448, 180, 0, 70},   // bottom
    {258, 258, 382, 318, 224, 192, 0, 180, 80},   // top
    {258, 258, 318, 382, 192, 416, 90, -90, 70},  // left
    {322, 258, 382, 382, 448, 224, -90, 90, 70},  // right
}};
constexpr int kTop = 1;
constexpr int kWarnFrames = 30;
constexpr PingPong kBounce{.step = 4, .low = 128, .high = 512};

class battle_nimbra_turn2_old : public nimbra_walker_turn {
 public:
  bool back = false;  // the figure bounces leftward

 protected:
  void prepare() override {
    set_turn(square_turn(770, 64));
    say(bubble(game_of(*this), kTurn2Pages));
    place_walker();
    for (int t = 0; t < static_cast<int>(kHalves.size()); ++t)
      generators.define(t, kHalves[static_cast<std::size_t>(t)].next, [this, t] { sweep(t); });
    generators.chain({0, 1, 2, 3});
    timeline(TurnClock::TurnTime, {at(80, [this] {
                                     generators.stop(kTop);
                                     walk_home();
                                   })});
  }
  void prepared() override {
    walk_to(512);
    generators.start(static_cast<int>(game_of(*this).random().integer(3)));
  }
  void each_step() override {
    const double time = Battle_GetTurnTime(game_of(*this));
    if (time > 80 && time < 720) kBounce.move(_x, back);
  }
  void ended() override { clean_up({.menu_dialog = kFlavour}); }

 private:
  void sweep(int half) {
    Game& game = game_of(*this);
    const HalfSweep& h = kHalves[static_cast<std::size_t>(half)];
    if (bone_box* box = warn_with_box(game, h.x1, h.y1, h.x2, h.y2, kWarnFrames)) box->audio = false;
    wave(game, _x, _y, static_cast<double>(game.random().integer_range(1, 2)));
    retired_pellet(game, PelletLook::third, h.pellet_x, h.pellet_y, h.pellet_x, h.pellet_y,
                   {.wait = 40, .move = 30, .speed = 5, .angle = h.angle, .image_angle = h.image_angle, .tween = false},
                   {.scale = 2, .in_board = true});
  }
};

}  // namespace

void add_nimbra_turn2_old(Game& game) {
  game.classes().add<battle_nimbra_turn2_old, battle_turn>("battle_nimbra_turn2_old");
}

}  // namespace hw
