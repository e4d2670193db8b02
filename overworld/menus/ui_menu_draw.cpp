// The menu's panels and hearts on the screen layer; the texts are its typers' glyphs.
#include <algorithm>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "overworld/menus/menu_screen.h"
#include "overworld/menus/ui_menu.h"
#include "runtime/draw/saved_draw_state.h"

namespace hw {

namespace {

// Given before the scale of 2 that draw_name_panel passes with it, like the font's own size.
constexpr double kLineSeparation = 9;
// A list heart sits at 97 + 32 * row, so the cursor on row 2 puts it at y 161.
constexpr double kListX = 217, kListY = 97, kListRow = 32;

std::string stat_text(const Game& g, int slot) { return rt::to_display_string(Flag_Get(g, FLAG_TYPE::STATIC, slot)); }

}  // namespace

// Panels go down before their hearts, since a later draw covers an earlier one. The command heart
// shows on MAIN alone: 205 + 36 * _choice puts CELL (2) at y 277. On the other pages the heart, if
// there is one, belongs to the right-hand page.
void ui_menu::on_draw_gui() {
  Game& g = game();
  draw_name_panel(g);
  draw_panel(g.renderer(), 32, 168, 142, 148);
  if (_menu == MENU_PAGE::MAIN) draw_heart(g, 65, 205 + 36 * _choice);
  draw_right_page(g);
}

void ui_menu::draw_name_panel(Game& g) const {
  // The panel and its text share this offset, so they move together: the panel's top is at 52, or
  // at 322 when `_top` is set.
  const double off = _top ? kNamePanelDrop : 0;
  rt::Renderer& r = g.renderer();
  draw_panel(r, 32, 52 + off, 142, 110);
  rt::SavedDrawState saved(r);
  r.set_font(r.font_find("font_gravelin"));
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  const std::string lines = "LV  " + stat_text(g, FLAG_STATIC::LV) + "\nHP  " + stat_text(g, FLAG_STATIC::HP) + "/" +
                            stat_text(g, FLAG_STATIC::HP_MAX) + "\nG   " + stat_text(g, FLAG_STATIC::GOLD);
  r.draw_text_ext_transformed_colour(46, 100 + off, lines, kLineSeparation, 2, 2, 0, rt::c_white, rt::c_white,
                                     rt::c_white, rt::c_white, 1);
}

void ui_menu::draw_right_page(Game& g) const {
  rt::Renderer& r = g.renderer();
  switch (_menu) {
    case MENU_PAGE::ITEMS:
      draw_panel(r, 188, 52, 346, 362);
      draw_heart(g, kListX, kListY + kListRow * _choice_item);
      return;
    case MENU_PAGE::OPERATIONS: {
      constexpr double kOperationX[] = {217, 313, 427};
      draw_panel(r, 188, 52, 346, 362);
      // The clamp keeps the index inside the three-element array whatever the cursor holds.
      draw_heart(g, kOperationX[std::clamp(_choice_item_operate, 0, 2)], 377);
      return;
    }
    case MENU_PAGE::STATISTICS: draw_panel(r, 188, 52, 346, 418); return;
    case MENU_PAGE::PHONE:
      draw_panel(r, 188, 52, 346, 270);
      draw_heart(g, kListX, kListY + kListRow * _choice_phone);
      return;
    // MAIN and CLOSING have no right-hand page.
    default: return;
  }
}

}  // namespace hw
