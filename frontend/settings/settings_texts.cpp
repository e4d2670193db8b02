// The settings screen's texts: the title, a label per row, the value texts and the volume bar.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/util/colours.h"
#include "core/util/language.h"
#include "core/view/border.h"
#include "core/world/world.h"
#include "frontend/common/arrow_text.h"
#include "frontend/common/screen_texts.h"
#include "frontend/settings/obj_settings.h"

namespace hw {
namespace {

constexpr double kLabelX = 70, kValueX = 450, kFirstRowY = 80, kRowGap = 40;
// Placed by hand, not through row_y: the Volume row's y is 80 + 40 * 4 = 240 and the bar begins 6
// below it. Moving the rows means changing these numbers and the percent's position too.
constexpr double kBarX = 450, kBarY = 246, kBarWidth = 80, kBarHeight = 20;
constexpr double kPercentX = 540, kPercentY = 238.3;
constexpr int kRed = make_colour(255, 0, 0), kYellow = make_colour(255, 255, 0);

// Ties a row number to the fields that keep its typers. The member pointers let one loop in
// rebuild_texts fill them all.
struct Row {
  // Counts from 1; it sets the row's height on the screen and, less 1, its place in the values
  // array of rebuild_texts.
  int row;
  rt::InstanceId obj_settings::*label;
  rt::InstanceId obj_settings::*value;  // null: the row has a label only
  std::string_view english, chinese;
};

// The last label escapes its ampersand because a bare one would break the line.
constexpr std::array<Row, 7> kRows = {{
    {SETTINGS_ROW::LANGUAGE, &obj_settings::language, &obj_settings::language_index, "Language", "语言"},
    {SETTINGS_ROW::WINDOW_SIZE, &obj_settings::size, &obj_settings::size_index, "Window Size", "窗口大小"},
    {SETTINGS_ROW::FULLSCREEN, &obj_settings::fullscreen_obj, &obj_settings::fullscreen_obj_index, "Fullscreen",
     "全屏"},
    {SETTINGS_ROW::MODE, &obj_settings::mode, &obj_settings::mode_index, "Mode", "模式"},
    {SETTINGS_ROW::VOLUME, &obj_settings::volume, nullptr, "Volume", "音量"},
    {SETTINGS_ROW::BORDER, &obj_settings::border_obj, &obj_settings::border_obj_index, "Border", "边框"},
    {SETTINGS_ROW::BACK, &obj_settings::backtext, nullptr, "Save \\& Back", "保存并返回"},
}};

// Has to name each field that rebuild_texts fills. One left out would lose its old typer at every
// rebuild, and the copies would pile up on the screen. The circling phrase is absent because
// circle_phrase replaces it.
constexpr std::array kTyperFields = {
    &obj_settings::title,      &obj_settings::language,   &obj_settings::language_index,
    &obj_settings::size,       &obj_settings::size_index, &obj_settings::fullscreen_obj,
    &obj_settings::fullscreen_obj_index, &obj_settings::mode, &obj_settings::mode_index,
    &obj_settings::volume,     &obj_settings::border_obj, &obj_settings::border_obj_index,
    &obj_settings::backtext,
};

struct Word {
  std::string_view english, chinese;
};
constexpr std::array<Word, 3> kWindowSizes = {{{"1x", "1x"}, {"1.5x", "1.5x"}, {"2x", "2x"}}};
constexpr std::array<Word, 2> kFullscreen = {{{"Off", "关"}, {"On", "开"}}};
// The place in this list is the value of border_var, so the order must not change on its own.
constexpr std::array<Word, 5> kBorders = {
    {{"None", "无"}, {"Simple", "简单"}, {"Sepia", "简约"}, {"Rad", "精彩"}, {"Dog", "狗"}}};
// Easy, Normal, Hard as shown left to right, idle and chosen; easy is lime and hard red either way.
constexpr std::array<std::array<std::string_view, 2>, 3> kModeEnglish = {{
    {"{color `gray`}< {color `lime`}Easy {color `white`}>", "{color `gray`}< {color `lime`}Easy {color `yellow`}>"},
    {"< Normal >", "{color `yellow`}< Normal >"},
    {"< {color `red`}Hard {color `gray`}>", "{color `yellow`}< {color `red`}Hard {color `gray`}>"},
}};
// Same places as the English table: first index Easy, Normal, Hard, second index 0 idle and 1
// chosen.
constexpr std::array<std::array<std::string_view, 2>, 3> kModeChinese = {{
    {"{color `gray`}< {color `lime`}简单 {color `white`}>", "{color `gray`}< {color `lime`}简单 {color `yellow`}>"},
    {"< 普通 >", "{color `yellow`}< 普通 >"},
    {"< {color `red`}困难 {color `gray`}>", "{color `yellow`}< {color `red`}困难 {color `gray`}>"},
}};

// Values step through a row's words; `index` is the shown one.
template <std::size_t N>
std::string word_value(const Game& game, const std::array<Word, N>& words, std::size_t index, bool chosen) {
  // An index past the end shows the last word instead of reading outside the array.
  index = std::min(index, N - 1);
  const std::string_view word = IsChs(game) ? words[index].chinese : words[index].english;
  return arrow_text({.left = "<",
                     .middle = " " + std::string(word) + " ",
                     .right = ">",
                     .first = index == 0,
                     .last = index == N - 1,
                     .chosen = chosen});
}

std::string not_available(const Game& game) { return IsChs(game) ? "{color `red`}不可用" : "{color `red`}N/A"; }

// Row 1 is at 80 and row 7 at 80 + 40 * 6 = 320.
double row_y(int row) { return kFirstRowY + kRowGap * (row - 1); }

}  // namespace

void obj_settings::build_value_texts() {
  Game& g = game();
  const bool phone = g.platform().is_phone();
  // Size 1.5 gives (1.5 - 1) * 2 = 1, the place of "1.5x"; 1 gives 0 and 2 gives 2. The row reads
  // N/A whenever change_window_size would refuse.
  window_size_text = window_size_available()
                         ? word_value(g, kWindowSizes, static_cast<std::size_t>(std::lround((window_size - 1) * 2)),
                                      choice == SETTINGS_ROW::WINDOW_SIZE)
                         : not_available(g);
  // The phone is checked first, since fullscreen is -1 there when on_create builds the texts.
  fullscreen_text = phone ? not_available(g)
                          : word_value(g, kFullscreen, fullscreen == 2 ? 1 : 0, choice == SETTINGS_ROW::FULLSCREEN);
  border_text = word_value(g, kBorders, static_cast<std::size_t>(border_var), choice == SETTINGS_ROW::BORDER);
  // Turns the mode number into its shown place: 1 to 0, 0 to 1, 2 to 2, and anything else to
  // Normal. This has to agree with kModeOrder, which change_mode steps through.
  std::size_t mode_index = 1;
  if (mode_val == 1) mode_index = 0;
  if (mode_val == 2) mode_index = 2;
  const auto& modes = IsChs(g) ? kModeChinese : kModeEnglish;
  modetext = modes[mode_index][choice == SETTINGS_ROW::MODE ? 1 : 0];
}

std::string obj_settings::language_text() const {
  const bool chinese = IsChs(game());
  // A list of two, so the language is at one end or the other: English is the first, Chinese the
  // last.
  return arrow_text({.left = "<",
                     .middle = chinese ? " 简体中文 " : " English ",
                     .right = ">",
                     .first = !chinese,
                     .last = chinese,
                     .chosen = choice == SETTINGS_ROW::LANGUAGE});
}

void obj_settings::rebuild_texts() {
  Game& g = game();
  // The old typers go before their ids are overwritten below.
  destroy_screen_texts(g, *this, kTyperFields);
  // Fills the strings that the values array points to, so it has to run before the loop reads
  // them.
  build_value_texts();
  const bool chinese = IsChs(g);
  title = chinese ? make_screen_text(g, 275, 30, prefix + "设置") : make_screen_text(g, 260, 30, prefix + "Settings");
  // Indexed by row number less 1. Volume and Save & Back have no value text, and Language takes
  // its own from language_value, so those three are null.
  const std::array<const std::string*, 7> values = {nullptr, &window_size_text, &fullscreen_text, &modetext,
                                                    nullptr, &border_text,      nullptr};
  const std::string language_value = language_text();
  for (const Row& r : kRows) {
    const bool chosen = r.row == choice;
    // Only the label gets the mark for the chosen row.
    const std::string mark(chosen ? kMarkYellow : "");
    this->*r.label = make_screen_text(g, kLabelX, row_y(r.row), prefix + mark + std::string(chinese ? r.chinese : r.english));
    // Leaves out Volume and Save & Back, whose null member pointer must not be used.
    if (!r.value) continue;
    // A value text carries its own colours: yellow while chosen, red N/A whether chosen or not.
    const std::string& value = r.row == SETTINGS_ROW::LANGUAGE ? language_value : *values[r.row - 1];
    this->*r.value = make_screen_text(g, kValueX, row_y(r.row), prefix + value);
  }
}

void obj_settings::on_draw_gui() { draw_volume_bar(); }

void obj_settings::draw_volume_bar() {
  Game& g = game();
  world* w = world_of(g);
  // NaN is caught first because std::clamp would pass it on. Without a world, or with NaN, the bar
  // shows full.
  const double v = w && !std::isnan(w->volume) ? std::clamp(w->volume, 0.0, 1.0) : 1;
  rt::Renderer& r = g.renderer();
  r.set_alpha(1);
  r.set_colour(kRed);
  // The far corner is one less than the width: x 450 to 529 makes 80 pixels with both ends
  // counted.
  r.draw_rectangle(kBarX, kBarY, kBarX + kBarWidth - 1, kBarY + kBarHeight - 1, false);
  const double fill = kBarWidth * v;
  // With less than one pixel the right edge would lie left of the bar's start: a fill of 0 would
  // end at 449. At half volume the fill is 40 and runs from 450 to 489.
  if (fill >= 1) {
    r.set_colour(kYellow);
    r.draw_rectangle(kBarX, kBarY, kBarX + fill - 1, kBarY + kBarHeight - 1, false);
  }
  r.set_font(r.font_find("font_dialog"));
  r.set_halign(rt::HAlign::Left);
  r.set_valign(rt::VAlign::Top);
  r.set_colour(choice == SETTINGS_ROW::VOLUME ? kYellow : kColourWhite);
  // Rounded, not cut off: 0.29 * 100 comes out just below 29 and would otherwise read 28%.
  r.draw_text_transformed(kPercentX, kPercentY, std::to_string(std::lround(v * 100)) + "%", 2, 2, 0);
}

}  // namespace hw
