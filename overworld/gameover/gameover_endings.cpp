// The two answers to the game-over question: Retry mends the soul and restarts the battle from
// its checkpoint, Give Up shatters it and reloads the current slot.
#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/save/player_save.h"
#include "core/save/slot_files.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "core/world/first_room.h"
#include "overworld/gameover/gameover.h"
#include "overworld/gameover/gameover_shard.h"
#include "text/closed_captions.h"

namespace hw {

namespace {

constexpr int kShardCount = 6;

constexpr const char* kNoSaveEnglish = "You have no save file,\nnow you have been sent back to menu.";
constexpr const char* kNoSaveChinese = "你没有存档，你已被送回菜单。";

void leave_screen(Game& game) {
  game.audio().stop_all();
  if (fader* veil = game.first<fader>()) veil->alpha = 0;
}

void go_to(Game& game, std::string_view room) { game.room_goto(game.room_find(room)); }

// The room the battle would have returned to was kept as it was left, latched triggers and all;
// giving up must find it as a save enters it, built anew.
void forget_return_room(Game& game) {
  const rt::Value stored = Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::BATTLE_ROOM, -1.0);
  if (rt::is_string(stored)) game.room_discard(game.room_find(rt::as_string(stored)));
}

}  // namespace

rt::SoundId gameover_music(Game& game) {
  return static_cast<rt::SoundId>(game.global.get_number("_bgm_gameover", -1));
}

void Gameover_Choose(Game& game, int choice) {
  if (fader* veil = game.first<fader>()) veil->color = 0;
  Fader_Fade(game, 0, 1, 100);
  game.audio().set_sound_gain(gameover_music(game), 0, 1000);
  const bool retry = choice == 0;
  game.each<gameover>([&](gameover& screen) {
    if (retry) {
      screen.timer[GAMEOVER_TIMER::RETRY_LEAVE] = 140;
      screen.timer[GAMEOVER_TIMER::RETRY_MEND] = 30;
    } else {
      screen.timer[GAMEOVER_TIMER::GIVE_UP_LEAVE] = 140;
      screen.timer[GAMEOVER_TIMER::GIVE_UP_SHATTER] = 40;
    }
  });
}

void gameover::mend_soul() {
  temp = GAMEOVER_SOUL::WHOLE;
  play_sound(game(), "snd_break_0");
}

void gameover::shatter_soul() {
  Game& g = game();
  temp = GAMEOVER_SOUL::NONE;
  play_sound(g, "snd_break_1");
  for (int i = 0; i < kShardCount; ++i) g.create_depth<gameover_shard>(soulx, souly, depth - 1);
}

// The battle starts again from the checkpoint's state; the current slot and the room the battle
// returns to stay as they were.
void gameover::retry() {
  Game& g = game();
  leave_screen(g);
  Save_LoadCheckpoint(g);
  go_to(g, "room_battle");
}

// The settings are not read again: a change made since the last settings save lasts until the
// program ends, here too.
void gameover::give_up() {
  Game& g = game();
  leave_screen(g);
  forget_return_room(g);
  const int slot = Flag_GetSaveSlot(g);
  Player_Load(g, slot);
  if (Save_SlotExists(g, slot)) return g.room_goto(room_of_save(g));
  CC_Add(g, IsChs(g) ? kNoSaveChinese : kNoSaveEnglish);
  go_to(g, "room_menu");
}

}  // namespace hw
