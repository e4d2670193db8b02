/*
 * Defines the Draxel enemy on top of fight_enemy, adding two background strips that cycle through
 * the hues. The constant shape steers the shared event handling, while on_placed fills the slot
 * and creates the strips. Each step then raises bgc and gives both strips the tint computed from
 * it. The strips are kept as ids and looked up every step, so their removal elsewhere is noticed.
 */
#include "fights/draxel/enemy.h"

#include <cmath>

#include "battle/battle_bg.h"
#include "battle/player_temps.h"
#include "battle/soul_calls.h"
#include "core/game.h"
#include "fights/common/medal.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

// Fields left out keep their defaults: bob_period 0 means placement never arms the bob, and
// without turn_for_every_choice only FIGHT leads to a turn.
constexpr FightEnemyShape kShape{.fight_id = FIGHT_ID::DRAXEL,
                                 .turn_prefix = "battle_draxel_turn",
                                 .caption = {"HarrowickEngine - Draxel! Brom Fight", "HarrowickEngine - Draxel! Brom 战"},
                                 .dodges = true,
                                 .dodge_pose = true,
                                 .misses = true,
                                 .face_reset_for_turn = true};

constexpr EnemyAct kActs[] = {{{"Check", "检查"}, {"Check Enemy Data", "查看敌人数据"}}};
constexpr Bilingual kCheck{"* Draxel! Brom - ATK 5 DEF 10", "* Draxel! Brom - 攻击 5 防御 10"};
constexpr double kStripScale = 1.5, kBottomStripY = 480;
constexpr int kPulseTimer = 2, kPulseDelay = 3;
constexpr double kHueSteps = 255;

rt::InstanceId make_strip(Game& game, double y, double yscale) {
  auto* strip = game.create<battle_bg>(0, y);
  strip->depth = kBattleBgDepth;
  // A negative scale flips the strip vertically, which makes the bottom one a mirror image of the
  // top one.
  strip->image_yscale = yscale;
  strip->timer[kPulseTimer] = kPulseDelay;
  return strip->id();
}

}  // namespace

// Colours keep red in the low byte.
int draxel_strip_tint(double counter) {
  // The counter wraps every 255 steps, and the hue runs from 0 up to 6, one unit per colour
  // sector. Counter 51 gives 1.2: sector 1 with rise 0.2, so red is 204, green 255 and blue 0.
  const double hue = std::fmod(counter, kHueSteps) / kHueSteps * 6;
  const int sector = static_cast<int>(hue);
  const double rise = hue - sector;
  const auto level = [](double f) { return static_cast<int>(std::lround(f * 255)); };
  int r = 0, g = 0, b = 0;
  switch (sector) {
    case 0: r = 255, g = level(rise); break;
    case 1: r = level(1 - rise), g = 255; break;
    case 2: g = 255, b = level(rise); break;
    case 3: g = level(1 - rise), b = 255; break;
    case 4: r = level(rise), b = 255; break;
    default: r = 255, b = level(1 - rise); break;
  }
  return r | (g << 8) | (b << 16);
}

const FightEnemyShape& battle_enemy_draxel::shape() const { return kShape; }

void battle_enemy_draxel::on_placed() {
  Game& game = game_of(*this);
  // The shared placement comes first, and the values particular to this fight follow it.
  place({.name = {"Draxel! Brom", "Draxel! Brom"}, .acts = kActs, .level = 1});
  Battle_SetPlayerTempInv(game, 30);
  Battle_SetEnemyAtk(game, 5);
  bgu = make_strip(game, 0, kStripScale);
  bgd = make_strip(game, kBottomStripY, -kStripScale);
  bgc = 0;
}

void battle_enemy_draxel::answer_act(int action) {
  Game& game = game_of(*this);
  if (action == 0) Dialog_Add(game, in_language(game, kCheck));
}

void battle_enemy_draxel::on_step() {
  fight_enemy::on_step();
  Game& game = game_of(*this);
  rt::Instance* top = game.find(bgu);
  rt::Instance* bottom = game.find(bgd);
  // If either strip is gone, the other keeps its last tint and bgc stops counting.
  if (!top || !bottom) return;
  bgc += 1;
  top->image_blend = bottom->image_blend = draxel_strip_tint(bgc);
}

rt::FieldRef battle_enemy_draxel::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"bgu", &bgu}, {"bgd", &bgd}, {"bgc", &bgc}});
  // Names unknown here go on to fight_enemy, which tries its own fields and then those of
  // battle_enemy.
  return std::holds_alternative<std::monostate>(own) ? fight_enemy::member_field(name) : own;
}

void register_draxel(Game& game) { game.classes().add<battle_enemy_draxel, battle_enemy>("battle_enemy_draxel"); }

}  // namespace hw
