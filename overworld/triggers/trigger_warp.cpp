/*
 * Stepping in starts the fade and arms a timer; when it runs out, the arrival data goes into
 * temporary flags, the room changes and the fade back begins. An unknown target room stops this
 * before the fade.
 */
#include "overworld/triggers/trigger_warp.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "overworld/characters/char_player.h"

namespace hw {
namespace {
constexpr int kWarpTimer = 0;

// The room a number names; -1 for a number no room id can be (rooms set it from any value).
rt::RoomId room_id_of(double room) {
  // The range test must come before the cast, because converting a double that does not fit the
  // integer type is undefined. NaN fails it too and gives -1; 12.7 gives 12.
  return room >= 0 && room < 1e6 ? static_cast<rt::RoomId>(room) : -1;
}
}  // namespace

bool trigger_warp::target_exists() const {
  return runtime().room_def(room_id_of(target_room)) != nullptr;
}

void trigger_warp::on_user(int n) {
  // The base latches first, so even a warp without a valid room fires only once.
  trigger::on_user(n);
  if (n != 0 || !target_exists()) return;
  Game& game = game_of(*this);
  timer[kWarpTimer] = fade.fade_in(game);
  if (char_player* player = find_char_player(game)) player->_moveable_warp = false;
}

void trigger_warp::on_timer(int n) {
  if (n != kWarpTimer) return;
  Game& game = game_of(*this);
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_LANDMARK, target_landmark);
  // With `player_dir` at -1 the facing is read now, when the timer ends, not when the player
  // stepped in.
  if (const char_player* player = find_char_player(game))
    Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_DIR, player_dir == -1 ? player->dir : player_dir);
  fade.stop_music(game);
  game.room_goto(room_id_of(target_room));
  fade.fade_out(game);
}

std::string trigger_warp::debug_label() const {
  return runtime().room_name(room_id_of(target_room)) + "(" + rt::to_display_string(target_landmark) +
         ")";
}

rt::FieldRef trigger_warp::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(
      name, {{"target_room", &target_room}, {"target_landmark", &target_landmark}, {"player_dir", &player_dir}});
  if (std::holds_alternative<std::monostate>(own)) own = fade.field(name);
  return std::holds_alternative<std::monostate>(own) ? trigger::member_field(name) : own;
}

}  // namespace hw
