#include "overworld/items/item_hooks.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/util/by_name.h"
#include "overworld/items/table_item.h"

namespace hw {

namespace {

constexpr double kFullHeal = 9999999999;
constexpr double kDorritHealBelow = 10;  // at this HP or less the use ends in a full heal
constexpr long long kDorritLuckyDraw = 5;

constexpr Words kDorritLucky{
    "* You ate Dorrit.{sleep 20}&* You lost 1 HP.{pause}{clear}&* He is believe in you,&  your KR disappeared!",
    "* 你吃了Dorrit。{sleep 20}&* 你失去了1点HP。{pause}{clear}&* 他相信着你, 你的KR消失了!"};
constexpr Words kDorritFullHeal{"* You ate Dorrit.{sleep 20}&* Your HP was maxed out.",
                                "* 你吃了Dorrit。{sleep 20}&* 你的HP已满。"};

// The battle keeps its bonus invincibility frames in its field `_player_temp_inv`.
void add_battle_invincibility(Game& game, double frames) {
  if (rt::Instance* battle = first_by_name(game, "battle"))
    battle->set_field("_player_temp_inv", battle->get_number("_player_temp_inv", 0) + frames);
}

}  // namespace

void clear_karma_then_heal(Game& game, const ItemRow& row) {
  Player_SetKR(game, 0);
  Player_Heal(game, row.heal);
}

void raise_hp_max(Game& game, const ItemRow&) { Player_SetHpMax(game, Player_GetHpMax(game) + 30); }

// The page is picked from where the use will end, so a use that ends in the full heal says so.
void use_dorrit(Game& game, const ItemRow& row) {
  const long long draw = game.random().integer_range(1, 100);
  const double hp = Player_GetHp(game);
  const bool costs_hp = hp > kDorritHealBelow;
  const bool lucky = draw <= kDorritLuckyDraw && game.global.kr && costs_hp;
  const double hp_after = (costs_hp ? std::max(hp - 1, 0.0) : hp) + Player_GetKR(game);
  const bool heals_fully = hp_after <= kDorritHealBelow;

  show_item_page(game, lucky ? kDorritLucky : heals_fully ? kDorritFullHeal : row.use);
  if (costs_hp) Player_Hurt(game, 1);
  Player_SetHp(game, Player_GetHp(game) + Player_GetKR(game));
  Player_SetKR(game, 0);
  if (heals_fully) Player_Heal(game, kFullHeal);
  if (lucky) game.global.kr = false;  // the running battle uses no karma any more
}

// In a battle without karma the use buys a few frames of invincibility. Outside a battle it never
// takes the last HP: a living player at 0 HP would lose the next battle on its first frame.
void use_zeblin(Game& game, const ItemRow& row) {
  const long long frames = game.random().integer_range(1, 3);
  const bool in_battle = Player_IsInBattle(game);
  const bool buys_frames = in_battle && !game.global.kr;
  if (buys_frames) {
    const std::string count = std::to_string(frames);
    const std::string en = "* You ate Zeblin.{sleep 20}&* You lost 1 HP.{pause}{clear}* You have " + count +
                           " frame more&  invincible time now!";
    const std::string zh = "* 你吃了Zeblin。{sleep 20}&* 你失去了1点HP。{pause}{clear}* 你现在多了" + count + "帧的无敌时间!";
    show_item_page(game, {en, zh});
  } else {
    show_item_page(game, row.use);
  }
  const double hp = Player_GetHp(game);
  if (in_battle) Player_Hurt(game, 1);
  else Player_SetHp(game, std::max(hp - 1, std::min(hp, 1.0)));
  if (buys_frames) add_battle_invincibility(game, static_cast<double>(frames));
}

}  // namespace hw
