// Nimbra's answers to the menu: the ACTs with Ridicule's lasting effect, the turn choice with the
// refusal of MERCY, and the final blow.
#include "battle/battle_dialog_enemy.h"
#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_turn_choice.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

// Turn 11 itself still gets the full Ridicule; from 12 on the ACT only answers with kSilence.
constexpr double kRidiculeLastTurn = 11;
constexpr double kMercyRefusedFrom = 13;
constexpr double kHardMode = 2;
constexpr int kCreditsDelay = 60;

struct CheckRow {
  double from;  // the lowest turn number that reads it
  Bilingual text;
};
// Highest first: the first row whose turn number is reached.
constexpr CheckRow kChecks[] = {
    {16,
     {"* Nimbra{sleep 15}&* An angel which facing world&  with honest and kindness.",
      "* Nimbra{sleep 15}&* 以真心和善良面对着世界的天使"}},
    {13,
     {"* Nimbra - ATK 20 DEF 20{sleep 15}&* Angel with tears,&  hoping redeem demon.",
      "* Nimbra - 攻击 20 防御 20{sleep 15}&* 落着泪的天使, 渴望救赎恶魔。"}},
    {0,
     {"* Nimbra - ATK 20 DEF 20{pause}{clear}* With the warm of whole world, {sleep 15}&  Vow to let everyone come "
      "back&  safely.",
      "* Nimbra - 攻击 20 防御 20{pause}{clear}* 带着整个世界的温暖, {sleep 15}&  誓要让所有人平安的回来。"}},
};

// The alarm's 3 must equal kRidiculeTimer: it is what brings on_timer to ridicule_effect(), so
// renumbering one without the other leaves the joke without its effect.
constexpr Bilingual kRidiculeBubble{
    "{skippable false}{sleep 30}?{audio_play `snd_hurt`}{black_cut 10}{alarm `battle_enemy_nimbra` 3 10}",
    "{skippable false}{sleep 30}6{audio_play `snd_hurt`}{black_cut 10}{alarm `battle_enemy_nimbra` 3 10}"};
constexpr Bilingual kRidiculeText{"* You laughed at Nimbra is flat-chested.{sleep 15}&* She didn't respond.",
                                  "* 你嘲笑Nimbra是平胸。{sleep 15}&* 她没鸟你。"};
constexpr Bilingual kSilence{"* ...", "* ..."};
constexpr Bilingual kMercyRefusal{
    "{color `red`}{voice VOICE.VELK}* You know that,&  we can't go back already.{pause}{script `Battle_SetState` "
    "0}{end}",
    "{color `red`}{voice VOICE.VELK}* 你知道的, 我们已经回不去了。{pause}{script `Battle_SetState` 0}{end}"};

// The values are positions in kActs, so both lists must keep the same order. kHeal is offered only
// when on_placed() hands over the third entry, in Easy.
enum Act { kCheck = 0, kRidicule = 1, kHeal = 2 };

}  // namespace

// Both special cases return before the base class sees the event; everything else, including the
// damage page on earlier turns, goes through to fight_enemy.
void battle_enemy_nimbra::on_user(int n) {
  Game& game = game_of(*this);
  const bool final_turn = Battle_GetTurnNumber(game) == kNimbraFinalTurn;
  if (n == ENEMY_EVENT::MENU_PAGE && final_turn && Battle_GetMenu(game) == MENU_PAGE::FIGHT_DAMAGE)
    return final_blow();
  if (n == ENEMY_EVENT::TURN_PREPARATION_START) return choose_nimbra_turn();
  fight_enemy::on_user(n);
}

void battle_enemy_nimbra::answer_act(int action) {
  Game& game = game_of(*this);
  const double turn = Battle_GetTurnNumber(game);
  switch (action) {
    case kCheck:
      // Turn 14 fails the row of 16 and stops at the row of 13. With the row of 0 placed first,
      // that one would answer at every turn.
      for (const CheckRow& row : kChecks)
        if (turn >= row.from) {
          Dialog_Add(game, in_language(game, row.text));
          return;
        }
      return;
    case kRidicule:
      if (turn > kRidiculeLastTurn) {
        Dialog_Add(game, in_language(game, kSilence));
        return;
      }
      return ridicule();
    case kHeal:
      Player_Heal(game, 999999999);
      return;
    default:
      return;
  }
}

// Her one sign in a bubble, a black cut, and the effect when the veil lifts (timer 3).
void battle_enemy_nimbra::ridicule() {
  Game& game = game_of(*this);
  auto* bubble = game.create<battle_dialog_enemy>(kBubbleX, kBubbleY);
  bubble->text = in_language(game, kRidiculeBubble);
  Battle_SetEnemyActionNumber(game, _enemy_slot, 1);
  // Cutting the count to 1 leaves Check alone; entries 1 and 2 are blanked as well, so in Easy
  // using Ridicule also costs the player Heal.
  for (double action : {1.0, 2.0}) {
    Battle_SetEnemyActionName(game, _enemy_slot, action, "");
    Battle_SetEnemyActionInfo(game, _enemy_slot, action, "");
  }
  Dialog_Add(game, in_language(game, kRidiculeText));
}

// The difficulty becomes Hard game-wide and stays so; this battle's karma rule stays as placed.
void battle_enemy_nimbra::ridicule_effect() {
  Game& game = game_of(*this);
  // nimbra::hard() reads this same field afresh on each call, so by_mode() gives the harder
  // numbers from here on, even in the middle of the battle.
  game.global.mode = kHardMode;
  nimbra::strike_pose(game, 3, 4);
  play_sound(game, "snd_impact");
  Player_SetHp(game, 1);
  Player_SetHpMax(game, 20);
}

// Runs in place of the base class's own turn preparation. MERCY before turn 13 falls through to
// the second test and goes back to the menu like any other button that isn't FIGHT.
void battle_enemy_nimbra::choose_nimbra_turn() {
  Game& game = game_of(*this);
  const double turn = Battle_GetTurnNumber(game);
  const int button = Battle_GetMenuChoiceButton(game);
  if (button == MENU_BUTTON::MERCY && turn >= kMercyRefusedFrom) {
    Battle_SetState(game, BATTLE_STATE::DIALOG);
    Battle_SetDialog(game, in_language(game, kMercyRefusal));
    return;
  }
  if (button != MENU_BUTTON::FIGHT) return back_to_menu_without_turn(game);
  // No turn is started at 16, because on_user() has final_blow() end the fight from the damage
  // page.
  if (turn == kNimbraFinalTurn) return;
  _face = 0;
  start_turn_by_name(game, shape().turn_prefix);
}

// Black at once and silence; the battle runs on unseen until the credits room.
void battle_enemy_nimbra::final_blow() {
  Game& game = game_of(*this);
  Battle_SetMenuDialog(game, "");
  // Sound stops first, so that the cut played next isn't silenced along with the music.
  game.audio().stop_all();
  play_sound(game, "snd_cut");
  if (auto* veil = game.first<fader>()) {
    veil->color = 0;
    veil->alpha = 1;
  }
  // When this runs out, on_timer() changes to the credits room; until then the black veil hides
  // the battle.
  timer[kCreditsTimer] = kCreditsDelay;
}

}  // namespace hw
