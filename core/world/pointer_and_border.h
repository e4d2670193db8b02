#pragma once
namespace hw {

class world;

// No pointer picture while a yellow soul exists (it aims with the pointer); otherwise the game's
// pointer sprite while the pointer is over the window, none outside.
void update_pointer(world& w);
// A border chosen in the settings replaces any other border picture; setting 0 disables it.
void sync_border(world& w);

}  // namespace hw
