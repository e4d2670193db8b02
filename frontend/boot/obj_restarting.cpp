/*
 * Resets the running services on creation, then keeps a message on screen until timer 0 restarts
 * the game. The subtitle is drawn at random once and stored, so it stays the same through every
 * frame of the wait. The reset is a free function that needs no instance of this class.
 */
#include "frontend/boot/obj_restarting.h"

#include <array>
#include <span>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "core/world/cheat_chords.h"
#include "frontend/boot/restarting_subtitles.h"
#include "runtime/draw/saved_draw_state.h"
#include "text/closed_captions.h"

namespace hw {

namespace {

// The debug object (which owns the developer console and its overlay) and the touch schemes.
constexpr std::array<const char*, 4> kClassesToRemove = {"obj_debug", "obj_left_analog", "obj_touch_buttons",
                                                         "mobile_control"};

std::string pick_subtitle(Game& game) {
  auto pick = [&](std::span<const std::string_view> list) {
    // The bound is the last index, not the size: 22 English tips give picks from 0 to 21. An empty
    // list would make it -1, so the lists must hold at least one tip.
    const auto i = game.random().integer(static_cast<long long>(list.size()) - 1);
    return std::string(list[static_cast<std::size_t>(i)]);
  };
  if (IsChs(game)) return pick(kRestartingSubtitlesChinese);
  // English tips get their font tag here; Chinese ones are passed on as written.
  return "[font_menu]" + pick(kRestartingSubtitlesEnglish);
}

}  // namespace

void reset_running_services(Game& game) {
  Camera_Reset(game);
  game.audio().stop_all();
  // The fader and the caption panel are each looked up first, so the reset also works when either
  // does not exist.
  if (auto* veil = game.first<fader>()) veil->alpha = 0;
  // kAll in place of one target ends the tweens of every instance.
  Anim_Destroy(game, rt::kAll);
  game.global.debug = false;
  game.global.undead = false;
  game.global.tas = false;
  game.set_frame_rate(kNormalFrameRate);
  if (auto* panel = game.first<closed_captions>()) game.destroy(*panel);
  Border_SetEnabled(game, false);
  for (const char* name : kClassesToRemove) destroy_by_name(game, name);
}

void obj_restarting::on_create() {
  Game& game = game_of(*this);
  depth = kRestartingDepth;
  timer[0] = kRestartingFrames;
  reset_running_services(game);
  subtitle = pick_subtitle(game);
}

void obj_restarting::on_step() {
  Game& game = game_of(*this);
  // Set each step, and without the engine name that the other boot screens put in front.
  game.renderer().window_set_caption(pick_text(game, "Restarting...", "正在重启..."));
}

void obj_restarting::on_timer(int n) {
  if (n == 0) game_of(*this).game_restart();
}

void obj_restarting::on_draw_gui() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState keep(r);
  const rt::RoomDef* room = game.room_def(game.room());
  // The layout follows the room's size, or 640 by 480 when the room has no definition.
  const double width = room ? room->width : 640, height = room ? room->height : 480;
  const bool chinese = IsChs(game);
  r.set_halign(rt::HAlign::Center);
  r.set_valign(rt::VAlign::Middle);
  r.set_alpha(1);
  r.set_colour(rt::c_white);
  r.set_font(r.font_find(chinese ? "font_chs" : "font_menu"));
  r.draw_text_transformed(width / 2, height / 2, chinese ? "正在重启..." : "Restarting...", 3, 3, 0);
  // Nine tenths down the room: at a height of 480 the tip is centred on y = 432.
  r.draw_text_rich(width / 2, height * 0.9, "[scale,2][c_gray]" + subtitle);
}

rt::FieldRef obj_restarting::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"subtitle", &subtitle}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
