/*
 * Makes the battle known to the game: its classes by name with their parents, the battle room, the
 * encounter hooks and the typer commands. Board, menu, HUD and souls register their own classes
 * through functions called from here. No battle starts at this point; the calls describe what the
 * game can make later.
 */
#include "battle/battle.h"
#include "battle/battle_bg.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_fader.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_turn.h"
#include "battle/typer_commands.h"
#include "battle/board/register_board.h"
#include "battle/encounter/encounter_anim.h"
#include "battle/encounter/encounter_table.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/register_menu.h"
#include "battle/soul/register_souls.h"
#include "core/game.h"
#include "core/register.h"
#include "core/world/world_seams.h"

namespace hw {

namespace {
// The world builds the encounter table at start-up, rebuilds it on a language change and frees
// it at game end.
void fill_world_seams(Game& game) {
  // Held by reference, so the assignments reach the game's own WorldSeams and the world can call
  // the encounter functions through these pointers without naming them.
  WorldSeams& seams = game.state<WorldSeams>();
  seams.encounter_init = Encounter_Init;
  seams.encounter_custom = Encounter_Custom;
  seams.encounter_uninit = Encounter_Uninit;
}
}  // namespace

void register_battle(Game& game) {
  game.classes().add<battle, rt::Instance>("battle");
  game.classes().add<battle_turn, rt::Instance>("battle_turn");
  game.classes().add<battle_turn_empty, battle_turn>("battle_turn_empty");
  game.classes().add<battle_fader, rt::Instance>("battle_fader");
  game.classes().add<battle_result_flee, rt::Instance>("battle_result_flee");
  register_board(game);
  register_menu(game);
  register_hud(game);
  register_souls(game);
  game.classes().add<encounter_anim, rt::Instance>("encounter_anim");
  game.classes().add<battle_enemy, rt::Instance>("battle_enemy");
  game.classes().add<battle_death_particle, rt::Instance>("battle_death_particle");
  game.classes().add<battle_death_particle_collision, rt::Instance>("battle_death_particle_collision");
  game.classes().add<battle_dialog_enemy, rt::Instance>("battle_dialog_enemy");
  game.classes().add<battle_bg, rt::Instance>("battle_bg");
  // The room holds one instance, given by class name, so the string has to match the name under
  // which battle is registered above.
  game.add_room({.name = "room_battle", .instances = {{.class_name = "battle"}}});
  fill_world_seams(game);
  add_battle_typer_commands(game);
}

}  // namespace hw
