#include "battle/encounter/encounter_start.h"

#include <string>

#include "battle/encounter/encounter_anim.h"
#include "battle/encounter/encounter_table.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/bgm.h"
#include "core/player/totals.h"
#include "text/dialog_surroundings.h"

namespace hw {

namespace {

// Screens that are entered anew after a battle rather than found as they were left.
bool is_entered_anew(const std::string& room) { return room == "room_games" || room.starts_with("room_logo"); }

// A battle started inside a battle returns where the first one would have.
void remember_return_room(Game& game) {
  if (Player_IsInBattle(game)) return;
  const rt::RoomId here = game.room();
  const std::string name = game.room_name(here);
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::BATTLE_ROOM, name);
  if (!is_entered_anew(name)) game.set_room_persistent(here, true);
}

void enter_battle(Game& game, double id) {
  pause_room_music_for(game, id);
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::ENCOUNTER, id);
  remember_return_room(game);
  game.room_goto(game.room_find("room_battle"));
}

}  // namespace

void pause_room_music_for(Game& game, double id) {
  if (Encounter_IsPauseBGM(game, id)) BGM_Pause(game, 0);
}

bool Encounter_Start(Game& game, double id, bool anim, bool exclam) {
  if (!Encounter_IsExists(game, id)) return false;
  if (!anim || !find_player(game)) {
    enter_battle(game, id);
    return true;
  }
  auto* intro = game.create<encounter_anim>();
  intro->_encounter = id;
  intro->_exclam = exclam;
  intro->_quick = Encounter_IsQuick(game, id);
  intro->_soul_x = Encounter_GetSoulX(game, id);
  intro->_soul_y = Encounter_GetSoulY(game, id);
  return true;
}

}  // namespace hw
