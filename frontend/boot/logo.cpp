/*
 * Shows the logo, plays its sound and adds one caption per greeting for the platform's local date.
 * Creation arms timer 0 for one frame, and that timer sets the flag the GUI drawing waits for. The
 * step handler polls Confirm regardless of the flag and keeps the window caption current.
 */
#include "frontend/boot/logo.h"

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "frontend/boot/logo_greetings.h"
#include "frontend/common/screen_texts.h"
#include "runtime/draw/saved_draw_state.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {
constexpr int kHintGrey = 8421504;
}  // namespace

void logo::on_create() {
  Game& game = game_of(*this);
  timer[0] = 1;
  Dialog_Clear(game);
  const rt::RoomDef* room = game.room_def(game.room());
  // Without a room definition the centre falls back to that of a 640 by 480 room.
  x = room ? room->width / 2.0 : 320;
  y = room ? room->height / 2.0 : 240;
  sprite_index = game.sprites().find("spr_logo");
  play_sound(game, "snd_logo");
  for (std::string& line : logo_greetings(game.platform().local_date(), IsChs(game)))
    CC_Add(game, std::move(line), kGreetingFrames);
}

void logo::on_timer(int n) {
  if (n == 0) _hint = true;
}

void logo::on_step() {
  Game& game = game_of(*this);
  if (Input_IsPressed(game, INPUT::CONFIRM)) {
    Dialog_Clear(game);
    game.room_goto(game.room_find("room_warning"));
  }
  set_screen_caption(game, "Logo", "标题画面");
}

void logo::on_draw_gui() {
  if (!_hint) return;
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  // Scopes the alignment, colour and alpha set below to this method.
  rt::SavedDrawState keep(r);
  r.set_halign(rt::HAlign::Center);
  r.set_valign(rt::VAlign::Middle);
  r.set_colour(kHintGrey);
  r.set_alpha(1);
  r.draw_text_rich(320, 360,
                   IsChs(game) ? "[scale,2][font_dialog][[[font_chs]按下 [font_dialog]Z[font_chs] 或 [font_dialog]Enter]"
                               : "[scale,1][font_brassnum][[Press Z or Enter]");
}

rt::FieldRef logo::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"_hint", &_hint}});
  // An empty result means the name is not this class's own, so the base class resolves it.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
