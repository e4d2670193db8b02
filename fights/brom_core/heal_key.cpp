/*
 * Handles the heal key and the two corner notes through one HealCounter. A heal ends the key hint
 * and starts the count note; since both are drawn at the same point, this keeps them from
 * overlapping. The notes' time runs down in the draw functions, so each should be called once per
 * frame.
 */
#include "fights/brom_core/heal_key.h"

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/util/language.h"

namespace hw {

namespace {

constexpr double kHardMode = 2;
constexpr double kFullHeal = 114514;
constexpr double kNoteX = 10, kNoteY = 10, kCounterScale = 2;

// Sets font, colour, alpha and alignment on each call, because the renderer keeps whatever earlier
// drawing left there.
void draw_note(Game& game, const std::string& text, double scale) {
  rt::Renderer& r = game.renderer();
  r.set_font(r.font_find("font_brom"));
  r.set_colour(rt::c_white);
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.draw_text_transformed(kNoteX, kNoteY, text, scale, scale, 0);
}

}  // namespace

rt::FieldRef counter_field(HealCounter& counter, std::string_view name) {
  // The result points into the counter, so the counter must outlive it.
  return rt::find_member(name, {{"hint", &counter.hint},
                                {"item_used", &counter.item_used},
                                {"item_used_hint", &counter.item_used_hint}});
}

bool heal_on_space(Game& game, HealCounter& counter) {
  // The mode is read at each press, and a refused press changes nothing, the hint included.
  if (!game.input().key_pressed(kSpaceKey) || game.global.mode == kHardMode) return false;
  counter.hint = 0;
  counter.item_used += 1;
  counter.item_used_hint = kHealCounterFrames;
  Player_SetKR(game, 0);
  Player_Heal(game, kFullHeal);
  play_sound(game, "snd_item_heal");
  return true;
}

void draw_key_hint(Game& game, HealCounter& counter, const std::string& text) {
  // At 300 the hint is drawn 300 times; the last draw takes it from 1 to 0.
  if (counter.hint <= 0) return;
  counter.hint -= 1;
  draw_note(game, text, 1);
}

void draw_heal_counter(Game& game, HealCounter& counter) {
  if (counter.item_used_hint <= 0) return;
  counter.item_used_hint -= 1;
  const std::string label = pick_text(game, "Item used:", "已吃药数:");
  draw_note(game, label + rt::to_display_string(counter.item_used), kCounterScale);
}

}  // namespace hw
