#pragma once
// The classes of the Nimbra fight's turns 6 to 15, each added by its own file.
namespace hw {

class Game;

void add_nimbra_turn6(Game& game);
void add_nimbra_turn7(Game& game);
void add_nimbra_turn8(Game& game);
void add_nimbra_turn9(Game& game);
void add_nimbra_turn10(Game& game);
void add_nimbra_turn11(Game& game);
void add_nimbra_talk_turns(Game& game);

}  // namespace hw
