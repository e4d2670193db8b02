/*
 * Runs the cutscene from a handful of countdown timers armed at creation. One timer starts the
 * flash, which arms another for the purple change; a second keeps the shake going by re-arming
 * itself; the last two fade to white and hand over to the battle. The fader is shared by the
 * flash, the fade and the hand-over, which clears it. The music, the two texts and the screen
 * effects start at creation and run beside the timers.
 */
#include "fights/ravu/ravu_vexa.h"

#include <string>

#include "battle/encounter/encounter_start.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/language.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "fights/ravu/ravu_look.h"
#include "runtime/input/key_codes.h"
#include "text/text_typer.h"

namespace hw {

namespace {

enum Timer { kFlash = 0, kBattle = 2, kPurple = 3, kShake = 4, kFadeOut = 6 };

struct Arming {
  Timer timer;
  int frames;
};
// The fade starts at 875 and is fully white at 895, which leaves 30 white frames before the battle
// at 925. kPurple is absent because flash_white() arms it.
constexpr Arming kArmedAtCreation[] = {{kFlash, 490}, {kBattle, 925}, {kShake, 1}, {kFadeOut, 875}};

constexpr int kEncounter = 4;
constexpr int kFlashFrames = 10, kFlashHold = 30, kFadeOutFrames = 20, kShakePeriod = 5;
constexpr double kJitter = 25;

const std::string kSkipHint[] = {"{scale 1}{skippable false}{instant true}Press C to skip",
                                 "{scale 1}{skippable false}{instant true}按C跳过"};
// Index 0 is the English text and 1 the Chinese. Their speeds and sleeps differ, but the timers
// above run the same for both, so a longer text does not delay the flash or the battle.
const std::string kTaunt[] = {
    "{skippable false}{speed 4}{scale 2}{voice 7}{font 3}are you fucking think&a little rock can&kill me?{sleep "
    "120}{clear}i am not weak like that{sleep 100}{clear}{color `red`}now i have 999 atk&and 999 def because&i am "
    "phase 2 now!!!1111",
    "{skippable false}{speed 8}{scale 2}{voice 7}{font 3}你他妈真以为&一块小石头&就能杀了我?{sleep 120}{clear}"
    "我可没那么脆{sleep 120}{clear}{color `red`}现在我有114514攻击&和1919810防御&因为我已经二阶段了!!!1111"};

double room_width(const Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  return room ? room->width : rt::kGameWidth;
}
double room_height(const Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  return room ? room->height : rt::kGameHeight;
}

rt::InstanceId make_typer(Game& game, double x, double y, const std::string (&texts)[2]) {
  auto* typer = game.create<text_typer>(x, y);
  typer->set_text(pick_text(game, texts[0], texts[1]));
  return typer->id();
}

// The fader's alpha from `from` by `change`, replacing nothing: a flash is two tweens in a row.
void tween_fader(Game& game, double from, double change, int frames, int delay = 0) {
  // Without a fader the tween is skipped, while the timers that change the scene still run.
  if (fader* veil = game.first<fader>())
    Anim_Create(game, veil->id(), "alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, change, frames, delay);
}

}  // namespace

void ravu_vexa::on_create() {
  Game& game = game_of(*this);
  if (fader* veil = game.first<fader>()) {
    veil->color = kWhite;
    veil->alpha = 0;
  }
  // Silence has to come before the intro starts, or it would stop the intro as well.
  game.audio().stop_all();
  music.start(game, static_cast<rt::SoundId>(game.global.get_number("_bgm_kv_p2_intro", -1)));
  a = make_typer(game, 5, 5, kSkipHint);
  aa = make_typer(game, room_width(game) / 5, room_height(game) * 2 / 3, kTaunt);
  make_ravu_screen_effects(game);
  depth = -1000;
  for (const Arming& arming : kArmedAtCreation) timer[arming.timer] = arming.frames;
  game.renderer().window_set_caption("Ostrel Vey");
}

void ravu_vexa::on_begin_step() {
  music.advance();
  music.pull(game_of(*this));
}

void ravu_vexa::on_step() {
  // Shortens the battle timer rather than starting the battle here, so a skip takes the same path
  // through start_battle() as the normal end.
  if (runtime().input().key_pressed(rt::key::C)) timer[kBattle] = 1;
}

void ravu_vexa::on_draw() {
  Game& game = game_of(*this);
  rt::Random& random = game.random();
  // Both offsets are drawn afresh on each draw, dx before dy. Named locals fix that order, which
  // C++ leaves open between the arguments of one call.
  const double dx = random.real_range(-kJitter, kJitter);
  const double dy = random.real_range(-kJitter, kJitter);
  game.renderer().draw_sprite_ext(game.sprites().find("spr_ravu"), spr, room_width(game) / 2 + dx,
                                  room_height(game) * 2 / 5 + dy, 0.5, 0.5, 0, kWhite, 1);
}

void ravu_vexa::on_timer(int n) {
  switch (n) {
    case kFlash: return flash_white();
    case kPurple: return turn_purple();
    case kShake: return shake();
    case kFadeOut: return fade_to_white();
    case kBattle: return start_battle();
    default: return;
  }
}

void ravu_vexa::flash_white() {
  Game& game = game_of(*this);
  // Counted from the start of the flash, the veil rises over frames 0 to 10, stays white until 30
  // and clears by 40.
  tween_fader(game, 0, 1, kFlashFrames);
  tween_fader(game, 1, -1, kFlashFrames, kFlashHold);
  // The same 30 frames as the second tween's delay, so the strip and the new figure appear while
  // the screen is still white. With the flash at 490 that is frame 520; change both together.
  timer[kPurple] = kFlashHold;
}

void ravu_vexa::turn_purple() {
  Game& game = game_of(*this);
  make_ravu_purple_strip(game);
  spr = 1;
  game.renderer().window_set_caption("Vexa");
}

void ravu_vexa::shake() {
  Camera_Shake(game_of(*this), 2, 2);
  // Each shake arms the next one, so it repeats every 5 frames for as long as the cutscene's
  // timers run.
  timer[kShake] = kShakePeriod;
}

void ravu_vexa::fade_to_white() { tween_fader(game_of(*this), 0, 1, kFadeOutFrames); }

void ravu_vexa::start_battle() {
  Game& game = game_of(*this);
  // The fade leaves the veil at alpha 1, which would keep the screen white, and a skip can come in
  // the middle of a flash.
  if (fader* veil = game.first<fader>()) veil->alpha = 0;
  game.audio().stop(music.bgm);
  Encounter_Start(game, kEncounter);
}

rt::FieldRef ravu_vexa::member_field(std::string_view name) {
  // std::monostate means that none of these names matched, and the base class then looks the name
  // up.
  rt::FieldRef own = rt::find_member(
      name, {{"spr", &spr}, {"main_audio", &music.bgm}, {"audio", &music.audio}, {"a", &a}, {"aa", &aa}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void add_room_ravu_vexa(Game& game) {
  game.add_room({.name = "room_ravu_vexa", .instances = {{.class_name = "ravu_vexa"}}});
}

}  // namespace hw
