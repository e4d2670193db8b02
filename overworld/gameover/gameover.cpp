/*
 * Plays the game-over scene as a chain of frame timers in which each stage arms the next. Creation
 * arms the break at frame 40, the soul moves from frame 100, and the fade starts at 160 and
 * re-arms itself every frame until the picture is opaque. Then the question's typer is created and
 * the chain stops; the stages of the two endings wait for the answer to arm their timers.
 */
#include "overworld/gameover/gameover.h"

#include <algorithm>
#include <array>

#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr double kFadeStep = 0.01;
constexpr double kTitleScale = 2;

constexpr const char* kQuestionEnglish =
    "{color `white`}{speed 5}{font 1}{scale 2}{voice 1}Don't give up...&&  {choice 0} Retry          {choice 1} "
    "Give Up{instant false}{choice `CHOICE`}{pause}{choice_retry}{end}";
constexpr const char* kQuestionChinese =
    "{color `white`}{speed 5}{font 0}{scale 2}{speed 8}{voice 1}不要放弃希望...&& {choice 0}重试     {choice 1}"
    "放弃{instant false}{choice `CHOICE`}{pause}{choice_retry}{end}";

// Pairs a timer number with the stage it runs.
struct TimerRow {
  int timer;
  void (gameover::*run)();
};

}  // namespace

Game& gameover::game() const { return game_of(*this); }

void gameover::on_create() {
  Game& g = game();
  // The middle of the screen serves when no position was stored.
  soulx = Flag_GetNumber(g, FLAG_TYPE::TEMP, FLAG_TEMP::GAMEOVER_X, 320);
  souly = Flag_GetNumber(g, FLAG_TYPE::TEMP, FLAG_TEMP::GAMEOVER_Y, 240);
  sprite_index = g.sprites().find(kGameoverSprite);
  image_xscale = image_yscale = kTitleScale;
  image_alpha = 0;
  temp = GAMEOVER_SOUL::WHOLE;
  g.audio().stop_all();
  // The last Retry or Give Up faded the stream out, and a stream keeps its gain.
  g.audio().set_sound_gain(gameover_music(g), 1);
  if (fader* veil = g.first<fader>()) {
    // The running alpha animation is removed first, or it could go on writing over the 0 set
    // below.
    Anim_Destroy(g, veil->id(), "alpha");
    veil->alpha = 0;
  }
  Camera_Reset(g);
  timer[GAMEOVER_TIMER::BREAK] = 40;
}

void gameover::on_step() {
  Game& g = game();
  set_screen_caption(g, "Don't give up...", "不要放弃希望...");
}

void gameover::on_timer(int n) {
  static constexpr std::array<TimerRow, 7> kTimeline = {{
      {GAMEOVER_TIMER::BREAK, &gameover::break_soul},
      {GAMEOVER_TIMER::MOVE, &gameover::move_soul},
      {GAMEOVER_TIMER::FADE_IN, &gameover::fade_in},
      {GAMEOVER_TIMER::RETRY_MEND, &gameover::mend_soul},
      {GAMEOVER_TIMER::GIVE_UP_SHATTER, &gameover::shatter_soul},
      {GAMEOVER_TIMER::RETRY_LEAVE, &gameover::retry},
      {GAMEOVER_TIMER::GIVE_UP_LEAVE, &gameover::give_up},
  }};
  // A timer number without a row does nothing.
  for (const TimerRow& row : kTimeline)
    if (row.timer == n) (this->*row.run)();
}

void gameover::break_soul() {
  temp = GAMEOVER_SOUL::BROKEN;
  play_sound(game(), "snd_break_0");
  timer[GAMEOVER_TIMER::MOVE] = 60;
}

void gameover::move_soul() {
  Game& g = game();
  // The last three arguments are start, change and frames: a soulx of 200 changes by 120 and
  // arrives at 320 after 60 frames.
  Anim_Create(g, id(), "soulx", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, soulx, 320 - soulx, 60);
  Anim_Create(g, id(), "souly", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, souly, 300 - souly, 60);
  // The same 60 frames as the movement, so the fade begins as the soul arrives.
  timer[GAMEOVER_TIMER::FADE_IN] = 60;
}

// Runs every frame from frame 160 until the picture is opaque (frame 260), then asks.
void gameover::fade_in() {
  Game& g = game();
  // This stage repeats every frame, and the flag keeps the music from being started again each
  // time.
  if (temp1 == 0) {
    temp1 = 1;
    g.audio().play(gameover_music(g), rt::kMusicPriority, true);
  }
  // Returns without re-arming the timer, so the question is created once. A hundred steps of 0.01
  // come first, and the cap absorbs their rounding.
  if (image_alpha >= 1) return ask();
  image_alpha = std::min(1.0, image_alpha + kFadeStep);
  timer[GAMEOVER_TIMER::FADE_IN] = 1;
}

void gameover::ask() {
  const bool chinese = IsChs(game());
  // One less than the controller's depth, to put the text in front of the title picture.
  auto* typer = game().create_depth<text_typer>(chinese ? 220 : 200, 320, depth - 1);
  typer->set_text(chinese ? kQuestionChinese : kQuestionEnglish);
}

void gameover::on_draw_gui() {
  // Any state other than whole or broken draws no soul.
  const char* sprite = temp == GAMEOVER_SOUL::WHOLE ? kWholeSoulSprite
                       : temp == GAMEOVER_SOUL::BROKEN ? kBrokenSoulSprite
                                                        : nullptr;
  if (!sprite) return;
  rt::Renderer& r = game().renderer();
  // The soul stays opaque even while the controller's own image_alpha is still 0.
  r.set_alpha(1);
  r.draw_sprite(game().sprites().find(sprite), 0, soulx, souly);
}

rt::FieldRef gameover::member_field(std::string_view name) {
  // The movement animations address soulx and souly by these strings, so renaming one here means
  // renaming it in move_soul.
  rt::FieldRef f = rt::find_member(name, {{"soulx", &soulx}, {"souly", &souly}, {"temp", &temp}, {"temp1", &temp1}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
