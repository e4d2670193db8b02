/*
 * Sets up the fight at placement, then keeps the music clock, the turn and the drawn figure going
 * together. Placement starts the music whose handle the clock follows; the begin step moves that
 * clock, the step answers the keys, and the draw shows the figure with the notes over it. The heal
 * counter is shared: the step raises it and the draw counts its frames down. A skip has to move
 * the clock, the stream and the turn frame together, because the attacks are timed to the music.
 */
#include "fights/brom_core/enemy.h"

#include <cmath>
#include "battle/battle_bg.h"
#include "battle/player_temps.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/texts.h"
#include "fights/brom_core/turn.h"

namespace hw {

namespace {

namespace text = brom_core_text;

constexpr int kSkipKey = 67;  // C
constexpr double kHardMode = 2, kEasyMode = 1;
constexpr double kSkipFrame = 1500;
// The music position of the attacks' first frame: the clock runs from placement, some frames
// before the turn's counter starts.
constexpr double kSkipSeconds = 1519.0 / 60;

constexpr FightEnemyShape kShape{.fight_id = 2,
                                 .turn_prefix = "battle_brom_core_turn",
                                 .caption = text::kCaption,
                                 .bob_period = 5,
                                 .menu_at_turn0 = false,
                                 .dodges = true,
                                 .turn_for_every_choice = true};

// The heal entry must stay last: outside Easy mode the list is cut after the first entry.
constexpr EnemyAct kActs[] = {{text::kCheck, text::kCheckInfo}, {text::kHeal, text::kHealInfo}};

battle_brom_core_turn0* turn_of(Game& game) { return game.first<battle_brom_core_turn0>(); }

}  // namespace

const FightEnemyShape& battle_enemy_brom_core::shape() const { return kShape; }

void battle_enemy_brom_core::on_placed() {
  Game& game = game_of(*this);
  // Two acts in Easy mode, one in the others. The span points into the constant table, so nothing
  // it refers to dies with this call.
  const std::span<const EnemyAct> acts(kActs, game.global.mode == kEasyMode ? 2 : 1);
  place({.name = text::kName, .acts = acts, .level = 13, .fleeable = true, .karma = true});
  Player_SetKR(game, 0);
  Battle_SetPlayerTempAtk(game, 9999999999);
  // This comes before the fight music starts; placed after it, it would silence that too.
  game.audio().stop_all();
  Battle_SetEnemyAtk(game, 2);
  auto* backdrop = game.create<battle_bg>(0, 10);
  backdrop->sprite_index = game.sprites().find("spr_battle_bg_core");
  backdrop->image_xscale = backdrop->image_yscale = 1;
  _face_spr = game.sprites().find("spr_brom_face");
  legspr = game.sprites().find("spr_brom_leg");
  _face = 3;
  _body = _legs = 0;
  sweat = 0;
  animsin = 0;
  sinn = 2;
  // The key hint is left out here, so it keeps the 300 frames it was created with.
  heal.item_used = heal.item_used_hint = 0;
  // Once, not looped, at priority 0: the only sound left playing.
  const auto stream = static_cast<rt::SoundId>(game.global.get_number("_bgm_brom_core", -1));
  music.bgm = game.audio().play(stream, 0, false);
  music.audio = 0;
  bgm = music.bgm;
}

void battle_enemy_brom_core::on_begin_step() {
  // The clock is advanced first, so the pull works on this frame's value.
  music.advance();
  music.pull(game_of(*this));
}

void battle_enemy_brom_core::on_step() {
  Game& game = game_of(*this);
  fight_enemy::on_step();
  if (game.input().key_pressed(kSkipKey)) skip_intro();
  heal_on_space(game, heal);
}

void battle_enemy_brom_core::skip_intro() {
  Game& game = game_of(*this);
  battle_brom_core_turn0* turn = turn_of(game);
  // Works in turn 0 with its turn object present and its frame below 1500. From frame 1500 on, a
  // press would throw the running attacks back to 1499.
  if (Battle_GetTurnNumber(game) != 0 || !turn || turn->frame_timer >= kSkipFrame) return;
  heal.hint = 0;
  // 1519 / 60 is about 25.32 seconds, while the turn goes to frame 1499: the clock is 20 frames
  // ahead of the turn's counter. It is set even when the music is no longer playing.
  music.audio = kSkipSeconds;
  if (game.audio().is_playing(music.bgm)) game.audio().set_position(music.bgm, music.audio);
  turn->frame_timer = kSkipTo;
  destroy_bubbles(game);
}

// The head and body sway on the bob phase; the legs stand still.
void battle_enemy_brom_core::place_parts() {
  // The head swings from x - 3 to x + 1, in step with the body. The vertical sway uses animsin /
  // 1.5 and so runs twice as fast as the sideways one.
  headx = x - 1 + 2 * std::cos(animsin / 3);
  heady = y - 30 + 1.5 * std::sin(animsin / 1.5);
  bodyx = x - 1 + 2 * std::cos(animsin / 3);
  bodyy = y + 13 + std::sin(animsin / 1.5) / 1.5;
  legx = x;
  legy = y + 60;
}

void battle_enemy_brom_core::on_draw() {
  Game& game = game_of(*this);
  draw_parts(legspr, game.sprites().find("spr_brom_body"), _face_spr);
  if (sweat > 0)
    game.renderer().draw_sprite_ext(game.sprites().find("spr_brom_sweat"), sweat - 1, headx, heady, 2, 2, 0,
                                    rt::c_white, 1);
  std::string hint = in_language(game, text::kSkipHint);
  // The heal line is left out in Hard mode, where heal_on_space refuses the key.
  if (game.global.mode != kHardMode) hint += "\n" + in_language(game, text::kHealHint);
  draw_key_hint(game, heal, hint);
  draw_heal_counter(game, heal);
}

rt::FieldRef battle_enemy_brom_core::member_field(std::string_view name) {
  // Names are looked up in the heal counter, then among this class's own fields, then in the base
  // class; the first match wins.
  rt::FieldRef own = counter_field(heal, name);
  if (std::holds_alternative<std::monostate>(own))
    own = rt::find_member(name, {{"audio", &music.audio}, {"sweat", &sweat}, {"_face_spr", &_face_spr}, {"legspr", &legspr}});
  return std::holds_alternative<std::monostate>(own) ? fight_enemy::member_field(name) : own;
}

}  // namespace hw
