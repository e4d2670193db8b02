/*
 * Draws the HUD text and marks in screen coordinates, once per GUI draw. Each helper checks its
 * own condition and returns early when it has nothing to show. The renderer's font, colour and
 * alignment are shared state left changed by each label, so every text label sets all of them
 * before drawing.
 */
#include "core/world/world_labels.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/view/camera.h"
#include "core/util/colours.h"
#include "core/util/language.h"
#include "core/world/quitting_countdown.h"
#include "core/world/world.h"

namespace hw {

namespace {

// Sets the complete text state, so no label inherits alpha or alignment from the one before.
void text_in(rt::Renderer& r, const char* font, int colour, rt::HAlign align) {
  r.set_font(r.font_find(font));
  r.set_colour(colour);
  r.set_alpha(1);
  r.set_halign(align);
  r.set_valign(rt::VAlign::Top);
}

void draw_difficulty(Game& game) {
  if (game.room_name(game.room()) == "room_gameover") return;
  const double mode = game.global.mode;
  // Other modes have no label; 1 is easy in green, 2 is hard in red.
  if (mode != 1 && mode != 2) return;
  rt::Renderer& r = game.renderer();
  int colour = mode == 2 ? make_colour(255, 0, 0) : make_colour(0, 255, 0);
  if (IsEng(game)) {
    text_in(r, "font_brassnum", colour, rt::HAlign::Left);
    r.draw_text(500, 15, mode == 2 ? "HARD Mode" : "Easy Mode");
  } else if (IsChs(game)) {
    text_in(r, "font_chs", colour, rt::HAlign::Left);
    r.draw_text_transformed(520, 15, mode == 2 ? "困难模式" : "简单模式", 2, 2, 0);
  }
}

// The factor is written without decimals when whole, else with two.
std::string speed_text(double fps) {
  double factor = fps / 60;
  char buf[64];
  // 60 gives "1x/60fps)" and 90 gives "1.50x/90fps)". The closing bracket matches the one opened
  // in the caller's text.
  if (factor == std::floor(factor)) std::snprintf(buf, sizeof buf, "%.0fx/%.0ffps)", factor, fps);
  else std::snprintf(buf, sizeof buf, "%.2fx/%.0ffps)", factor, fps);
  return buf;
}

void draw_speed_change(Game& game) {
  if (!game.global.tas) return;
  rt::Renderer& r = game.renderer();
  constexpr int kOrange = make_colour(255, 160, 64);
  // Any mode but 0 moves the speed label down, clear of the difficulty label at height 15.
  bool moved = game.global.mode != 0;
  if (IsEng(game)) {
    text_in(r, "font_menu", kOrange, rt::HAlign::Right);
    r.draw_text_transformed(620, moved ? 40 : 15, "Tas Mode\n(Speed: " + speed_text(game.frame_rate()), 2, 2, 0);
    // Alignment goes back to left for the warning, which starts at the left edge.
    text_in(r, "font_menu", kColourWhite, rt::HAlign::Left);
    r.draw_text_rich(0, 0,
                     "[c_red]Warning! Tas mode is a experimental feature!\nMight cause some problems!\n\n[c_orange]Left "
                     "Alt - Decrease FPS\nRight Alt - Increase FPS");
  } else if (IsChs(game)) {
    text_in(r, "font_chs", kOrange, rt::HAlign::Right);
    r.draw_text_rich(620, moved ? 45 : 15,
                     "[scale,2][font_chs]变速模式\n[font_dialog]([font_chs]速度: [font_dialog]" +
                         speed_text(game.frame_rate()));
    text_in(r, "font_chs", kColourWhite, rt::HAlign::Left);
    r.draw_text_rich(0, 0,
                     "[c_red]警告[font_dialog]! [font_chs]变速模式是一个实验性功能[font_dialog]! "
                     "[font_chs]\n可能会引起某些问题[font_dialog]! [font_chs]\n\n[c_orange]左[font_dialog]Alt - "
                     "[font_chs]减少[font_dialog]FPS[font_chs]\n右[font_dialog]Alt - [font_chs]增加[font_dialog]FPS");
  }
}

void draw_invulnerability_mark(Game& game) {
  if (!game.global.jolt) return;
  rt::SpriteId jolt = game.sprites().find("spr_jolt");
  const rt::SpriteInfo* info = game.sprites().get(jolt);
  // Without the sprite there is no size to place it by, so nothing is drawn.
  if (!info) return;
  // The camera's own width, not the zoomed view: the mark belongs at the screen's right edge.
  const camera* cam = game.first<camera>();
  double width = cam ? cam->width : rt::kGameWidth;
  // The sprite is drawn at a quarter of its size, so its width and origin are quartered too. Width
  // 64 with origin 32 on a 640 screen gives x = 632, and the picture spans 624 to 640, touching
  // the right edge.
  game.renderer().draw_sprite_ext(jolt, 0, width - info->width / 4.0 + info->xorigin / 4.0, info->yorigin / 4.0, 0.25,
                                  0.25, 0, kColourWhite, 1);
}

}  // namespace

void draw_world_labels(world& w) {
  Game& game = w.game();
  draw_difficulty(game);
  draw_speed_change(game);
  draw_invulnerability_mark(game);
  // Drawn last, so "Quitting" lies over the speed warning, which starts at the same corner.
  draw_quitting_countdown(w);
}

}  // namespace hw
