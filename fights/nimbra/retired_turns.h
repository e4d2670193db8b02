#pragma once
// The Nimbra fight's retired turn classes: earlier versions of turns 2, 3, 5, 6, 8, 9 and 10 and
// the spared scene. Nothing in the game asks for them (FIGHT only names bare turn numbers); they
// are complete turns all the same, each in the file of its name.
namespace hw {

class Game;

void add_nimbra_turn2_old(Game& game);
void add_nimbra_turn2_old_new(Game& game);
void add_nimbra_turn2_bug(Game& game);
void add_nimbra_turn3_old(Game& game);
void add_nimbra_turn5_old(Game& game);
void add_nimbra_turn5_old_new(Game& game);
void add_nimbra_turn6_old(Game& game);
void add_nimbra_turn8_old(Game& game);
void add_nimbra_turn9_old(Game& game);
void add_nimbra_turn10_old(Game& game);
void add_nimbra_turn_spared(Game& game);

inline void add_nimbra_retired_turns(Game& game) {
  add_nimbra_turn2_old(game);
  add_nimbra_turn2_old_new(game);
  add_nimbra_turn2_bug(game);
  add_nimbra_turn3_old(game);
  add_nimbra_turn5_old(game);
  add_nimbra_turn5_old_new(game);
  add_nimbra_turn6_old(game);
  add_nimbra_turn8_old(game);
  add_nimbra_turn9_old(game);
  add_nimbra_turn10_old(game);
  add_nimbra_turn_spared(game);
}

}  // namespace hw
