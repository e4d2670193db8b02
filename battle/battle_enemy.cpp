/*
 * Plays the test battle's enemy by answering battle events. Placement fills its slot with a name
 * and actions and sets up the player and the scene; later events make it dodge, answer the chosen
 * action and pick what follows. The handlers keep no notes between events but read the menu choice
 * from the battle record each time. The slot number must be set before the placement event, as the
 * setup writes through it.
 */
#include "battle/battle_enemy.h"

#include "battle/battle_states.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_turn_choice.h"
#include "battle/menu_ops.h"
#include "battle/player_temps.h"
#include "battle/soul_calls.h"
#include "battle/battle.h"
#include "battle/battle_bg.h"
#include "battle/turn_ops.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/bgm.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/util/language.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

constexpr int kBattleMusicSlot = 5;
constexpr int kActButton = 1;
constexpr int kFightAnimationPage = 3;
constexpr double kDodgeFrom = 320, kDodgeReach = 100;
constexpr int kDodgeFrames = 15, kDodgeReturnDelay = 40;

struct Texts {
  std::string english, chinese;
};

const Texts kName{"Enemy Name", "{font 0}敌人名称"};
// Each row holds an action's name and its info text. The row's index is the action number that
// answer_act() switches on, so the order here and the cases there must change together.
const Texts kActions[][2] = {
    {{"Check", "{font 0}检查"}, {"Check enemy data", "{font 0}查看敌人数据"}},
    {{"Pray", "{font 0}祈祷"}, {"Clear Karma", "{font 0}清除{font 1}Karma"}},
    {{"Heal", "{font 0}治疗"}, {"{color `lime`}+Full HP", "{color `lime`}+{font 0}满{font 1}HP"}},
};
const Texts kCheck{"* Test Enemy{sleep 15}&* ATK 0 DEF 0{sleep 15}&* Check text.",
                   "* {font 0}测试敌人{sleep 15}&{font 0}* {font 0}攻击{font 0} 0 {font 0}防御{font 0} 0{sleep 15}&* "
                   "{font 0}检查文本。"};
const Texts kPrayer{"* You say your prayers silently.{sleep 20}&* Your Karma has been clear!",
                    "* {font 0}你默念出祷告词。{sleep 20}&* 你的业报被清除!"};

const std::string& pick(const Game& game, const Texts& texts) { return pick_text(game, texts.english, texts.chinese); }

// Every playing sound stops but the battle music, which the room start began just before the
// enemies were placed: it is held paused meanwhile, as stopping everything leaves paused sounds.
void stop_sounds_but_battle_music(Game& game) {
  const bool held = BGM_Pause(game, kBattleMusicSlot);
  game.audio().stop_all();
  // Resumes only what the pause above reported as held, so music that was not playing is not
  // started here.
  if (held) BGM_Resume(game, kBattleMusicSlot);
}

// A tinted strip along each screen edge, reaching three strip heights into the screen.
void make_edge_strips(Game& game) {
  const rt::RoomDef* room = game.room_def(game.room());
  const double w = room ? room->width : rt::kGameWidth, h = room ? room->height : rt::kGameHeight;
  struct Strip {
    double x, y;
    int tint;
    double angle, yscale;
  };
  // Each strip grows from its own position into the screen: the bottom one through a negative
  // scale, the side ones by a quarter turn. At angle 90 the left strip runs up from the bottom
  // corner, and at -90 the right one runs down from the top.
  const Strip strips[] = {
      {0, 0, 14772545, 0, 3},    // top, royal blue
      {0, h, 4235519, 0, -3},    // bottom, orange
      {0, h, 16776960, 90, 3},   // left, aqua
      {w, 0, 255, -90, 3},       // right, red
  };
  for (const Strip& s : strips) {
    auto* strip = game.create<battle_bg>(s.x, s.y);
    strip->image_blend = s.tint;
    strip->image_angle = s.angle;
    // Written after battle_bg::on_create has run, which is why the strip reads its base scale a
    // frame later. No pulse timer is started here, so these strips keep still.
    strip->image_yscale = s.yscale;
  }
}

}  // namespace

void battle_enemy::on_create() {
  depth = kEnemyDepth;
  _enemy_slot = -1;
  sprite_index = runtime().sprites().find("spr_battle_enemy");
  image_speed = 0;
  image_xscale = image_yscale = 2;
  Dialog_Clear(game_of(*this));
}

void battle_enemy::on_step() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption("HarrowickEngine - Test Battle");
  game.global.battle = 0;
}

void battle_enemy::on_user(int n) {
  switch (n) {
    case ENEMY_EVENT::PLACED: return set_up_test_enemy();
    case ENEMY_EVENT::MENU_PAGE: return dodge();
    case ENEMY_EVENT::CHOICE_CONFIRMED: return answer_act();
    case ENEMY_EVENT::TURN_PREPARATION_START: return choose_turn();
    default: return;
  }
}

void battle_enemy::set_up_test_enemy() {
  Game& game = game_of(*this);
  stop_sounds_but_battle_music(game);
  game.global.kr = false;
  // Cleared together with the switch above, so no karma is carried into the test battle.
  Player_SetKR(game, 0);
  _hp = _hpmax = 1;
  game.global.shield = true;
  game.global.shield_useable = true;
  Battle_SetEnemyAtk(game, 1);
  Battle_SetPlayerTempInv(game, 60);
  // The count comes from the same table as the loop below, so a new row is shown without changes
  // here.
  Battle_SetEnemyActionNumber(game, _enemy_slot, static_cast<int>(std::size(kActions)));
  Battle_SetEnemyName(game, _enemy_slot, pick(game, kName));
  for (std::size_t a = 0; a < std::size(kActions); ++a) {
    Battle_SetEnemyActionName(game, _enemy_slot, static_cast<double>(a), pick(game, kActions[a][0]));
    Battle_SetEnemyActionInfo(game, _enemy_slot, static_cast<double>(a), pick(game, kActions[a][1]));
  }
  make_edge_strips(game);
}

// While FIGHT's attack plays the enemy steps aside to a random side and comes back.
void battle_enemy::dodge() {
  Game& game = game_of(*this);
  // The event comes for other menu pages too, and on those the enemy must stay in place.
  if (Battle_GetMenu(game) != kFightAnimationPage) return;
  // The draw gives 0 or 1, so the enemy ends up at x 420 or 220 with equal chance.
  const double change = game.random().integer(1) == 0 ? kDodgeReach : -kDodgeReach;
  Anim_Create(game, id(), "x", ANIM_TWEEN::SINE, ANIM_EASE::OUT, kDodgeFrom, change, kDodgeFrames);
  // Begins where the first tween stops and takes the same distance back. The delay of 40 frames is
  // longer than the first tween's 15, so the two do not move x at the same time; the enemy is home
  // after 55 frames.
  Anim_Create(game, id(), "x", ANIM_TWEEN::SINE, ANIM_EASE::OUT, kDodgeFrom + change, -change, kDodgeFrames,
              kDodgeReturnDelay);
}

void battle_enemy::answer_act() {
  Game& game = game_of(*this);
  // A confirmed choice from another button reaches this event as well and gets no answer here.
  if (Battle_GetMenuChoiceButton(game) != kActButton) return;
  switch (Battle_GetMenuChoiceAction(game)) {
    case 0:
      Dialog_Add(game, pick(game, kCheck));
      return;
    case 1:
      // The karma is added to HP before it is cleared; the other way round it would add 0. With 12
      // HP and 5 karma, HP is set to 17.
      Player_SetHp(game, Player_GetHp(game) + Player_GetKR(game));
      Player_SetKR(game, 0);
      Dialog_Add(game, pick(game, kPrayer));
      return;
    case 2:
      // The amount is far beyond ordinary HP, so it stands for a full heal. Unlike the other two
      // actions this one adds no dialog page.
      Player_Heal(game, 9999999999);
      play_sound(game, "snd_item_heal");
      return;
    default:
      return;
  }
}

// After FIGHT the showcase turn of the turn number attacks; after anything else the test enemy
// lets the player choose again at once.
void battle_enemy::choose_turn() {
  Game& game = game_of(*this);
  // Button 0 is FIGHT; leaving here keeps the turn below from being started after other choices.
  if (Battle_GetMenuChoiceButton(game) != 0) return back_to_menu_without_turn(game);
  start_turn_by_name(game, "battle_turn_test");
}

rt::FieldRef battle_enemy::member_field(std::string_view name) {
  // Names not listed here are passed to the base, which is how inherited fields stay reachable.
  rt::FieldRef own = rt::find_member(name, {{"_enemy_slot", &_enemy_slot}, {"_hp", &_hp}, {"_hpmax", &_hpmax}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
