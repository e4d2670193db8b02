#include "overworld/triggers/trigger_battle.h"

#include "battle/encounter/encounter_start.h"
#include "core/game.h"
#include "overworld/characters/char_player.h"

namespace hw {
namespace {
constexpr int kBattleTimer = 0;
}  // namespace

// Enter does not latch: every frame of overlap pushes again and puts the battle off.
void trigger_battle::on_user(int n) {
  if (n != 0) return;
  char_player* player = find_char_player(game_of(*this));
  if (!player) return;
  player->y += kBattleAreaPush;
  player->_moveable_encounter = false;
  timer[kBattleTimer] = kBattleStartDelay;
}

// The intro opens the lock again when it ends; an encounter the table lacks has no intro.
void trigger_battle::on_timer(int n) {
  if (n != kBattleTimer) return;
  Game& game = game_of(*this);
  if (Encounter_Start(game, target_battle, true, anim)) return;
  if (char_player* player = find_char_player(game)) player->_moveable_encounter = true;
}

std::string trigger_battle::debug_label() const { return "battle(" + rt::to_display_string(target_battle) + ")"; }

rt::FieldRef trigger_battle::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"target_battle", &target_battle}, {"anim", &anim}});
  return std::holds_alternative<std::monostate>(own) ? trigger::member_field(name) : own;
}

}  // namespace hw
