// The controller's creation and room start, in the order the battle is built.
#include "battle/battle.h"
#include "battle/battle_scene.h"
#include "battle/battle_states.h"
#include "battle/encounter/encounter_table.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/class_kind.h"
#include "core/lists/item_list.h"
#include "core/music/bgm.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/save/player_save.h"
#include "core/view/fader.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

// Clears the shield flags before looking at the armor, so that flags set for an earlier battle do
// not outlast a change of armor.
void reset_shared_globals(Game& game) {
  Global& g = game.global;
  g.kr = false;
  g.shield = false;
  g.shield_useable = false;
  g.shielding = false;
  g.shieldval = 120;
  if (class_of_value(game, Item_GetArmor(game)) == game.classes().find("item_shield")) {
    g.shield = true;
    g.shield_useable = true;
  }
}

// Easy mode gives a player without any invincibility one frame of it; the other modes give none.
void settle_invincibility(Game& game, battle& b) {
  // This replaces the value `on_create` took from `Player_GetInv`; in mode 1 that value stays when
  // the total is not 0.
  const double mode = game.global.mode;
  if (mode == 1 && Player_GetInvTotal(game) == 0) b._player_inv = 1;
  if (mode == 0 || mode == 2) b._player_inv = 0;
}

void play_battle_music(Game& game, rt::SoundId bgm) {
  // A negative or unknown sound leaves the battle silent, as room start has already stopped all
  // audio.
  if (bgm >= 0 && game.audio().sound_exists(bgm)) BGM_Play(game, 5, bgm);
}

double stored_encounter(Game& game) { return Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::ENCOUNTER, 0); }

}  // namespace

battle* battle_of(Game& game) { return game.first<battle>(); }

void battle::on_create() {
  Game& game = game_of(*this);
  _turn_time = 0;
  reset_shared_globals(game);
  const double id = stored_encounter(game);
  // Only the slot's object is recorded here; `on_room_start` passes it to `Battle_SetEnemy` once
  // the scene stands.
  for (int s = 0; s < kEnemySlotCount; ++s) slots[s].object = Encounter_GetEnemy(game, id, s);
  menu.mercy_flee_enabled = Encounter_IsMenuMercyFleeEnabled(game, id);
  menu.dialog = Encounter_GetMenuDialog(game, id);
  _player_inv = Player_GetInv(game);
}

void battle::on_room_start() {
  Game& game = game_of(*this);
  game.audio().stop_all();
  build_battle_scene(game);
  Battle_SetSoul(game, game.classes().find("battle_soul_red"));
  Dialog_Clear(game);
  Player_SetKR(game, 0);
  // The veil is made opaque black at once, so the scene is covered before the 20-frame fade from 1
  // to 0 begins.
  if (fader* veil = game.first<fader>()) {
    veil->color = 0;
    veil->alpha = 1;
  }
  Fader_Fade(game, 1, 0, 20);
  // Must come after `stop_all`, which would cut the new music off.
  play_battle_music(game, Encounter_GetBGM(game, stored_encounter(game)));
  for (int s = 0; s < kEnemySlotCount; ++s) Battle_SetEnemy(game, slots[s].object, s);
  // The preset is written before enemy event 1 and read after it, so a handler that sets another
  // next state changes where the battle starts. The slots are filled first so that the event finds
  // its enemies.
  Battle_SetNextState(game, BATTLE_STATE::MENU);
  Battle_CallEnemyEvent(game, 1);
  Battle_GotoNextState(game);
  settle_invincibility(game, *this);
  Save_WriteCheckpoint(game);
}

}  // namespace hw
