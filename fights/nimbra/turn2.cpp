// Turn 2: bones slide along the side edges while pellets cross at the soul's height, and pairs of
// bombs drop lines from above the board.
#include "core/game.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kEdges = 0, kBombs = 1;


constexpr LineBomb kDrop{.angle = 90, .width = 45};

}  // namespace

void battle_nimbra_turn2::prepare() {
  set_turn({.length = 800, .up = 64, .down = 64, .left = 64, .right = 64});
  say(bubble(game_of(*this), kTurn2Pages));
  generators.define(kEdges, 60, [this] { edge_bones_and_pellet(); });
  generators.define(kBombs, 100, [this] { bomb_pair(); });
}

void battle_nimbra_turn2::started() {
  generators.start(kEdges);
  generators.start(kBombs, 60);
}

// One bone down the left edge from the top, one up the right edge from the bottom, and a pellet
// from the left at the soul's height.
void battle_nimbra_turn2::edge_bones_and_pellet() {
  Game& game = game_of(*this);
  bone_left(game, 256, 30, 2);
  bone_right(game, 384, 30, -2);
  const double type = static_cast<double>(game.random().integer_range(1, 2));
  const double soul_y = soul_position(game).y;
  pellet(game, -32, soul_y, 80, soul_y, {.type = type, .wait = 25, .move = 25});
}

// Two bombs 50 px above the board, the second 48 px to one side of the middle.
void battle_nimbra_turn2::bomb_pair() {
  Game& game = game_of(*this);
  line_bomb(game, 320, 206, kDrop);
  const double side = game.random().integer(1) == 0 ? -48 : 48;
  line_bomb(game, 320 + side, 206, kDrop);
}

void battle_nimbra_turn2::ended() { clean_up({.menu_dialog = kTurn2Flavour}); }

}  // namespace hw
