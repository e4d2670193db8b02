/*
 * Drives the battle menu's buttons: on every step a button works out its frame and picture from
 * the battle state, the menu page and the chosen slot, and the chosen one pins the soul on page 0.
 * The four children differ only in the constant look they hand to the base, which does all the
 * work. Creation copies the slot out of the look, and that slot is how the step code knows the
 * chosen button and how button_of_slot finds one.
 */
#include "battle/menu/battle_button.h"

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/util/language.h"

namespace hw {

namespace {

constexpr double kButtonDepth = -300;
constexpr double kSoulBeside = 38.5;
constexpr int kSmallButtonsFight = 3;
constexpr double kSmallScale = 0.35;

constexpr ButtonLook kFight{MENU_BUTTON::FIGHT, "spr_button_fight", "spr_button_fight_yq", nullptr};
constexpr ButtonLook kAct{MENU_BUTTON::ACT, "spr_button_act", "spr_button_act_yq", nullptr};
constexpr ButtonLook kItem{MENU_BUTTON::ITEM, "spr_button_item", "spr_button_item_yq", "spr_button_item_empty"};
constexpr ButtonLook kMercy{MENU_BUTTON::MERCY, "spr_button_mercy", "spr_button_mercy_yq", nullptr};

int language_frame(const Game& game) { return IsChs(game) ? 2 : 0; }

// On these pages the choice still names FIGHT's slot and the state may still be MENU, so the page
// has to be tested to keep the button dark.
bool is_aim_page(int page) {
  return page == MENU_PAGE::FIGHT_AIM || page == MENU_PAGE::FIGHT_ANIM || page == MENU_PAGE::FIGHT_DAMAGE;
}

}  // namespace

battle_button_fight::battle_button_fight() : battle_button(kFight) {}
battle_button_act::battle_button_act() : battle_button(kAct) {}
battle_button_item::battle_button_item() : battle_button(kItem) {}
battle_button_mercy::battle_button_mercy() : battle_button(kMercy) {}

void battle_button::on_create() {
  depth = kButtonDepth;
  image_speed = 0;
  // A plain battle_button has no look: its slot stays -1 and it takes no sprite here.
  if (!look_) return;
  _button_slot = look_->slot;
  sprite_index = runtime().sprites().find(look_->sprite);
  image_index = language_frame(game_of(*this));
}

void battle_button::on_step() {
  Game& game = game_of(*this);
  const int page = Battle_GetMenu(game);
  const bool lit = Battle_GetState(game) == BATTLE_STATE::MENU && !is_aim_page(page) &&
                   _button_slot == Battle_GetMenuChoiceButton(game);
  // Chinese and lit gives 2 + 1 = 3, the last of the four frames; English unlit gives 0.
  image_index = language_frame(game) + (lit ? 1 : 0);
  // Repeated on each step, so the soul follows a button that moves.
  if (lit && page == MENU_PAGE::BUTTONS)
    if (rt::Instance* soul = soul_of(game)) {
      soul->x = x - kSoulBeside;
      soul->y = y;
    }
  if (game.global.battle == kSmallButtonsFight) image_xscale = image_yscale = kSmallScale;
  if (look_) choose_picture();
}

// Fight 3 has pictures of its own; elsewhere the ITEM button shows the empty bag.
void battle_button::choose_picture() {
  Game& game = game_of(*this);
  const char* name = look_->sprite;
  // Fight 3 is tested first, so an empty bag changes nothing there.
  if (game.global.battle == kSmallButtonsFight)
    name = look_->sprite_yq;
  else if (look_->sprite_empty && Item_GetNumber(game) == 0)
    name = look_->sprite_empty;
  // A name that finds no sprite leaves the button with the picture it already has.
  if (const rt::SpriteId sprite = runtime().sprites().find(name); sprite >= 0) sprite_index = sprite;
}

rt::FieldRef battle_button::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_button_slot", &_button_slot}});
  // An empty result means the name is none of the button's own, so the base class gets to look it
  // up.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

// Both casts rely on the search being limited to battle_button and its children. If two buttons
// share a slot, the first one found is returned.
battle_button* button_of_slot(Game& game, int slot) {
  return static_cast<battle_button*>(game.find_first(game.classes().id_of<battle_button>(), [slot](rt::Instance& b) {
    return static_cast<battle_button&>(b)._button_slot == slot;
  }));
}

void register_buttons(Game& game) {
  auto& classes = game.classes();
  // button_of_slot searches by the base's id and counts on the parentage given here to reach the
  // four children.
  classes.add<battle_button, rt::Instance>("battle_button");
  classes.add<battle_button_fight, battle_button>("battle_button_fight");
  classes.add<battle_button_act, battle_button>("battle_button_act");
  classes.add<battle_button_item, battle_button>("battle_button_item");
  classes.add<battle_button_mercy, battle_button>("battle_button_mercy");
}

}  // namespace hw
