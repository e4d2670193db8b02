#pragma once
// The typer's game commands that need nothing of the battle: portraits and characters, sounds,
// scripts and timers, the player, the dialog box, menus and the fights' faces. The battle's own
// commands are registered by the battle (battle/typer_commands.h).
namespace hw {

class Game;

void add_portrait_commands(Game& game);
void add_sound_and_script_commands(Game& game);
void add_player_commands(Game& game);
void add_dialog_box_commands(Game& game);
void add_menu_commands(Game& game);
void add_fight_face_commands(Game& game);

}  // namespace hw
