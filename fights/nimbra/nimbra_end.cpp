#include "fights/nimbra/nimbra_end.h"

#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/save/player_save.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "fights/common/medal.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr int kFadeFrames = 60;
constexpr int kLeaveAfter = 70;

constexpr const char* kCreditsEnglish =
    "{scale 4}Emberlay&"
    "{scale 3}Nimbra Fight Phase 1&"
    "{scale 2}Made By Harrowick Team&"
    "{scale 2}AU By Quillmoth, Tansel, Orrinwood&"
    "{scale 2}Text By Quillmoth, Larkspire&"
    "{scale 2}Nimbra Sprite By Tansel&"
    "{scale 2}Song in Battle By Orrinwood";
constexpr const char* kCreditsChinese =
    "{scale 4}Emberlay&"
    "{scale 3}Nimbra战 第1阶段&"
    "{scale 2}By 哈洛维克组&"
    "{scale 2}AU By Quillmoth、Tansel、Orrinwood&"
    "{scale 2}文本By Quillmoth、Larkspire&"
    "{scale 2}Nimbra贴图By Tansel&"
    "{scale 2}战斗用曲 By Orrinwood";

rt::InstanceId make_typer(Game& game, double x, double y, std::string markup) {
  auto* t = game.create_depth<text_typer>(x, y, 0);
  t->set_text(std::move(markup));
  return t->id();
}

// The games-selection screen fades this stream out when it starts a fight, and a stream keeps
// its gain, so the gain is put back before it plays again.
void play_menu_music(Game& game) {
  const auto music = static_cast<rt::SoundId>(game.global.get_number("_bgm_bromdate", -1));
  if (music < 0) return;
  game.audio().stop_sound(music);
  game.audio().set_sound_gain(music, 1);
  game.audio().play(music, rt::kMusicPriority, true);
}

}  // namespace

const char* nimbra_credits_text(bool chinese) { return chinese ? kCreditsChinese : kCreditsEnglish; }

void nimbra_end::on_create() {
  Game& g = game_of(*this);
  if (auto* veil = g.first<fader>()) veil->alpha = 0;
  temp = 0;
  play_menu_music(g);
  record_medal(g, FIGHT_ID::NIMBRA);
  const bool chinese = IsChs(g);
  typer = make_typer(g, 10, 10,
                     std::string("{instant true}{skippable false}{font 1}{scale 2}") + nimbra_credits_text(chinese));
  typer1 = chinese ? make_typer(g, 200, 440, "{font 0}{scale 2}{instant true}{color `gray`}[按下 Z 或 Enter]")
                   : make_typer(g, 180, 440, "{scale 2}{instant true}{color `gray`}[Press Z or Enter]");
}

void nimbra_end::on_step() {
  Game& g = game_of(*this);
  if (Input_IsPressed(g, INPUT::CONFIRM) && temp == 0) {
    temp = 1;
    Fader_Fade(g, 0, 1, kFadeFrames);
    timer[0] = kLeaveAfter;
  }
  g.renderer().window_set_caption(IsChs(g) ? "Emberlay - Emberlay" : "Emberlay");
}

void nimbra_end::on_timer(int n) {
  if (n != 0) return;
  Game& g = game_of(*this);
  g.audio().stop_all();
  if (auto* veil = g.first<fader>()) veil->alpha = 0;
  Player_Load(g, Flag_GetSaveSlot(g));
  g.room_goto(g.room_find("room_lobby"));
}

rt::FieldRef nimbra_end::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"temp", &temp}, {"typer", &typer}, {"typer1", &typer1}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
