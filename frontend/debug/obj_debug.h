#pragma once
// The debug object: Insert turns debug mode on and off anywhere; while it is on, the object keeps
// the developer console, refills the shield, answers the debug keys and draws the state of the
// game on the screen layer. One lives from shortly after start until the game ends.
#include "frontend/debug/developer_console.h"
#include "runtime/instance.h"

namespace hw {

class Game;

class obj_debug : public rt::Instance {
 public:
  double rainbow = 0;  // frames drawn, for the overlay's hue

  void on_create() override { persistent = true; }
  void on_step() override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The console exists exactly while debug mode is on; null otherwise.
DeveloperConsole* debug_console(Game& game);

void register_debug(Game& game);
// The game scripts the console offers, registered when the console first opens.
void register_console_commands(Game& game);

// Walls, triggers and landmarks, which only debug mode shows.
void set_debug_scenery_visible(Game& game, bool visible);
bool debug_scenery_visible(Game& game);

// The debug keys of the frame, in their table's order.
void run_debug_keys(Game& game);

}  // namespace hw
