/*
 * Sets up Nimbra, draws her and handles her timers, while the answers to the menu live in the
 * other half of the class. Placement picks the ACTs, karma and items from the difficulty or fixed
 * tables; after that fight_enemy does the stepping, and this class adds the clearing away of empty
 * board covers. Her figure is four sprites that share one sway counter, `animsin`. Timer 3 brings
 * Ridicule's effect and timer 5 leaves for the credits; any other timer goes to the base class.
 */
#include "fights/nimbra/nimbra_enemy.h"

#include <array>
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board/board_cover.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/util/by_name.h"
#include "fights/common/medal.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

constexpr double kEasyMode = 1;
constexpr double kLevel = 19;

constexpr FightEnemyShape kShape{.fight_id = FIGHT_ID::NIMBRA,
                                 .turn_prefix = "battle_nimbra_turn",
                                 .caption = {"Emberlay", "Emberlay"},
                                 .bob_period = 8,
                                 .bob_from_placement = false,
                                 .menu_at_turn0 = false,
                                 .dodges = true,
                                 .misses = true,
                                 .face_reset_for_turn = true};

constexpr EnemyAct kActs[] = {
    {{"Check", "检查"}, {"Check enemy data", "查看敌人数据"}},
    {{"Ridicule", "嘲笑"}, {"Laugh at enemy", "嘲笑敌人"}},
    {{"Heal", "治疗"}, {"{color `lime`}+Full HP", "{color `lime`}+满HP"}},
};

// Stored by class name and turned into class ids at placement; the position in the list is the bag
// slot.
constexpr std::array<const char*, kBagSize> kItemSet{
    "item_nimbra_cinderveld_fruit", "item_nimbra_corn", "item_nimbra_pepper", "item_nimbra_cyber_milktea",
    "item_nimbra_jn",               "item_nimbra_vorn", "item_nimbra_pym",    "item_tollan"};

// The figure, back to front: the hair behind her, legs, body, face.
constexpr double kHairScale = 2.0 / 11, kPartScale = 1.0 / 9;

}  // namespace

const FightEnemyShape& battle_enemy_nimbra::shape() const { return kShape; }

// Difficulty is read once here, so a later change of global.mode alters neither the ACT list nor
// karma. The closing loop writes the bag slots from 0 up, replacing what they held.
void battle_enemy_nimbra::on_placed() {
  Game& game = game_of(*this);
  const bool easy = game.global.mode == kEasyMode;
  place({.name = {"Nimbra", "Nimbra"},
         .acts = std::span(kActs, easy ? 3 : 2),
         .level = kLevel,
         .karma = game.global.mode == 2});
  _face = _body = _legs = 0;
  animsin = 0;
  sinn = 2;
  bgm = -4;
  place_parts();
  for (std::size_t slot = 0; slot < kItemSet.size(); ++slot)
    Item_Set(game, static_cast<double>(slot), static_cast<double>(game.classes().find(kItemSet[slot])));
}

void battle_enemy_nimbra::on_step() {
  fight_enemy::on_step();
  sweep_empty_covers();
}

// Head and body sway in phase but by different amounts, 1 / 1.5 = 0.67 px against 1.5 px, while
// the legs stand still. on_draw() writes the x offsets +5 and -2 out again, so change them in both
// places.
void battle_enemy_nimbra::place_parts() {
  headx = x + 5;
  heady = y - 102 + std::sin(animsin / 4) / 1.5;
  bodyx = x - 2;
  bodyy = y - 30 + std::sin(animsin / 4) * 1.5;
  legx = x;
  legy = y + 50;
}

// Turns shrink their covers to nothing at their end and leave the removal to this sweep.
void battle_enemy_nimbra::sweep_empty_covers() {
  Game& game = game_of(*this);
  // Nothing is removed while a turn runs, so a cover that is at zero on all four sides in mid-turn
  // survives until the state changes.
  if (Battle_GetState(game) == BATTLE_STATE::TURN) return;
  for_each_by_name(game, "battle_board_cover", [&](rt::Instance& inst) {
    auto& cover = static_cast<battle_board_cover&>(inst);
    if (cover.up == 0 && cover.down == 0 && cover.left == 0 && cover.right == 0) game.destroy(cover);
  });
}

void battle_enemy_nimbra::on_draw() {
  rt::Renderer& r = runtime().renderer();
  const rt::SpriteRegistry& sprites = runtime().sprites();
  // Draw order is depth: the hair must come first to lie behind the rest. It hangs from `heady`,
  // so it sways with the head.
  r.draw_sprite_ext(sprites.find("spr_nimbra_muahuabian"), 0, x + 3, heady + 30, kHairScale, kHairScale, 0,
                    rt::c_white, 1);
  r.draw_sprite_ext(sprites.find("spr_nimbra_legs"), _legs, x, legy, kPartScale, kPartScale, 0, rt::c_white, 1);
  r.draw_sprite_ext(sprites.find("spr_nimbra_body"), _body, x - 2, bodyy, kPartScale, kPartScale, 0, rt::c_white, 1);
  r.draw_sprite_ext(sprites.find("spr_nimbra_face"), _face, x + 5, heady, kPartScale, kPartScale, 0, rt::c_white, 1);
}

void battle_enemy_nimbra::on_timer(int n) {
  switch (n) {
    case kRidiculeTimer: return ridicule_effect();
    case kCreditsTimer: {
      Game& game = game_of(*this);
      const rt::RoomId credits = game.room_find("room_nimbra_end");
      // A negative id means no such room; the problem is logged and the battle stays where it is.
      if (credits < 0) return rt::files::log_problem("the Nimbra fight has no credits room room_nimbra_end");
      return game.room_goto(credits);
    }
    default: return fight_enemy::on_timer(n);
  }
}

// Both answers turn false exactly at 16, the turn on which on_user() waits for the damage page.
bool battle_enemy_nimbra::dodges_now() const { return Battle_GetTurnNumber(game_of(*this)) != kNimbraFinalTurn; }
bool battle_enemy_nimbra::misses_now() const { return Battle_GetTurnNumber(game_of(*this)) != kNimbraFinalTurn; }

// Only `bg` is looked up here; an empty result passes the name on to the base class, so its fields
// stay reachable.
rt::FieldRef battle_enemy_nimbra::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"bg", &bg}});
  return std::holds_alternative<std::monostate>(own) ? fight_enemy::member_field(name) : own;
}

}  // namespace hw
