/*
 * Both the win and the flee move the battle to END, build a text with the rewards in it and hand
 * it to the battle dialog. The win is found by a test that runs every step, while the flee is
 * asked for. Leaving the room is a separate operation, Battle_End, which may fail and be tried
 * again.
 */
#include "battle/battle_ending.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slots.h"
#include "battle/turn_ops.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/bgm.h"
#include "core/music/sound_effects.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "core/world/first_room.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

struct Text {
  const char* english;
  const char* chinese;
};

constexpr Text kWon{"{font 0}* You WON!&* You earned {insert EXP} EXP and {insert GOLD} GOLD.",
                    "{font 0}* 你赢了!&* 你获得了 {insert EXP} EXP 和 {insert GOLD} 金钱。"};
constexpr Text kLvIncreased{"&{font 0}* Your LV increased.", "&{font 0}* 你的 LV 增加了。"};
constexpr Text kRanAway{"{font 0}* Ran away with {insert EXP} EXP&  and {insert GOLD} GOLD.",
                        "{font 0}* {font 0}带着 {font 0}{insert EXP} EXP {font 0}和 {font 0}{insert GOLD} {font 0}金钱逃跑了。"};
constexpr Text kEscaped[] = {
    {"{font 0}* Escaped...", "{font 0}* {font 0}逃跑了..."},
    {"{font 0}* I'm outta here.", "{font 0}* {font 0}我要走了。"},
    {"{font 0}* I've got better to do.", "{font 0}* {font 0}我还有事要做。"},
    {"{font 0}* Don't slow me down.", "{font 0}* {font 0}别拖我的后腿。"},
};

std::string in_language(const Game& game, const Text& text) { return pick_text(game, text.english, text.chinese); }

// Has to stand in front of a text that uses {insert EXP} or {insert GOLD}, as it gives those names
// their values.
std::string reward_defines(const battle& b) {
  return "{define `EXP` " + rt::to_display_string(b._reward_exp) + "}{define `GOLD` " +
         rt::to_display_string(b._reward_gold) + "}";
}

// Adds the rewards to the player; true (with the level-up sound) when a level was gained.
bool grant_rewards(Game& game, const battle& b) {
  Player_SetExp(game, Player_GetExp(game) + b._reward_exp);
  Player_SetGold(game, Player_GetGold(game) + b._reward_gold);
  // Comes after the EXP is added, so that this battle's reward counts towards the level.
  const bool level_gained = Player_UpdateLv(game);
  if (level_gained) play_sound(game, "snd_level_up");
  return level_gained;
}

// The next state is replaced too, so a state chosen before the end is not left waiting.
void enter_end(Game& game) {
  Battle_SetState(game, BATTLE_STATE::END);
  Battle_SetNextState(game, BATTLE_STATE::END);
}

// The turn ends without counting: no enemy is left to hear of it.
void close_running_turn(Game& game) {
  call_bullet_event(game, 1);
  call_turn_event(game, TURN_EVENT::TURN_END);
}

}  // namespace

void check_for_win(Game& game) {
  battle* b = battle_of(game);
  // The END test keeps the rewards from being granted again on every later step, and also keeps a
  // flee from turning into a win.
  if (!b || b->_state == BATTLE_STATE::END || Battle_GetEnemyNumber(game) > 0) return;
  enter_end(game);
  close_running_turn(game);
  BGM_Stop(game, 5);
  std::string text = reward_defines(*b) + in_language(game, kWon);
  // The added line begins with the line break &, so it continues the page of the win text and must
  // come before {pause}{end}.
  if (grant_rewards(game, *b)) text += in_language(game, kLvIncreased);
  Battle_SetDialog(game, text + "{pause}{end}");
}

bool Battle_Flee(Game& game) {
  battle* b = battle_of(game);
  if (!b) return false;
  enter_end(game);
  game.create<battle_result_flee>();
  std::string text;
  if (b->_reward_exp == 0 && b->_reward_gold == 0) {
    // The upper bound is included, so four lines need a draw from 0 to 3.
    const long long line = game.random().integer(std::size(kEscaped) - 1);
    text = in_language(game, kEscaped[line]);
  } else {
    text = reward_defines(*b) + in_language(game, kRanAway);
    // The result is dropped: a level gained while fleeing is heard but gets no line in the text.
    grant_rewards(game, *b);
  }
  Battle_SetDialog(game, text, true);
  return true;
}

bool Battle_End(Game& game) {
  battle* b = battle_of(game);
  if (!b) return false;
  Save_DeleteCheckpoint(game);
  const rt::RoomId room = room_or_lobby(game, Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::BATTLE_ROOM, ""));
  // Not even the lobby was found. The battle stays as it is and gives false, so the caller can try
  // again.
  if (room < 0) {
    if (!b->return_room_missing_reported) rt::files::log_problem("the battle has no room to return to");
    b->return_room_missing_reported = true;
    return false;
  }
  // Covered fully before the room changes, so the switch is hidden and the fade uncovers the new
  // room.
  if (fader* veil = game.first<fader>()) veil->alpha = 1;
  game.room_goto(room);
  Fader_Fade(game, -1, 0, 20);
  BGM_Resume(game, 0);
  // Silenced first, so the resumed music rises from nothing to full volume over 50 frames.
  BGM_SetVolume(game, 0, 0);
  BGM_SetVolume(game, 0, 1, 50);
  return true;
}

}  // namespace hw
