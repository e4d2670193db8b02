#pragma once
namespace hw {

class world;

// Begin step: the gamepad bridge, then the master volume.
void run_begin_step(world& w);
// Step: the services in their fixed order (see the table in world_step.cpp).
void run_step(world& w);

}  // namespace hw
