/*
 * Shows one enemy's HP as a two-colour bar on the target pages. It never reads the enemy's HP
 * itself but draws from its own fields, which other code must fill in, by name if need be. The row
 * is looked up at each draw, so the bar moves up when an enemy above it is gone.
 */
#include "battle/menu/menu_hp_bar.h"

#include <algorithm>

#include "battle/board_link.h"
#include "battle/dialog_ops.h"
#include "battle/menu/menu_geometry.h"
#include "battle/menu_ops.h"
#include "core/game.h"
#include "core/view/filled_rectangle.h"

namespace hw {

namespace {

constexpr double kBarDepth = -700;
constexpr double kBarX = 450;
constexpr double kBarHeight = 17;
constexpr int kRed = 255, kGreen = 65280;

}  // namespace

void battle_menu_fight_hp_bar::on_create() { depth = kBarDepth; }

void battle_menu_fight_hp_bar::on_step() {
  const int page = Battle_GetMenu(game_of(*this));
  if (page != MENU_PAGE::FIGHT_TARGET && page != MENU_PAGE::ACT_TARGET) game_of(*this).destroy(*this);
}

double battle_menu_fight_hp_bar::fill_width() const {
  if (hp_max <= 0) return 0;
  // With width 100 and a maximum of 80, 20 HP gives 25 px; negative HP gives 0.
  return std::clamp(width / hp_max * hp, 0.0, width);
}

void battle_menu_fight_hp_bar::on_draw() {
  Game& game = game_of(*this);
  const int row = Battle_ConvertEnemySlotToMenuChoiceEnemy(game, enemy_slot);
  // A row of -1 means the slot is empty.
  if (board_text_typer(game, 0) == rt::kNoone || row < 0) return;
  const BoardFrame board = board_frame(game);
  const double top = board.y - board.up + 25 + kRowHeight * row;
  rt::Renderer& r = runtime().renderer();
  // The right and bottom edges are included, hence the -1: 100 px from 450 end at 549.
  fill_rectangle(r, kBarX, top, kBarX + width - 1, top + kBarHeight - 1, kRed, 1);
  // A width of 0 would put the right edge at 449, left of the start.
  if (const double green = fill_width(); green > 0)
    fill_rectangle(r, kBarX, top, kBarX + green - 1, top + kBarHeight - 1, kGreen, 1);
}

rt::FieldRef battle_menu_fight_hp_bar::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(
      name, {{"enemy_slot", &enemy_slot}, {"width", &width}, {"hp_max", &hp_max}, {"hp", &hp}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
