#pragma once

namespace hw {

class Game;
void register_menus(Game& game);

}  // namespace hw
