/*
 * Draws the player's HP, karma and shield, and also advances the last two. A repeating timer takes
 * karma down by 1 at an interval that depends on the mode, and the step handler runs the shield
 * while it is switched on. Drawing gathers the player's numbers once, lets hud_layout turn them
 * into widths and positions, and paints the bars from those, so bars and text agree within a
 * frame.
 */
#include "battle/hud/battle_ui.h"

#include "battle/hud/hp_anim.h"
#include "battle/hud/hud_layout.h"
#include "battle/hud/shield_rule.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/view/filled_rectangle.h"

namespace hw {

namespace {

constexpr double kHudDepth = -300;
constexpr double kKarmaFight = 3;
constexpr double kBarTop = -1, kBarHeight = 21, kShieldTop = 20, kShieldHeight = 5;
constexpr double kHpLabelX = 214, kLabelDrop = 4, kKrLabelGap = 10;
constexpr int kBack = 192, kYellow = 65535, kMagenta = 16711935, kGreen = 65280, kWhite = 16777215;

std::string number(double value) { return rt::to_display_string(rt::Value{value}); }

// Takes a width instead of a far edge: 10 from left 100 runs to 109. A width of 0 or less draws
// nothing, so callers can pass an empty part as it is.
void bar(rt::Renderer& r, double left, double top, double width, double height, int colour) {
  if (width > 0) fill_rectangle(r, left, top, left + width - 1, top + height - 1, colour, 1);
}

const char* kr_label(double mode) {
  if (mode == 2) return "spr_battle_ui_krplus";
  if (mode == 1) return "spr_battle_ui_krminu";
  return "spr_battle_ui_kr";
}

}  // namespace

bool hud_shows_karma(Game& game, bool locked) {
  return game.global.kr || (!locked && game.global.battle == kKarmaFight);
}

void battle_ui::on_create() {
  depth = kHudDepth;
  timer[0] = 1;
}

void battle_ui::on_timer(int) {
  Game& game = game_of(*this);
  if (Player_GetKR(game) > 0) Player_SetKR(game, Player_GetKR(game) - 1);
  // Rearmed even when there is no karma, so karma gained later drains without a new start. The
  // mode is read each time, so a change counts from the next interval.
  timer[0] = karma_drain_interval(game.global.mode);
}

void battle_ui::on_step() {
  Game& game = game_of(*this);
  if (game.global.shield) shield_frame(game, shield_key_held(game));
}

void battle_ui::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  const HudNumbers numbers{Player_GetHp(game), Player_GetHpMax(game), Player_GetKR(game), hp_bar_lock,
                           game.global.shieldval};
  const HudLayout at = hud_layout(numbers);
  const double left = x + kHudBarStart;
  r.set_font(r.font_find("font_brassnum"));
  r.set_colour(kWhite);
  const std::string name = rt::to_display_string(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME));
  r.draw_text(x, y, name + "   LV " + number(Player_GetLv(game)));
  r.draw_sprite_ext(game.sprites().find("spr_battle_ui_hp"), 0, x + kHpLabelX, y + kLabelDrop, 1, 1, 0, kWhite, 1);
  // Painted first and then covered by HP and karma, so what stays visible is the missing HP.
  bar(r, left, y + kBarTop, at.back, kBarHeight, kBack);
  bar(r, left, y + kBarTop, at.hp, kBarHeight, kYellow);
  // A lock of -1 means unlocked, so any other value counts as locked here.
  if (hud_shows_karma(game, hp_bar_lock != -1)) {
    // Karma begins where the HP part ends and is not included in it. The text adds the two: HP 60
    // and karma 12 of 92 read 72 / 92.
    bar(r, left + at.hp, y + kBarTop, at.kr, kBarHeight, kMagenta);
    // One colour serves both the number and the label, and it turns white again once the karma has
    // drained.
    color = numbers.kr > 0 ? kMagenta : kWhite;
    r.set_colour(static_cast<int>(color));
    r.draw_text(left + at.text_x, y, "    " + number(numbers.hp + numbers.kr) + " / " + number(numbers.hp_max));
    r.draw_sprite_ext(game.sprites().find(kr_label(game.global.mode)), 0, left + at.back + kKrLabelGap, y + kLabelDrop,
                      1, 1, 0, static_cast<int>(color), 1);
  } else {
    r.draw_text(left + at.text_x, y, number(numbers.hp) + " / " + number(numbers.hp_max));
  }
  if (!game.global.shield) return;
  bar(r, left, y + kShieldTop, at.shield_back, kShieldHeight, kBack);
  // The shield's own colour tells whether it can be used: green if so, white if not.
  bar(r, left, y + kShieldTop, at.shield, kShieldHeight, game.global.shield_useable ? kGreen : kWhite);
}

rt::FieldRef battle_ui::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"hp_bar_lock", &hp_bar_lock}, {"color", &color}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

// Registers hp_anim too, so one call makes both HUD classes known to the game.
void register_hud(Game& game) {
  game.classes().add<battle_ui, rt::Instance>("battle_ui");
  game.classes().add<hp_anim, rt::Instance>("hp_anim");
}

}  // namespace hw
