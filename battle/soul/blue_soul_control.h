#pragma once
// The slam: the soul turns blue if it is not already, and is thrown toward a side of the board at
// `speed` px per frame with a landing impact pending. The pose variants first set the `_body` pose
// of a fight's enemy for the throw, then slam.
namespace hw {

class Game;

void BlueSoulControl(Game& game, double dir, double speed = 10);
void BlueSoulControl_BromCore(Game& game, double dir, double speed = 10);
void BlueSoulControl_VOSKxZHEL(Game& game, double dir, double speed = 10);
// Always at speed 3.
void BlueSoulControl_Nimbra(Game& game, double dir);

}  // namespace hw
