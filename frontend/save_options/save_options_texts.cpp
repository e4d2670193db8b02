// The save options screen's texts: the current slot's summary between two large arrows, the
// target values, the row labels or their warnings, and the result message.
#include <array>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/save/save_summary.h"
#include "core/save/slot_files.h"
#include "core/util/colours.h"
#include "core/util/language.h"
#include "frontend/common/arrow_text.h"
#include "frontend/common/screen_texts.h"
#include "frontend/save_options/obj_save_options.h"
#include "text/markup_escape.h"

namespace hw {
namespace {

constexpr int kLastSlot = kPlayerSlotCount - 1;
constexpr double kLabelX = 70, kValueX = 460;
constexpr int kYellow = make_colour(255, 255, 0), kRed = make_colour(255, 0, 0);

// Every typer field that build_summary and build_rows fill must be listed here. rebuild_texts
// destroys the ones named in this table, and one left out would gain another copy each frame.
constexpr std::array kTyperFields = {
    &obj_save_options::_inst_name,   &obj_save_options::_inst_lv,         &obj_save_options::_inst_time,
    &obj_save_options::_inst_room,   &obj_save_options::inst_slot,        &obj_save_options::inst_copy,
    &obj_save_options::inst_copy_index, &obj_save_options::inst_move,     &obj_save_options::inst_move_index,
    &obj_save_options::inst_delete,  &obj_save_options::inst_back,
};

// One menu row. The member pointers say which instance field receives the label's typer and which
// the target value's, so a single loop can fill them all.
struct Row {
  int row;
  double y;
  rt::InstanceId obj_save_options::*label;
  rt::InstanceId obj_save_options::*value;  // null: no target value
  std::string_view english, chinese;
};

// The slot row is absent because build_summary draws it as the pair of large arrows.
constexpr std::array<Row, 4> kRows = {{
    {SAVE_OPTIONS_ROW::COPY, 120, &obj_save_options::inst_copy, &obj_save_options::inst_copy_index, "Copy to",
     "复制至"},
    {SAVE_OPTIONS_ROW::MOVE, 160, &obj_save_options::inst_move, &obj_save_options::inst_move_index, "Move to",
     "移动至"},
    {SAVE_OPTIONS_ROW::DELETE, 200, &obj_save_options::inst_delete, nullptr, "Delete", "删除"},
    {SAVE_OPTIONS_ROW::BACK, 240, &obj_save_options::inst_back, nullptr, "Confirm \\& Back", "确定并返回"},
}};

constexpr std::string_view kOverwriteEnglish = "{color `red`}(Are you sure? It will overwrite your old save!)";
constexpr std::string_view kOverwriteChinese = "{color `red`}(你确定吗? 这将会覆盖你的旧存档!)";
constexpr std::string_view kDeleteEnglish = "{color `red`}(Are you sure? It will delete your save forever!)";
constexpr std::string_view kDeleteChinese = "{color `red`}(你确定吗? 这将会永久删除你的存档!)";

}  // namespace

// Runs on creation, in each step and on user event 0. The old typers go first, since their ids are
// about to be overwritten, and the slot's info is loaded before the summary reads it.
void obj_save_options::rebuild_texts() {
  Game& g = game();
  destroy_screen_texts(g, *this, kTyperFields);
  Save_LoadInfo(g);
  build_summary();
  build_rows();
}

void obj_save_options::build_summary() {
  Game& g = game();
  const int slot = Flag_GetSaveSlot(g);
  const SaveSummary s = Save_GetSummary(g, -1.0);
  const std::string empty(IsChs(g) ? "空" : "EMPTY");
  // The name is escaped so that its characters are not read as markup; a slot without one shows
  // the empty label.
  _inst_name = make_screen_text(g, 150, 20, _prefix + (s.name ? escape_markup(*s.name) : empty));
  _inst_lv = make_screen_text(g, 318, 20, _prefix + s.level);
  _inst_time = make_screen_text(g, 462, 20, _prefix + s.time);
  _inst_room = make_screen_text(g, 150, 56, _prefix + "[" + std::to_string(slot) + "] " + s.room);
  // Nineteen spaces hold the two arrows apart, leaving room for the summary between them. Slot 0
  // is flagged as first and kLastSlot as last.
  inst_slot = make_screen_text(g, 80, 50,
                               _prefix + "{scale 3}{font 0}" +
                                   arrow_text({.left = "<",
                                               .middle = std::string(19, ' '),
                                               .right = ">",
                                               .first = slot <= 0,
                                               .last = slot >= kLastSlot,
                                               .chosen = choice == SAVE_OPTIONS_ROW::SLOT}));
}

// A label is a warning while its row is armed, otherwise yellow when chosen, grey when the row
// cannot act, and plain in the remaining case. The chosen colour wins, so a row that cannot act
// still turns yellow under the cursor.
void obj_save_options::build_rows() {
  Game& g = game();
  const bool chinese = IsChs(g);
  const int slot = Flag_GetSaveSlot(g);
  const bool usable = Save_SlotExists(g, slot);
  for (const Row& r : kRows) {
    const bool chosen = r.row == choice;
    const bool armed = chosen && ok;
    std::string label;
    if (armed) {
      label = r.row == SAVE_OPTIONS_ROW::DELETE ? (chinese ? kDeleteChinese : kDeleteEnglish)
                                                 : (chinese ? kOverwriteChinese : kOverwriteEnglish);
    } else {
      bool white = true;
      // Copy and Move need an existing save and a target other than the current slot, while Delete
      // needs just the save. Back stays white.
      if (r.row == SAVE_OPTIONS_ROW::COPY || r.row == SAVE_OPTIONS_ROW::MOVE) white = select != slot && usable;
      if (r.row == SAVE_OPTIONS_ROW::DELETE) white = usable;
      if (chosen) label = kMarkYellow;
      else if (!white) label = kMarkGray;
      label += chinese ? r.chinese : r.english;
    }
    this->*r.label = make_screen_text(g, kLabelX, r.y, _prefix + label);
    // Rows without a value field stop here, and so does an armed row, whose warning stands alone.
    if (!r.value || armed) continue;
    this->*r.value = make_screen_text(g, kValueX, r.y,
                                      _prefix + arrow_text({.left = "< ",
                                                            .middle = std::to_string(select) + "/9",
                                                            .right = " >",
                                                            .first = select <= 0,
                                                            .last = select >= kLastSlot,
                                                            .chosen = chosen}));
  }
}

void obj_save_options::on_draw_gui() {
  if (finish <= 0) return;
  Game& g = game();
  rt::Renderer& r = g.renderer();
  r.set_alpha(1);
  r.set_colour(_failed ? kRed : kYellow);
  r.set_halign(rt::HAlign::Center);
  r.set_valign(rt::VAlign::Middle);
  const std::string message = result_message();
  // The Chinese message carries its own scale and font tags, so it goes through the rich text
  // call; the English one is plain and gets its font and doubled size here.
  if (IsChs(g)) {
    r.draw_text_rich(320, 360, message);
  } else {
    r.set_font(r.font_find("font_menu"));
    r.draw_text_transformed(320, 360, message, 2, 2, 0);
  }
  // Alignment persists in the renderer, so left and top are put back for later drawing.
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  // The count goes down per draw, not per step: a fresh message starts at 120, is drawn 120 times
  // and then stops.
  --finish;
}

}  // namespace hw
