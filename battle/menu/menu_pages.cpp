// Entering a menu page: what each page shows in the board text boxes and the objects it makes.
#include <array>

#include "battle/battle.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_slots.h"
#include "battle/menu/menu_fight.h"
#include "battle/menu/menu_hp_bar.h"
#include "battle/menu/menu_lists.h"
#include "battle/menu/menu_scrollbar.h"
#include "battle/menu_ops.h"
#include "core/game.h"
#include "core/util/language.h"

namespace hw {

namespace {

constexpr double kFightYScale = 0.97;

void show_flavour_text(Game& game) { Battle_SetDialog(game, Battle_GetMenuDialog(game)); }

// One row per live enemy in slot order, yellow for a spareable one, each with its HP bar.
void show_targets(Game& game) {
  battle& b = *battle_of(game);
  // The choice outlives its page while enemies may leave, so a row past the end goes back to the
  // first: row 2 with two enemies left becomes 0.
  if (b.menu.choice_enemy >= Battle_GetEnemyNumber(game)) b.menu.choice_enemy = 0;
  std::string text;
  for (int slot = 0; slot < kEnemySlotCount; ++slot) {
    rt::Instance* enemy = game.find(Battle_GetEnemy(game, slot));
    if (!enemy) continue;
    auto* bar = game.create<battle_menu_fight_hp_bar>();
    bar->enemy_slot = slot;
    bar->hp = enemy->get_number("_hp", 0);
    bar->hp_max = enemy->get_number("_hpmax", 0);
    if (Battle_IsEnemySpareable(game, slot)) text += "{color `yellow`}";
    text += Battle_GetEnemyName(game, slot) + "{color `white`}&";
  }
  Battle_SetDialog(game, text, true);
}

void make_attack(Game& game) {
  battle& b = *battle_of(game);
  // Zeroed before the attack object exists, so no countdown from the previous attack carries into
  // this one.
  b.menu.fight_anim_time = b.menu.fight_damage_time = 0;
  const rt::ClassId cls = fight_attack_class(game);
  rt::Instance* attack = game.create(cls, 0, 0);
  const double xscale = attack->get_number("base_xscale", 1), yscale = attack->get_number("base_yscale", 1);
  // The scale is read from the object just made but applied to the objects of its class; a
  // base_yscale of 2 gives 1.94.
  game.for_each(cls, [&](rt::Instance& each) {
    each.image_xscale = xscale;
    each.image_yscale = kFightYScale * yscale;
  });
}

void show_actions(Game& game) {
  Battle_SetMenuChoiceAction(game, 0, false);
  game.create<battle_menu_action_scrollbar>();
}

void make_item_scrollbar(Game& game) {
  // The bar serves both item pages and survives the change between them, so a second one must not
  // be made.
  if (game.count<battle_menu_item_scrollbar>() == 0) game.create<battle_menu_item_scrollbar>();
}

void show_items(Game& game) {
  Battle_SetMenuChoiceItem(game, 0, false);
  make_item_scrollbar(game);
}

void show_operations(Game& game) {
  // Battle_SetMenu has just cleared both boxes; setting the unchanged position draws the bag list
  // again in box 0, while the operations go into box 1.
  Battle_SetMenuChoiceItem(game, Battle_GetMenuChoiceItem(game), false);
  Battle_SetMenuChoiceItemSecondary(game, 0, false);
  make_item_scrollbar(game);
}

bool any_spareable(Game& game) {
  for (int slot = 0; slot < kEnemySlotCount; ++slot)
    if (Battle_IsEnemySpareable(game, slot)) return true;
  return false;
}

std::string spare_and_flee(Game& game) {
  battle& b = *battle_of(game);
  const bool flee = Battle_IsMenuMercyFleeEnabled(game);
  // If the cursor was left on entry 1 and Flee is no longer offered, it returns to Spare.
  if (b.menu.choice_mercy > (flee ? 1 : 0)) b.menu.choice_mercy = 0;
  std::string text = any_spareable(game) ? "{color `yellow`}" : "";
  text += pick_text(game, "* Spare", "* {font 0}饶恕");
  if (flee) text += "&{color `white`}" + pick_text(game, "* Flee", "* 逃跑");
  return text;
}

std::string own_entries(battle& b) {
  // A number of 2 leaves entries 0 and 1, so a stored 2 becomes 0. The number must stay within
  // kMercyOverrideCount, as the loop indexes the name array directly.
  if (b.menu.choice_mercy >= b.menu.mercy_override_number) b.menu.choice_mercy = 0;
  std::string text;
  for (int entry = 0; entry < b.menu.mercy_override_number; ++entry)
    text += b.menu.mercy_override_name[static_cast<std::size_t>(entry)] + "&";
  return text;
}

void show_mercy(Game& game) {
  battle& b = *battle_of(game);
  Battle_SetDialog(game, b.menu.mercy_override ? own_entries(b) : spare_and_flee(game), true);
}

struct PageEntry {
  int page;
  void (*enter)(Game&);
};
// Pages without a row here, such as NONE, FIGHT_ANIM and FIGHT_DAMAGE, just leave both boxes
// empty.
constexpr PageEntry kEntries[] = {
    {MENU_PAGE::BUTTONS, show_flavour_text},   {MENU_PAGE::FIGHT_TARGET, show_targets},
    {MENU_PAGE::FIGHT_AIM, make_attack},       {MENU_PAGE::ACT_TARGET, show_targets},
    {MENU_PAGE::ACT_LIST, show_actions},       {MENU_PAGE::ITEM_LIST, show_items},
    {MENU_PAGE::ITEM_OPERATION, show_operations}, {MENU_PAGE::MERCY, show_mercy},
};

}  // namespace

// The attack object hears of pages 3 and 4 after the enemies, so on page 4 their damage numbers
// already exist.
bool Battle_SetMenu(Game& game, int page, bool notify) {
  battle* b = battle_of(game);
  if (!b) return false;
  // Stored before the page is built and the events go out, so code that asks for the page by then
  // gets the new one.
  b->menu.page = page;
  Battle_SetDialog(game);
  Battle_SetDialog(game, "", false, true);
  for (const PageEntry& entry : kEntries)
    if (entry.page == page) entry.enter(game);
  if (notify) Battle_CallEnemyEvent(game, 3);
  // Both fight events go out even when notify is false; that argument silences the enemy event
  // alone.
  if (page == MENU_PAGE::FIGHT_ANIM) call_fight_event(game, 0);
  if (page == MENU_PAGE::FIGHT_DAMAGE) call_fight_event(game, 1);
  return true;
}

}  // namespace hw
