#include "fights/brom_core/credits.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/input_codes.h"
#include "core/input/logical_inputs.h"
#include "core/save/player_save.h"
#include "core/view/fader.h"
#include "fights/common/bilingual.h"
#include "fights/common/medal.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr int kLeaveTimer = 0;
constexpr int kLeaveFrames = 70, kFadeFrames = 60;

constexpr Bilingual kCaption{"HarrowickEngine - Mirefall: the Kiln Tryst Brom Fight | The End",
                             "HarrowickEngine - Mirefall: Kiln Tryst Brom战 | 结束"};
constexpr const char* kCreditsPrefix = "{instant true}{skippable false}{font 1}{scale 2}";
// Our own people, and the backdrop drawn for this fight.
constexpr Bilingual kCredits{
    "{scale 3}Mirefall: the Kiln Tryst&{scale 2}Made By hwk crew&Song By hwk sound&"
    "Background from Harrowick Tales: the Kiln Tryst&Brom Sprite By hwk art",
    "{scale 3}Mirefall: Kiln Tryst&{scale 2}By hwk 工作组&曲子By hwk sound&"
    "背景图来自Harrowick Tales: the Kiln Tryst&Brom贴图By hwk art"};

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

// The date music plays again from its start at full volume: the games screen faded this stream
// out when it started the fight, and a stream keeps its gain.
void replay_date_music(Game& game) {
  const auto stream = static_cast<rt::SoundId>(game.global.get_number("_bgm_bromdate", -1));
  if (stream < 0) return;
  game.audio().stop_sound(stream);
  game.audio().set_sound_gain(stream, 1);
  game.audio().play(stream, rt::kMusicPriority, true);
}

}  // namespace

void brom_core_end::on_create() {
  Game& game = game_of(*this);
  if (auto* veil = game.first<fader>()) veil->alpha = 0;
  temp = 0;
  replay_date_music(game);
  record_medal(game, FIGHT_ID::BROM_CORE);
  typer = type_at(game, 10, 10, kCreditsPrefix + in_language(game, kCredits));
  const bool chinese = game.global.language == 1;
  const Prompt& prompt = chinese ? kPromptChinese : kPromptEnglish;
  typer1 = type_at(game, prompt.x, prompt.y, prompt.markup);
}

void brom_core_end::on_step() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption(in_language(game, kCaption));
  if (temp != 0 || !Input_IsPressed(game, INPUT::CONFIRM)) return;
  temp = 1;
  Fader_Fade(game, 0, 1, kFadeFrames);
  timer[kLeaveTimer] = kLeaveFrames;
}

void brom_core_end::on_timer(int n) {
  if (n != kLeaveTimer) return;
  Game& game = game_of(*this);
  if (auto* veil = game.first<fader>()) veil->alpha = 0;
  Player_Load(game, Flag_GetSaveSlot(game));
  game.room_goto(game.room_find("room_lobby"));
}

rt::FieldRef brom_core_end::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"temp", &temp}, {"typer", &typer}, {"typer1", &typer1}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void add_room_core_brom_end(Game& game) {
  game.add_room({.name = "room_core_brom_end", .instances = {{.class_name = "brom_core_end"}}});
}

}  // namespace hw
