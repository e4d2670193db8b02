/*
 * Makes the text classes and the general typer commands known to the game. register_text adds the
 * classes, wires the typer services and then lets each command group add its own. Other code can
 * add further commands through register_typer_command, which stores them in the same services
 * state.
 */
#include "core/game.h"
#include "core/register.h"
#include "text/closed_captions.h"
#include "text/face.h"
#include "text/game_commands.h"
#include "text/text_single.h"
#include "text/text_typer.h"
#include "text/typer_wiring.h"
#include "text/ui_dialog.h"

namespace hw {

void register_text(Game& game) {
  game.classes().add<text_typer, rt::Instance>("text_typer");
  game.classes().add<text_single, rt::Instance>("text_single");
  wire_typer_services(game);
  game.classes().add<ui_dialog, rt::Instance>("ui_dialog");
  game.classes().add<closed_captions, rt::Instance>("closed_captions");
  game.classes().add<face, rt::Instance>("face");
  // Registered as a child of face, so walks over face and its descendants reach it too.
  game.classes().add<face_brom, face>("face_brom");
  add_portrait_commands(game);
  add_sound_and_script_commands(game);
  add_player_commands(game);
  add_dialog_box_commands(game);
  add_menu_commands(game);
  add_fight_face_commands(game);
}

void register_typer_command(Game& game, std::string name, CommandHandler handler) {
  game.state<TyperServices>().commands.add(std::move(name), std::move(handler));
}

}  // namespace hw
