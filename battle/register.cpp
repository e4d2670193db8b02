#include "battle/board/register_board.h"
#include "core/game.h"
#include "core/register.h"

namespace hw {

void register_battle(Game& game) { register_board(game); }

}  // namespace hw
