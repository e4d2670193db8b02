#pragma once
namespace hw {

class world;

// Timer 0, 30 frames after start: the debug object, the touch scheme on phones, and the first
// screen (the controller choice when a gamepad is connected, else the logo).
void leave_first_room(world& w);

}  // namespace hw
