/*
 * Draws the debug text over the game's screen while debug mode is on: a coloured heading, seven
 * general lines, then lines for the battle or the player character, and the choice of certain menu
 * screens. The general lines are built here, and the others come from the overlay line functions
 * with their own rows. Everything is read afresh on each draw; only `rainbow` is carried from one
 * draw to the next.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "core/world/world.h"
#include "frontend/debug/debug_overlay_lines.h"
#include "frontend/debug/number_text.h"
#include "frontend/debug/obj_debug.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {

namespace {

struct Letter {
  const char* text;
  double x;
  int colour;
};
// Colours have red in the low byte: 65535 is 255 red plus 255 * 256 green, so the E is yellow.
constexpr std::array<Letter, 5> kDebugWord = {
    {{"D", 5, 255}, {"E", 20, 65535}, {"B", 35, 65280}, {"U", 50, 16776960}, {"G", 65, 4235519}}};

// Hue, saturation and value on 0..255, as a colour with red in the low byte.
int colour_hsv(double h, double s, double v) {
  // The hue is split into six sectors, and f is the position within one. For (127.5, 255, 255), hh
  // is 3, f is 0, p is 0 and q is 1, giving 0, 255, 255: cyan. The % 6 brings a hue of 255 back to
  // sector 0, red.
  const double hh = h / 255 * 6, ss = s / 255, vv = v / 255;
  const int sector = static_cast<int>(std::floor(hh)) % 6;
  const double f = hh - std::floor(hh), p = vv * (1 - ss), q = vv * (1 - ss * f), t = vv * (1 - ss * (1 - f));
  std::array<double, 3> rgb{};
  switch (sector) {
    case 0: rgb = {vv, t, p}; break;
    case 1: rgb = {q, vv, p}; break;
    case 2: rgb = {p, vv, t}; break;
    case 3: rgb = {p, q, vv}; break;
    case 4: rgb = {t, p, vv}; break;
    default: rgb = {vv, p, q}; break;
  }
  auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
  return byte(rgb[0]) | byte(rgb[1]) << 8 | byte(rgb[2]) << 16;
}

// The test counts each instance and answers false, so the search never stops early and passes them
// all.
int live_instances(const Game& game) {
  int n = 0;
  game.find_first(rt::kAll, [&](const rt::Instance&) { return ++n < 0; });
  return n;
}

std::string hp_line(Game& game) {
  const std::string hp = number_text(Player_GetHp(game)), max = number_text(Player_GetHpMax(game));
  if (game.global.kr) return "HP(+KR):[" + hp + "(+" + number_text(Player_GetKR(game)) + ")/" + max + "]";
  return "HP:[" + hp + "/" + max + "]";
}

}  // namespace

void obj_debug::on_draw_gui() {
  Game& game = game_of(*this);
  if (!game.global.debug) return;
  rt::Renderer& r = game.renderer();
  rt::SavedDrawState keep(r);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.set_alpha(1);
  r.set_font(r.font_find("font_brassnum"));
  for (const Letter& l : kDebugWord) {
    r.set_colour(l.colour);
    r.draw_text(l.x, 15, l.text);
  }
  // The hue moves by one per draw, so the colours come round after 255 draws.
  rainbow += 1;
  r.set_font(r.font_find("font_chs_enemy"));
  r.set_colour(colour_hsv(std::fmod(rainbow, 255), 255, 255));
  const auto* w = game.first<world>();
  const rt::Point mouse = game.input().mouse_room();
  const std::array<std::string, 7> lines = {
      "Current Room:" + std::to_string(game.room()) + "(" + game.room_name(game.room()) + ")",
      "Current FPS:" + std::to_string(game.measured_fps()) + "/" + number_text(game.frame_rate()) + "(" +
          std::to_string(game.possible_fps()) + ")",
      std::string("Current Language:") + (IsEng(game) ? "English" : "简体中文"),
      "Current Window Size:" + number_text(w ? w->_window_size : 1) + "x(" + std::to_string(r.window_width()) +
          "x" + std::to_string(r.window_height()) + ")",
      "Instance Count:" + std::to_string(live_instances(game)),
      "Mouse XY:[" + number_text(std::round(mouse.x)) + "," + number_text(std::round(mouse.y)) + "]",
      hp_line(game),
  };
  // The seven lines take rows 35 to 155. The lines drawn next start at 175, so an eighth one here
  // would cover them.
  for (std::size_t i = 0; i < lines.size(); ++i) r.draw_text(0, 35 + 20 * static_cast<double>(i), lines[i]);
  const bool battle = exists_by_name(game, "battle");
  for (const OverlayLine& line : battle ? battle_overlay_lines(game) : character_overlay_lines(game))
    r.draw_text(0, line.y, line.text);
  // These also start at row 175, so they share it with the first battle or character line if both
  // are present.
  for (const OverlayLine& line : screen_choice_lines(game)) r.draw_text(0, line.y, line.text);
  if (game.global.undead) r.draw_text(85, 15, "Undead Mode");
}

}  // namespace hw
