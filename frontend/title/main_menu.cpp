/*
 * Builds the main menu, colours its items and carries out the chosen one. build_main looks for
 * save files and keeps the layout in _mode; highlighting, moving and confirming then all branch on
 * that layout. _choice is an index into the item table of the current layout, so the table order
 * and the item numbers have to match. Making the typers comes first and the highlight event last,
 * since it recolours typers that must exist by then.
 */
#include <array>
#include <string_view>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/save/ini_mirror.h"
#include "core/save/player_save.h"
#include "core/save/save_summary.h"
#include "core/util/language.h"
#include "frontend/title/menu.h"
#include "frontend/title/stored_room.h"
#include "frontend/title/menu_colours.h"
#include "runtime/files/files.h"
#include "text/markup_escape.h"
#include "text/text_typer.h"

namespace hw {

namespace {

constexpr std::string_view kKeyHelpEnglish =
    "{color_text `gray_light`}{font 1} --- Keys ---{space_y -1}&{space_y 2}[F1] - Restart&[F2] - Restart Room&"
    "[F4] - Fullscreen&[X/Shift] - Run(Overworld)&[X/Shift] - Slow(In Battle)&[Insert] - DEBUG MODE&"
    "Tap the back button(backspace) to&switch the mobile controller.";
constexpr std::string_view kKeyHelpChinese =
    "{font 1}{color_text `gray_light`} --- 按键 ---{space_y -1}&{space_y 2}[F1] - 重启&[F2] - 重启房间&"
    "[F4] - 全屏&[X/Shift] - 奔跑(主世界)&[X/Shift] - 减速(战斗中)&[Insert] - 调试模式&按下返回键(退格)来开关&"
    "移动端控制器";

// The items of each layout in the order of their numbers.
constexpr std::array<MenuText, 3> kFirstStartItems = {{
    {&menu::_inst_begin, 170, 315, "{font 0}Begin Game", "{font 0}开始游戏"},
    {&menu::_inst_settings, 170, 350, "{font 0}Settings", "{font 0}游戏设置"},
    {&menu::_inst_credits, 170, 385, "{font 0}Credits", "{font 0}鸣谢名单"},
}};

// Two columns, at x 170 and 390, with Save Options on a line of its own below. The index here is
// compared with the MAIN_ITEM numbers in highlight_main.
constexpr std::array<MenuText, 5> kSavesItems = {{
    {&menu::_inst_continue, 170, 210, "{font 1}Continue", "{font 0}继续"},
    {&menu::_inst_reset, 390, 210, "{font 1}Reset", "{font 0}重置"},
    {&menu::_inst_settings, 170, 250, "{font 1}Settings", "{font 0}设置"},
    {&menu::_inst_credits, 390, 250, "{font 1}Credits", "{font 0}鸣谢"},
    {&menu::_inst_save_options, 250, 290, "{font 1}Save Options", "存档选项"},
}};

constexpr std::string_view kHealthNotice =
    "《健康游戏忠告》\n"
    "抵制不良游戏, 拒绝盗版游戏。注意自我保护, 谨防受骗上当。\n"
    "适度游戏益脑, 沉迷游戏伤身。合理安排时间, 享受健康生活。";

// Player slots are 0 to 9.
constexpr int kPlayerSlots = 10;

std::string_view in_language(const Game& game, std::string_view english, std::string_view chinese) {
  return IsChs(game) ? chinese : english;
}

// One file in any slot is enough, whether or not it belongs to the current slot.
bool any_save_exists() {
  for (int slot = 0; slot < kPlayerSlots; ++slot)
    if (rt::files::file_exists(ini_GetPath(slot))) return true;
  return false;
}

bool is_player_slot(int slot) { return slot >= 0 && slot < kPlayerSlots; }

}  // namespace

// Reads the room from the static flags, so a save has to be loaded before the call, as
// confirm_main does.
void goto_stored_room(Game& game) {
  const std::string stored = rt::as_string(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::ROOM));
  // "room_init" is never entered from a save: it is turned into -1 and so ends in the lobby, like
  // a name that gives no room.
  rt::RoomId room = stored == "room_init" ? -1 : game.room_find(stored);
  if (room < 0) room = game.room_find("room_lobby");
  game.room_goto(room);
}

void menu::build_main() {
  // Set before layout() is asked, as the choice of builder below depends on it.
  _mode = static_cast<int>(any_save_exists() ? MenuLayout::Saves : MenuLayout::FirstStart);
  if (layout() == MenuLayout::FirstStart) build_first_start();
  else build_with_saves();
  game().user_event(*this, MENU_EVENT::MAIN_HIGHLIGHT);
}

void menu::build_first_start() {
  Game& g = game();
  const std::string_view key_help = in_language(g, kKeyHelpEnglish, kKeyHelpChinese);
  _inst_instruction = make_typer(IsChs(g) ? 150 : 120, 0, std::string(key_help));
  make_typers(kFirstStartItems);
  lay_out_typers();
}

void menu::build_with_saves() {
  Game& g = game();
  Save_LoadInfo(g);
  const SaveSummary s = Save_GetSummary(g, 0.0);
  const std::string empty(in_language(g, "{font 0}EMPTY", "{font 0}空"));
  // The name is the player's own text, so it is escaped: a brace or an ampersand in it shows as
  // typed instead of acting as markup. The word for an empty slot carries markup on purpose and is
  // not escaped.
  _inst_name = make_typer(140, 124, s.name ? escape_markup(*s.name) : empty);
  _inst_lv = make_typer(308, 124, s.level);
  _inst_time = make_typer(452, 124, s.time);
  _inst_room = make_typer(140, 160, IsChs(g) ? s.room : "{font 1}" + s.room);
  make_typers(kSavesItems);
}

void menu::highlight_main() {
  Game& g = game();
  if (layout() == MenuLayout::FirstStart) {
    for (std::size_t i = 0; i < kFirstStartItems.size(); ++i)
      recolour(this->*kFirstStartItems[i].field, -1, static_cast<int>(i) == _choice ? kMenuYellow : kMenuWhite);
    return;
  }
  const int slot = Flag_GetSaveSlot(g);
  for (std::size_t i = 0; i < kSavesItems.size(); ++i) {
    const int item = static_cast<int>(i);
    int colour = kMenuWhite;
    // The cursor's yellow goes before grey, so an item that cannot be used still shows where the
    // cursor is.
    if (item == _choice) colour = kMenuYellow;
    else if (item == MAIN_ITEM::CONTINUE && !Save_CanContinue(g, slot)) colour = kMenuGrey;
    else if (item == MAIN_ITEM::RESET && !is_player_slot(slot)) colour = kMenuGrey;
    // An item whose typer is gone is skipped.
    if (auto* typer = static_cast<text_typer*>(g.find(this->*kSavesItems[i].field))) {
      typer->override_color_text_enabled = true;
      typer->override_color_text = corners(colour, colour);
    }
  }
}

void menu::step_main() {
  static constexpr MenuKey kOrder[] = {MenuKey::Left, MenuKey::Right, MenuKey::Down, MenuKey::Up, MenuKey::Confirm};
  const std::optional<MenuKey> key = pressed_key(game(), kOrder);
  if (!key) return;
  if (*key == MenuKey::Confirm) return confirm_main();
  const int moved = move_main_choice(layout(), _choice, *key);
  // The highlight event is sent only when the cursor has really moved.
  if (moved == _choice) return;
  _choice = moved;
  game().user_event(*this, MENU_EVENT::MAIN_HIGHLIGHT);
}

void menu::confirm_main() {
  Game& g = game();
  auto go = [&](const char* room) { g.room_goto(g.room_find(room)); };
  if (layout() == MenuLayout::FirstStart) {
    switch (_choice) {
      case MAIN_ITEM::BEGIN: return set_state(MENU_STATE::NAMING);
      case MAIN_ITEM::FIRST_SETTINGS: return go("room_settings");
      case MAIN_ITEM::FIRST_CREDITS: return go("room_credits");
      default: return;
    }
  }
  const int slot = Flag_GetSaveSlot(g);
  switch (_choice) {
    case MAIN_ITEM::CONTINUE:
      // The same test that greys the item. It is needed again because the cursor can rest on a
      // grey item and Confirm would reach this point.
      if (!Save_CanContinue(g, slot)) return;
      // Before goto_stored_room, which reads the room from the flags that the load brings in.
      Player_Load(g, slot);
      g.audio().stop_all();
      return goto_stored_room(g);
    case MAIN_ITEM::RESET:
      // Reset works on player slots only; with a slot such as -1 or 10 the key does nothing.
      if (!is_player_slot(slot)) return;
      // The naming starts with the saved name, or with nothing if the save has none. It is taken
      // unescaped, since it is a value to edit and not markup to show.
      _naming_name = Save_GetSummary(g, 0.0).name.value_or("");
      return set_state(MENU_STATE::NAMING);
    case MAIN_ITEM::SETTINGS: return go("room_settings");
    case MAIN_ITEM::CREDITS: return go("room_credits");
    case MAIN_ITEM::SAVE_OPTIONS: return go("room_save_options");
    default: return;
  }
}

void menu::draw_health_notice() {
  rt::Renderer& r = game().renderer();
  r.set_font(r.font_find("font_chs"));
  r.set_halign(rt::HAlign::Center);
  const int c = kMenuGrey;
  r.draw_text_ext_transformed_colour(320, 4, kHealthNotice, 18, 1, 1, 0, c, c, c, c, 1);
  // Alignment stays set in the renderer, so it goes back to Left for whatever is drawn next.
  r.set_halign(rt::HAlign::Left);
}

}  // namespace hw
