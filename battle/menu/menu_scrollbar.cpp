/*
 * Draws the bar beside a list and keeps the chosen entry's help text on screen. The action bar
 * inherits the drawing and step logic and replaces three hooks: shown for the numbers, serves for
 * the pages and help_text for the text. A bar is told nothing: it reads the page and the choice
 * afresh from the menu, and removes itself once serves rejects the page. The help text is a
 * separate typer object, tracked by its id.
 */
#include "battle/menu/menu_scrollbar.h"

#include <cmath>

#include "battle/board_link.h"
#include "battle/enemy_slot_fields.h"
#include "battle/menu/menu_lists.h"
#include "battle/menu_ops.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr double kScrollbarDepth = -700;
constexpr double kFromBoardRight = 16;
constexpr double kEntryStep = 11;
constexpr double kArrowDrift = 5;
constexpr int kDriftFrames = 25, kArrowPeriod = 40;
constexpr double kHelpLeft = 250, kHelpUp = 18;
constexpr double kCounterLeft = 15, kCounterUp = 55;
// Without instant the text would start typing anew at every step, since on_step replaces the typer
// each time.
constexpr const char* kHelpPrefix = "{instant true}{color `gray`}{scale 2}{font 1}";

}  // namespace

void battle_menu_item_scrollbar::on_create() {
  depth = kScrollbarDepth;
  const BoardFrame board = board_frame(game_of(*this));
  x = board.x + board.right - kFromBoardRight;
  y = board.y;
  timer[0] = 1;
}

// The arrows drift outward for 25 frames, rest for 15 and jump back.
void battle_menu_item_scrollbar::on_timer(int n) {
  if (n != 0) return;
  Anim_Create(game_of(*this), id(), "_arrow", ANIM_TWEEN::SINE, ANIM_EASE::OUT, 0, kArrowDrift, kDriftFrames);
  timer[0] = kArrowPeriod;
}

void battle_menu_item_scrollbar::on_step() {
  Game& game = game_of(*this);
  // The old typer goes before any of the returns below, so no help text is left on leaving the
  // page or on the operation page, where help_text is empty.
  if (rt::Instance* old = game.find(static_cast<rt::InstanceId>(a))) game.destroy(*old);
  a = rt::kNoone;
  const int page = Battle_GetMenu(game);
  if (!serves(page)) return game.destroy(*this);
  const std::string help = help_text(page);
  if (help.empty()) return;
  auto* typer = game.create<text_typer>(x - kHelpLeft, y - kHelpUp);
  typer->depth = depth;
  typer->set_text(kHelpPrefix + help);
  a = typer->id();
}

void battle_menu_item_scrollbar::on_destroy() {
  Game& game = game_of(*this);
  if (rt::Instance* typer = game.find(static_cast<rt::InstanceId>(a))) game.destroy(*typer);
}

void battle_menu_item_scrollbar::on_draw() {
  const Shown s = shown();
  rt::Renderer& r = runtime().renderer();
  const rt::SpriteId dot = runtime().sprites().find("spr_battle_menu_item_scrollbar_dot");
  const rt::SpriteId arrow = runtime().sprites().find("spr_battle_menu_item_scrollbar_arrow");
  // With 8 items half is 4: the dots run from y - 40 to y + 37 and the arrows rest at y - 51 and y
  // + 48.
  const double half = std::floor(s.count / 2.0);
  for (int i = 0; i < s.count; ++i)
    r.draw_sprite(dot, i == s.chosen ? 1 : 0, x, y - s.dot_spacing * half + kEntryStep * i);
  const double top = y - 10 * half;
  // For an empty list the test against count - 1 would pass, as 0 is not -1, so this check keeps
  // the lower arrow away.
  if (s.count > 1) {
    if (s.chosen != 0) r.draw_sprite(arrow, 0, x, top - kEntryStep - _arrow);
    if (s.chosen != s.count - 1)
      r.draw_sprite_ext(arrow, 0, x, top + kEntryStep * s.count + _arrow, 1, -1, 0, rt::c_white, r.alpha());
  }
  const rt::FontId old_font = r.font();
  const int old_colour = r.colour();
  r.set_font(r.font_find("font_dialog"));
  r.set_colour(rt::c_white);
  r.set_halign(rt::HAlign::Right);
  r.set_valign(rt::VAlign::Top);
  r.draw_text_transformed(x - kCounterLeft, y - kCounterUp,
                          "(" + std::to_string(s.chosen + 1) + "/" + std::to_string(s.count) + ")", 2, 2, 0);
  r.set_halign(rt::HAlign::Left);
  r.set_font(old_font);
  r.set_colour(old_colour);
}

battle_menu_item_scrollbar::Shown battle_menu_item_scrollbar::shown() {
  Game& game = game_of(*this);
  return {.count = Item_GetNumber(game), .chosen = Battle_GetMenuChoiceItem(game), .dot_spacing = 10};
}

bool battle_menu_item_scrollbar::serves(int page) const {
  return page == MENU_PAGE::ITEM_LIST || page == MENU_PAGE::ITEM_OPERATION;
}

std::string battle_menu_item_scrollbar::help_text(int page) {
  if (page != MENU_PAGE::ITEM_LIST) return "";
  Game& game = game_of(*this);
  return Item_GetInfo(game, Item_Get(game, Battle_GetMenuChoiceItem(game)));
}

rt::FieldRef battle_menu_item_scrollbar::member_field(std::string_view name) {
  // Makes _arrow reachable by name, as the tween started in on_timer refers to it that way; names
  // not listed here go to the base class.
  rt::FieldRef own = rt::find_member(name, {{"_arrow", &_arrow}, {"a", &a}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

// A spacing equal to the entry step puts the dot at index half exactly on y; with the item bar's
// 10 and 8 entries it lies at y + 4.
battle_menu_item_scrollbar::Shown battle_menu_action_scrollbar::shown() {
  Game& game = game_of(*this);
  return {.count = Battle_GetEnemyActionNumber(game, Battle_GetMenuChoiceEnemyNum(game)),
          .chosen = Battle_GetMenuChoiceAction(game),
          .dot_spacing = kEntryStep};
}

bool battle_menu_action_scrollbar::serves(int page) const { return page == MENU_PAGE::ACT_LIST; }

// The page can be ignored, because on_step asks serves first and that accepts ACT_LIST alone.
std::string battle_menu_action_scrollbar::help_text(int) {
  Game& game = game_of(*this);
  return Battle_GetEnemyActionInfo(game, Battle_GetMenuChoiceEnemyNum(game), Battle_GetMenuChoiceAction(game));
}

}  // namespace hw
