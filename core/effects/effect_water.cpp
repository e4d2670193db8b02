/*
 * Draws a rippling, tinted band of water over the bottom of the frame and changes how souls move
 * in it. on_step sets the player's speed and lifts souls, while on_post_draw advances the wave,
 * rebuilds the band on a work surface and draws it to the window. The speed found in on_create is
 * the one given back later, so the effect must be created while the normal speed is in force.
 */
#include "core/effects/effect_water.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "core/view/border.h"
#include "core/view/filled_rectangle.h"
#include "core/view/frame_layout.h"
#include "text/closed_captions.h"

namespace hw {
namespace {

constexpr double kWaterSpeed = 3.5;
constexpr double kRisePerFrame = 0.5;
constexpr int kBattleStateTurn = 3;
// Souls that fall or stand still: the water does not lift them.
constexpr std::string_view kUnliftedSouls[] = {"battle_soul_blue", "battle_soul_blue_aqua", "battle_soul_green",
                                               "battle_soul_green_aqua"};

bool lifts_souls(Game& game) {
  const rt::Instance* battle = first_by_name(game, "battle");
  if (!battle || battle->get_number("_state", -1) != kBattleStateTurn) return false;
  // A single listed soul anywhere stops the lift for all of them.
  return std::none_of(std::begin(kUnliftedSouls), std::end(kUnliftedSouls),
                      [&](std::string_view soul) { return exists_by_name(game, soul); });
}

double room_height(const rt::Runtime& runtime) {
  const rt::RoomDef* room = runtime.room_def(runtime.room());
  return room ? room->height : rt::kGameHeight;
}

}  // namespace

void obj_effect_water::on_create() {
  depth = kWaterDepth;
  Game& game = game_of(*this);
  speed_before_ = Player_GetSpd(game);
  if (!Border_IsEnabled(game)) return;
  Border_SetEnabled(game, false);
  CC_Add(game, pick_text(game, "{font 1}Because of a bug of Water Effect,&Border was disabled.",
                         "{font 1}由于水效果的一个Bug, &边框已被关闭。"));
}

void obj_effect_water::on_step() {
  Game& game = game_of(*this);
  const rt::ClassId soul = game.classes().find("battle_soul");
  if (soul == rt::kNoone) return;
  // y grows downward: in a room 480 high, a height of 100 puts the surface at 380, and a soul at
  // exactly 380 is still out of the water.
  const double line = room_height(game) - height;
  const bool lifting = lifts_souls(game);
  for (rt::Instance* s : game.all(soul)) {
    if (s->y <= line) {
      Player_SetSpd(game, speed_before_);
      continue;
    }
    Player_SetSpd(game, kWaterSpeed);
    if (lifting) s->y -= kRisePerFrame;
  }
}

void obj_effect_water::on_pre_draw() { surface_.clear(runtime().renderer()); }

// The band's rows, made whole by rounding down; never more than the frame has.
int obj_effect_water::rows() const {
  // The surface swings by 3 rows: height 100 gives 97 to 103. Near height 0 the sum can fall below
  // 0, which the clamp turns into no rows.
  const double n = std::floor(height + 3 * std::cos(d / 20));
  return static_cast<int>(std::clamp(n, 0.0, double(rt::kGameHeight)));
}

// Row 479 first, upward: each row of the frame on black, shifted by its own wave.
void obj_effect_water::ripple_rows(rt::Renderer& r, int work, int n) const {
  if (!r.surface_set_target(work)) return;
  for (int i = 1; i <= n; ++i) {
    const double row = rt::kGameHeight - i;
    // Black goes down first because the shift of up to 5 pixels uncovers a strip at one end of the
    // row.
    fill_rectangle(r, 0, row, rt::kGameWidth - 1, row, rt::c_black, 1);
    r.draw_surface_part_ext(rt::kApplicationSurface, 0, row, rt::kGameWidth, 1, 5 * std::cos((d + i) / 25), row, 1,
                            1, rt::c_white, 1);
  }
  r.surface_reset_target();
}

// Drawn into the window where the border puts the frame with the border off.
void obj_effect_water::on_post_draw() {
  // The wave's clock advances with drawing, not in on_step, so it stands still when nothing is
  // drawn.
  d += 1;
  rt::Renderer& r = runtime().renderer();
  const int n = rows();
  const int work = surface_.get(r);
  ripple_rows(r, work, n);
  const auto [sw, sh] = window_area(r);
  const FrameLayout layout = frame_layout(sw, sh, false);
  const double sf = layout.scale;
  r.draw_surface_ext(work, layout.game_x, layout.game_y, sf, sf, 0, rt::c_white, 1);
  // At height 0 rows() can still reach 3, so without this return a thin tint would come and go at
  // the bottom edge.
  if (height == 0) return;
  for (int i = 1; i <= n; ++i) {
    // The corners are inclusive, hence the - 1, which keeps half-transparent strips from
    // overlapping. At scale 2 and game_y 0, the first strip covers 958 to 959 and the next 956 to
    // 957.
    const double top = layout.game_y + (rt::kGameHeight - i) * sf;
    fill_rectangle(r, layout.game_x, top, layout.game_x + rt::kGameWidth * sf - 1, top + sf - 1, rt::c_aqua, 0.5);
  }
}

void obj_effect_water::on_clean_up() {
  // Needed when the effect goes while a soul is under water, as on_step no longer runs to restore
  // the speed.
  Player_SetSpd(game_of(*this), speed_before_);
  surface_.release(runtime().renderer());
}

rt::FieldRef obj_effect_water::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"height", &height}, {"d", &d}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
