/*
 * Sets up a gunman enemy on the shared fight enemy class, which reads its fixed traits from
 * kShape. Placing it resets the pose and swaps items in the player's bag; after that the base step
 * runs, with a debug shot added on top. Part positions and drawing go to the shared gunman
 * helpers, which are handed the bob phase and the glasses flag kept here.
 */
#include "fights/tollan/enemy.h"

#include "bullets/gun_flash.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "fights/common/gunman_figure.h"
#include "fights/common/medal.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

constexpr FightEnemyShape kShape{.fight_id = FIGHT_ID::TOLLAN,
                                 .turn_prefix = "battle_tollan_turn",
                                 .caption = {"HarrowickEngine - Tollan Fight", "HarrowickEngine - Tollan战"},
                                 .bob_period = 5,
                                 .dodges = true,
                                 .dodge_pose = true,
                                 .misses = true,
                                 .face_reset_for_turn = true};

// The position in this list is the action number answer_act receives, so Check must stay first.
constexpr EnemyAct kActs[] = {{{"Check", "检查"}, {"Check Enemy Data", "查看敌人数据"}}};
constexpr Bilingual kCheck{"* Lambrook - ATK 1 DEF 1{sleep 15}&* Never relax your vigilance.",
                           "* Lambrook - 攻击 1 防御 1{sleep 15}&* 永远不要放松警惕。"};
constexpr double kLevel = 20;
constexpr int kBagSlots = 8;

// Every bag slot holding the Tollan item holds the Quen item instead.
void swap_tollan_items(Game& game) {
  const rt::Value tollan = static_cast<double>(game.classes().find("item_tollan"));
  const rt::Value quen = static_cast<double>(game.classes().find("item_quen"));
  // Slots 0 to 7 are all visited, so duplicates are replaced too: with the Tollan item in slots 2
  // and 5, both change and the other six keep theirs.
  for (int slot = 0; slot < kBagSlots; ++slot)
    if (Item_Get(game, slot) == tollan) Item_Set(game, slot, quen);
}

}  // namespace

const FightEnemyShape& battle_enemy_tollan::shape() const { return kShape; }

void battle_enemy_tollan::on_placed() {
  place({.name = {"Tollan", "Tollan"}, .acts = kActs, .level = kLevel});
  glass = true;
  // Set after place(), so these values stand whatever place() wrote to the same fields.
  _face = _body = _legs = 0;
  animsin = 0;
  sinn = 2;
  swap_tollan_items(game_of(*this));
}

void battle_enemy_tollan::answer_act(int action) {
  Game& game = game_of(*this);
  if (action == 0) Dialog_Add(game, in_language(game, kCheck));
}

// In debug mode a left click fires a crosshair shot at the pointer, the figure aiming with it.
void battle_enemy_tollan::on_step() {
  // The base step comes before the debug test, so the early return below skips the shot alone.
  fight_enemy::on_step();
  Game& game = game_of(*this);
  if (!game.global.debug || !game.input().mouse_pressed(rt::MouseButton::Left)) return;
  const auto [mx, my] = game.input().mouse_room();
  Battle_GunShoot_Tollan(game, mx, my);
}

void battle_enemy_tollan::place_parts() { place_gunman_parts(*this, animsin); }

void battle_enemy_tollan::on_draw() { draw_gunman(runtime(), *this, glass); }

rt::FieldRef battle_enemy_tollan::member_field(std::string_view name) {
  // An empty result means the name is not held here, and the base class is asked next.
  rt::FieldRef own = rt::find_member(name, {{"glass", &glass}});
  return std::holds_alternative<std::monostate>(own) ? fight_enemy::member_field(name) : own;
}

void register_tollan(Game& game) {
  // The class is registered first because the gunman figure is attached by the id this returns.
  const rt::ClassId tollan = game.classes().add<battle_enemy_tollan, battle_enemy>("battle_enemy_tollan");
  Gun_AddGunmanFigure(game, tollan);
}

}  // namespace hw
