/*
 * Runs the quit dialog as a small state machine: choosing, confirming, fading, then black until
 * timer 0 calls leave. on_step sends each frame to one of these stages, and once temp1 is set no
 * key is read any more. The voices paused in on_create are kept in paused_ and end in one of two
 * ways: resumed in on_destroy, or stopped in leave when the game goes back to the menu room.
 */
#include "overworld/menus/ui_esc.h"

#include <algorithm>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "overworld/menus/menu_screen.h"
#include "runtime/draw/saved_draw_state.h"
#include "text/dialog_surroundings.h"
#include "text/rich_text.h"

namespace hw {

namespace {

constexpr const char* kConfirmEnglish = "Are you sure?\n[Z/Enter] to confirm\n[X/Shift] to cancel";
constexpr const char* kConfirmChinese =
    "[scale,2][font_chs]你确定吗[font_dialog]?[font_chs]\n[font_dialog][[Z/Enter][font_chs]来确定\n"
    "[font_dialog][[X/Shift][font_chs]来取消";

}  // namespace

void ui_esc::on_create() {
  Game& g = game_of(*this);
  depth = kMenuScreenDepth;
  _prefix = kMenuFontPrefix;
  set_player_lock(g, "_moveable_menu", false);
  // Keeps the ids of what was paused here, which on_destroy needs to resume those voices and no
  // others.
  paused_ = g.audio().pause_all();
  inst = make_menu_typer(g, 68, 46,
                         _prefix + (IsChs(g) ? "{font 0}返回&回到菜单&退出游戏" : "Return&Back to Menu&Quit Game"));
}

// One screen acts per frame, and nothing runs after the dialog closed itself.
void ui_esc::on_step() {
  // Tested first because screen still says CONFIRMING during the fade; otherwise a second confirm
  // would start the fade again.
  if (temp1) return step_fade();
  if (screen == ESC_SCREEN::CHOOSING) return step_choosing();
  step_confirming();
}

void ui_esc::step_choosing() {
  Game& g = game_of(*this);
  if (Input_IsPressed(g, INPUT::UP)) {
    // The sound is tied to a real move: at the top row the choice drops to -1 in silence and the
    // clamp below brings it back to 0.
    if (choice > ESC_CHOICE::RETURN) play_sound(g, "snd_menu_switch");
    --choice;
  }
  if (Input_IsPressed(g, INPUT::DOWN)) {
    if (choice < ESC_CHOICE::QUIT_GAME) play_sound(g, "snd_menu_switch");
    ++choice;
  }
  choice = std::clamp(choice, ESC_CHOICE::RETURN, ESC_CHOICE::QUIT_GAME);
  // Cancel comes before confirm, so pressing both closes the dialog. Return right after destroy,
  // as the rest must not act on a closed dialog.
  if (Input_IsPressed(g, INPUT::CANCEL)) return g.destroy(*this);
  if (!Input_IsPressed(g, INPUT::CONFIRM)) return;
  play_sound(g, "snd_menu_confirm");
  if (choice == ESC_CHOICE::RETURN) return g.destroy(*this);
  screen = ESC_SCREEN::CONFIRMING;
}

void ui_esc::step_confirming() {
  Game& g = game_of(*this);
  if (Input_IsPressed(g, INPUT::CANCEL)) {
    // The choice is left alone, so the heart is still on the same row after backing out.
    screen = ESC_SCREEN::CHOOSING;
  } else if (Input_IsPressed(g, INPUT::CONFIRM)) {
    play_sound(g, "snd_menu_confirm");
    if (fader* veil = g.first<fader>()) veil->color = rt::c_black;
    Fader_Fade(g, 0, 1, kEscFadeFrames);
    // temp1 stays set for good and blocks input, while temp drops once black is reached and ends
    // the counting.
    temp = temp1 = true;
    fade_frames_ = 0;
  }
}

void ui_esc::step_fade() {
  // Counting starts in the step after the confirm: 29 calls return here and the 30th goes on. With
  // temp false the count is not touched, and the frames pass until the timer fires.
  if (!temp || ++fade_frames_ < kEscFadeFrames) return;
  Game& g = game_of(*this);
  if (fader* veil = g.first<fader>()) {
    // The animation goes first, so it cannot write over the full black set on the next line.
    Anim_Destroy(g, veil->id(), "alpha");
    veil->alpha = 1;
  }
  temp = false;
  timer[0] = kEscBlackFrames;
}

void ui_esc::on_timer(int n) {
  if (n == 0) leave();
}

void ui_esc::leave() {
  Game& g = game_of(*this);
  if (fader* veil = g.first<fader>()) veil->alpha = 0;
  // Only the two confirmed choices lead here, as Return closes the dialog in step_choosing; what
  // is not Back to Menu is therefore Quit Game.
  if (choice != ESC_CHOICE::BACK_TO_MENU) return g.game_end();
  for (rt::VoiceId voice : paused_) g.audio().stop(voice);
  // Emptied so that on_destroy finds nothing to resume after a leave to the menu.
  paused_.clear();
  g.audio().stop_all();
  g.room_goto(g.room_find("room_menu"));
}

// Every way the dialog goes gives back what it took: the player's lock and the sounds it paused.
void ui_esc::on_destroy() {
  Game& g = game_of(*this);
  destroy_menu_typer(g, inst);
  for (rt::VoiceId voice : paused_) g.audio().resume(voice);
  paused_.clear();
  set_player_lock(g, "_moveable_menu", true);
}

void ui_esc::on_draw_gui() {
  Game& g = game_of(*this);
  draw_panel(g.renderer(), 16, 32, 232, 128);
  // The heart sits at y 63, 95 or 127 for the three choices.
  draw_heart(g, 49, 63 + 32 * choice, 90, rt::c_red);
  if (screen == ESC_SCREEN::CONFIRMING) draw_confirmation();
}

void ui_esc::draw_confirmation() const {
  Game& g = game_of(*this);
  rt::Renderer& r = g.renderer();
  draw_panel(r, 254, 32, 294, 128);
  // The Chinese text sets its fonts and scale in its own markup, so it returns before the draw
  // state below is changed.
  if (IsChs(g)) return draw_rich_text(g, "font_chs", 270, 48, kConfirmChinese);
  rt::SavedDrawState saved(r);
  r.set_font(r.font_find("font_menu"));
  r.set_colour(rt::c_white);
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.draw_text_transformed(270, 48, kConfirmEnglish, 2, 2, 0);
}

rt::FieldRef ui_esc::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_prefix", &_prefix},
                                             {"inst", &inst},
                                             {"choice", &choice},
                                             {"screen", &screen},
                                             {"temp", &temp},
                                             {"temp1", &temp1},
                                         });
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
