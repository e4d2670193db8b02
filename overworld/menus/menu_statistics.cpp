/*
 * Builds the two text columns of the statistics page. Each function picks the markup for the
 * current language, creates a typer with it and then fills that typer's macro table from the
 * static flags, the equipped items and the level table. The values are read once, so a later
 * change shows only after the typers are made again.
 */
#include "overworld/menus/menu_statistics.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/player/levels.h"
#include "core/util/language.h"
#include "overworld/menus/menu_screen.h"
#include "text/text_typer.h"

namespace hw {

namespace {

// Every name after insert needs a macro of the same name in make_statistics_left; the Chinese text
// uses the same set.
constexpr const char* kLeftEnglish =
    "{font 1}\"{insert NAME}\"{space_y -1}&&{space_y 0}LV  {insert LV}&HP  {insert HP} / {insert HP_MAX}&&AT  "
    "{insert ATK} ({insert ATK_ITEM})&DF  {insert DEF} ({insert DEF_ITEM}){space_y -1}&&{space_y 0}WEAPON: "
    "{insert WEAPON}&ARMOR: {insert ARMOR}{space_y 4}&{space_y 0}GOLD: {insert GOLD}";
constexpr const char* kLeftChinese =
    "{font 0}\"{insert NAME}\"{space_y -1}&&{space_y 0}{font 0}LV {insert LV}&HP {insert HP}/{insert HP_MAX}&&"
    "{font 0}攻击:{font 0}{insert ATK}({insert ATK_ITEM})&{font 0}防御:{font 0}{insert DEF}({insert DEF_ITEM})"
    "{space_y -1}&&{space_y 0}{font 0}武器:{insert WEAPON}&{font 0}护甲:{insert ARMOR}{space_y 4}&{space_y 0}"
    "{font 0}金钱:{font 0}{insert GOLD}";
constexpr const char* kRightEnglish = "{font 1}EXP: {insert EXP}&NEXT: {insert EXP_NEXT}";
constexpr const char* kRightChinese = "{font 0}EXP:{insert EXP}&{font 0}还差{font 0}:{insert EXP_NEXT}";
// Repeats the four line breaks and the space_y changes that lead from DF to GOLD in the left text,
// which keeps KILLS level with GOLD. Change the spacing in both or the rows drift apart.
constexpr const char* kKillsEnglish = "{font 1}{space_y -1}&&{space_y 0}&{space_y 4}&{space_y 0}KILLS: {insert KILLS}";
constexpr const char* kKillsChinese = "{space_y -1}&&{space_y 0}&{space_y 4}&{space_y 0}击杀{font 0}:{insert KILLS}";

// Pairs a macro name in the markup with the static flag slot that supplies its value.
struct NumberMacro {
  const char* name;
  int slot;
};
constexpr NumberMacro kLeftNumbers[] = {{"LV", FLAG_STATIC::LV},       {"HP", FLAG_STATIC::HP},
                                        {"HP_MAX", FLAG_STATIC::HP_MAX}, {"ATK", FLAG_STATIC::ATK},
                                        {"ATK_ITEM", FLAG_STATIC::ATK_ITEM}, {"DEF", FLAG_STATIC::DEF},
                                        {"DEF_ITEM", FLAG_STATIC::DEF_ITEM}, {"GOLD", FLAG_STATIC::GOLD}};

// The cast relies on make_menu_typer creating a text_typer; the id is looked up at once, while the
// instance is sure to be new.
text_typer& typer_at(Game& g, double x, double y, std::string markup) {
  return *static_cast<text_typer*>(g.find(make_menu_typer(g, x, y, std::move(markup))));
}

rt::Value stat(const Game& g, int slot) { return Flag_Get(g, FLAG_TYPE::STATIC, slot); }

// A value read from the save: a number inserts as a number, anything else as plain text.
void define_value(MacroTable& macros, const char* name, const rt::Value& value) {
  if (rt::is_number(value)) return macros.define(name, rt::as_number(value));
  macros.define_literal(name, rt::to_display_string(value));
}

// The equipped item's name, which is markup of the game's own; NONE for no item.
std::string equipment_name(Game& g, const rt::Value& cls) {
  if (!Item_IsValid(g, cls)) return IsChs(g) ? "无" : "NONE";
  return Item_GetName(g, cls);
}

}  // namespace

rt::InstanceId make_statistics_left(Game& g, const std::string& prefix) {
  text_typer& typer = typer_at(g, 216, 84, prefix + (IsChs(g) ? kLeftChinese : kLeftEnglish));
  // The markup is already set but is laid out only in the end step, so macros defined now are
  // still in time.
  MacroTable& macros = typer.engine().macros;
  // The name goes in as a literal, so markup characters in it show as text, while the equipment
  // names below are defined as markup.
  macros.define_literal("NAME", rt::to_display_string(stat(g, FLAG_STATIC::NAME)));
  for (const NumberMacro& m : kLeftNumbers) define_value(macros, m.name, stat(g, m.slot));
  macros.define("WEAPON", equipment_name(g, Item_GetWeapon(g)));
  macros.define("ARMOR", equipment_name(g, Item_GetArmor(g)));
  return typer.id();
}

rt::InstanceId make_statistics_right(Game& g, const std::string& prefix) {
  const bool chinese = IsChs(g);
  const rt::Value kills = stat(g, FLAG_STATIC::KILLS);
  // With no kills the line is left out of the markup altogether, and the KILLS macro is then not
  // defined either.
  const bool show_kills = rt::as_number(kills) > 0;
  std::string markup = prefix + (chinese ? kRightChinese : kRightEnglish);
  if (show_kills) markup += chinese ? kKillsChinese : kKillsEnglish;
  text_typer& typer = typer_at(g, 384, 240, std::move(markup));
  MacroTable& macros = typer.engine().macros;
  const rt::Value exp = stat(g, FLAG_STATIC::EXP);
  define_value(macros, "EXP", exp);
  // The level table is asked for the total at the next LV, not for the step between levels. If
  // that total is 30 and EXP is 12, NEXT shows 18. A result of -1 stands for no further level and
  // shows N/A.
  const double next_total = Player_GetLvExp(rt::as_number(stat(g, FLAG_STATIC::LV)) + 1);
  if (next_total == -1) {
    macros.define("EXP_NEXT", std::string("N/A"));
  } else {
    macros.define("EXP_NEXT", next_total - rt::as_number(exp));
  }
  if (show_kills) define_value(macros, "KILLS", kills);
  return typer.id();
}

}  // namespace hw
