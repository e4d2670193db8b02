#pragma once
namespace hw {

class Game;

// End step: HP + KR stays within the HP maximum, and HP stays at least 1 while KR is above 0.
void clamp_karma(Game& game);

}  // namespace hw
