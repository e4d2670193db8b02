/*
 * Builds three texts from a table for the current language, then waits for Confirm. The first
 * press sets temp, starts the effects and arms timer 0. From then on the timer drives the flicker:
 * each firing runs one step and arms the timer again with the delay that step returns, until a
 * step returns 0.
 */
#include "frontend/boot/obj_warning.h"

#include <array>
#include <string_view>

#include "core/effects/effect_makers.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "frontend/boot/warning_flicker.h"
#include "frontend/common/screen_texts.h"

namespace hw {

namespace {

// A single & ends a row, so the rows are broken by hand to fit the screen at scale 2.
constexpr std::string_view kBodyEnglish =
    "This game contains flickering screens and&other screen effects that may cause epilepsy.&For patients with "
    "epilepsy, please turn off&the game or be fully prepared. For players&with unidentified epilepsy who "
    "experience&dizziness, blurred vision, eye or face&twitching, limb twitching, disorientation,&confusion or "
    "brief loss of consciousness,&please close the game immediately and&ask for help from a family member or&a "
    "doctor.";
constexpr std::string_view kBodyChinese =
    "本游戏含有闪烁的画面等&会引起光敏性癫痫的画面效果。&对于有光敏性癫痫的患者, &请关闭游戏或做好充足准备。&"
    "对于未查明有光敏性癫痫的玩家, &如果出现头晕目眩、视力模糊、&眼睛或面部抽搐、四肢抽搐、迷失方向感、&"
    "精神错乱或短暂的意识丧失等症状, &请立即关闭游戏并求助家属或医生。";

// One text of the screen: the member that keeps its typer's id, its position, and its markup in
// two parts. The split lets a long body be a constant of its own, joined to its head when the
// typer is made.
struct WarningText {
  rt::InstanceId obj_warning::*field;
  double x, y;
  std::string_view head, body;
};

// Both language tables fill the same three members; the positions differ because the texts differ
// in width.
constexpr std::array<WarningText, 3> kEnglish = {{
    {&obj_warning::dialog, 135, 10, "{scale 3}{instant true}{color `red`}Epilepsy Warning", ""},
    {&obj_warning::dialog1, 40, 60, "{font 1}{scale 2}{instant true}", kBodyEnglish},
    {&obj_warning::dialog2, 180, 440, "{scale 2}{instant true}{color `gray`}[Press Z or Enter]", ""},
}};
constexpr std::array<WarningText, 3> kChinese = {{
    {&obj_warning::dialog, 170, 10, "{font 0}{scale 3}{instant true}{color `red`}光敏性癫痫警告", ""},
    {&obj_warning::dialog1, 75, 60, "{font 0}{scale 2}{instant true}", kBodyChinese},
    {&obj_warning::dialog2, 200, 440, "{font 0}{scale 2}{instant true}{color `gray`}[按下 Z 或 Enter]", ""},
}};

}  // namespace

void obj_warning::on_create() {
  Game& game = game_of(*this);
  play_sound(game, "snd_ding");
  for (const WarningText& t : IsChs(game) ? kChinese : kEnglish)
    this->*t.field = make_screen_text(game, t.x, t.y, std::string(t.head) + std::string(t.body));
}

void obj_warning::on_step() {
  Game& game = game_of(*this);
  set_screen_caption(game, "Warning", "警告");
  // temp keeps later presses from starting the effects again and setting the timer back to its
  // first delay.
  if (temp != 0 || !Input_IsPressed(game, INPUT::CONFIRM)) return;
  temp = 1;
  Glitch_Make(game, -15, 15);
  RGB_Make(game, 25, true);
  play_sound(game, "snd_noise");
  timer[0] = kFlickerDelay;
}

void obj_warning::on_timer(int n) {
  if (n != 0) return;
  // The index advances before the timer is armed again, so each firing runs the next step. The
  // delays add up to 30 + 6 * 5 + 25 = 85 frames from Confirm to the last step.
  const int next = run_flicker_step(game_of(*this), _flicker_step++);
  // A 0 leaves the timer unarmed, which ends the chain.
  if (next > 0) timer[0] = next;
}

rt::FieldRef obj_warning::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(
      name, {{"temp", &temp}, {"dialog", &dialog}, {"dialog1", &dialog1}, {"dialog2", &dialog2}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
