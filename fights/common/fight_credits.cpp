/*
 * Runs a fight's credits room up to the return to the lobby. Creation clears the fader, restarts
 * the music, records the medal and types two texts, with the fight's own data coming from shape().
 * Each step then waits for confirm, and temp lets the first press alone start the fade and arm the
 * leave timer. The reload and the room change happen in that timer's event.
 */
#include "fights/common/fight_credits.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/save/player_save.h"
#include "core/view/fader.h"
#include "fights/common/medal.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr int kLeaveTimer = 0;
// The timer outlasts the fade by 10 frames, so the fade has time to finish before the room
// changes.
constexpr int kLeaveFrames = 70, kFadeFrames = 60;

constexpr const char* kCreditsPrefix = "{instant true}{skippable false}{font 1}{scale 2}";

struct Prompt {
  double x, y;
  const char* markup;
};
constexpr Prompt kPromptEnglish{180, 440, "{scale 2}{instant true}{color `gray`}[Press Z or Enter]"};
constexpr Prompt kPromptChinese{200, 440, "{font 0}{scale 2}{instant true}{color `gray`}[按下 Z 或 Enter]"};

rt::InstanceId type_at(Game& game, double x, double y, std::string markup) {
  auto* t = game.create_depth<text_typer>(x, y, 0);
  t->set_text(std::move(markup));
  return t->id();
}

// The games screen faded this stream out when it started the fight, and a stream keeps its gain,
// so the gain is put back before it plays again.
void replay_date_music(Game& game) {
  // A missing global reads as -1, and a negative id ends the function before any audio call.
  const auto stream = static_cast<rt::SoundId>(game.global.get_number("_bgm_bromdate", -1));
  if (stream < 0) return;
  game.audio().stop_sound(stream);
  game.audio().set_sound_gain(stream, 1);
  game.audio().play(stream, rt::kMusicPriority, true);
}

void clear_the_veil(Game& game) {
  if (auto* veil = game.first<fader>()) veil->alpha = 0;
}

}  // namespace

void fight_credits::on_create() {
  Game& game = game_of(*this);
  clear_the_veil(game);
  temp = 0;
  replay_date_music(game);
  record_medal(game, shape().fight_id);
  typer = type_at(game, 10, 10, kCreditsPrefix + in_language(game, shape().credits));
  const Prompt& prompt = game.global.language == 1 ? kPromptChinese : kPromptEnglish;
  typer1 = type_at(game, prompt.x, prompt.y, prompt.markup);
}

void fight_credits::on_step() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption(in_language(game, shape().caption));
  // temp stays 1 after the first press, so pressing again can neither restart the fade nor push
  // the timer back.
  if (temp != 0 || !Input_IsPressed(game, INPUT::CONFIRM)) return;
  temp = 1;
  Fader_Fade(game, 0, 1, kFadeFrames);
  timer[kLeaveTimer] = kLeaveFrames;
}

void fight_credits::on_timer(int n) {
  if (n != kLeaveTimer) return;
  Game& game = game_of(*this);
  if (shape().leaving_stops_all_sound) game.audio().stop_all();
  clear_the_veil(game);
  Player_Load(game, Flag_GetSaveSlot(game));
  game.room_goto(game.room_find("room_lobby"));
}

rt::FieldRef fight_credits::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"temp", &temp}, {"typer", &typer}, {"typer1", &typer1}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
