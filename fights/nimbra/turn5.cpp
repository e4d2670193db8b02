// Turn 5: the soul rides a bouncing platform between a floor and a ceiling of bones while bombs
// light up above it and carrots dive at it from the side.
#include "bullets/battle_platform.h"
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kVolleys = 0;


}  // namespace

void battle_nimbra_turn5::prepare() {
  Game& game = game_of(*this);
  set_turn({.length = 840, .up = 64, .down = 64, .left = 120, .right = 120});
  say(bubble(game, kTurn5Pages));
  generators.define(kVolleys, static_cast<int>(by_mode(game, 80, 70)), [this] { bomb_and_pellet(); });
}

void battle_nimbra_turn5::started() {
  Game& game = game_of(*this);
  Battle_MakePlatform(game, 320, 340,
                      {.sticky = false, .width = 48, .angle = 0, .hspeed = 1, .bounce = true, .auto_destroy = true});
  slam(game, 270);
  wall(game, Side::bottom, 1, 35, kNoEnd);
  wall(game, Side::top, 1, by_mode(game, 25, 35), kNoEnd);
  generators.start(kVolleys);
}

// A bomb 100 px above the soul at a random angle, and a pellet diving at it 45 degrees further round.
void battle_nimbra_turn5::bomb_and_pellet() {
  Game& game = game_of(*this);
  const double a = game.random().real_range(25, 155);
  const Point soul = soul_position(game);
  const Point bomb_at = toward(soul.x, soul.y, 100, a);
  line_bomb(game, bomb_at.x, bomb_at.y, {.angle = a, .width = by_mode(game, 25, 30), .crossing = 1});
  const Point from = toward(soul.x, soul.y, 400, a + 45), to = toward(soul.x, soul.y, 150, a + 45);
  pellet(game, from.x, from.y, to.x, to.y, {.angle = a + 225, .image_angle = a + 225});
}

void battle_nimbra_turn5::ended() { clean_up({.red_soul = true, .menu_dialog = kTurn5Flavour}); }

}  // namespace hw
