/*
 * Builds and runs the naming screen. Each frame takes at most one key, passes it with the cursor
 * to the free function hw::step_naming, and gets back a new cursor and an action. The cursor is
 * stored in the _choice_naming fields, from which the highlight is repainted, and the action then
 * edits _naming_name or changes the menu's state.
 */
#include <array>
#include <string_view>

#include "core/game.h"
#include "frontend/title/menu.h"
#include "frontend/title/menu_colours.h"
#include "frontend/title/name_text.h"

namespace hw {

namespace {

// The letters must keep the order of kNamingGlyphs, because one cursor index selects both the
// glyph to highlight here and the character to append.
constexpr std::string_view kLetters =
    "{font 0}{effect 0}{space_x 24}{space_y -2}ABCDEFG&HIJKLMN&OPQRSTU&VWXYZ{space_y -7}&&{space_y -2}abcdefg&hijklmn&"
    "opqrstu&vwxyz{space_y -7}&&{space_y -2}1234567&890";

constexpr std::array<MenuText, 5> kNamingTexts = {{
    {&menu::_inst_naming_title, 180, 35, "{font 1}Please input your name.", "{font 0}请输入你的名字。"},
    {&menu::_inst_naming_letters, 120, 107, kLetters, kLetters},
    {&menu::_inst_naming_quit, 120, 410, "Quit", "{font 0}退出"},
    {&menu::_inst_naming_backspace, 240, 410, "Backspace", "{font 0}退格"},
    {&menu::_inst_naming_done, 440, 410, "Done", "{font 0}完成"},
}};

// The command row's typers in the order of NamingCommand.
constexpr std::array kCommandFields = {&menu::_inst_naming_quit, &menu::_inst_naming_backspace,
                                       &menu::_inst_naming_done};

}  // namespace

NamingCursor menu::naming_cursor() const {
  return {.on_commands = _choice_naming == 1,
          .letter = _choice_naming_letter,
          .command = static_cast<NamingCommand>(_choice_naming_command)};
}

void menu::set_naming_cursor(NamingCursor c) {
  _choice_naming = c.on_commands ? 1 : 0;
  _choice_naming_letter = c.letter;
  _choice_naming_command = static_cast<int>(c.command);
}

void menu::build_naming() {
  make_typers(kNamingTexts);
  // Glyphs have to be laid out before the highlight, which paints a single one by its index.
  lay_out_typers();
  game().user_event(*this, MENU_EVENT::NAMING_HIGHLIGHT);
}

void menu::highlight_naming() {
  // Everything turns white first and the chosen item yellow last, so the previous highlight needs
  // no tracking.
  recolour(_inst_naming_letters, -1, kMenuWhite);
  for (rt::InstanceId menu::*field : kCommandFields) recolour(this->*field, -1, kMenuWhite);
  const NamingCursor c = naming_cursor();
  if (c.on_commands) recolour(this->*kCommandFields[static_cast<std::size_t>(c.command)], -1, kMenuYellow);
  else recolour(_inst_naming_letters, c.letter, kMenuYellow);
}

void menu::step_naming() {
  static constexpr MenuKey kOrder[] = {MenuKey::Right, MenuKey::Left, MenuKey::Up,
                                       MenuKey::Down,  MenuKey::Confirm, MenuKey::Cancel};
  const std::optional<MenuKey> key = pressed_key(game(), kOrder);
  if (!key) return;
  const NamingCursor before = naming_cursor();
  // The hw:: is needed because the member step_naming hides the free function inside this class.
  const NamingStep step = hw::step_naming(before, *key);
  set_naming_cursor(step.cursor);
  if (step.cursor != before || *key == MenuKey::Up || *key == MenuKey::Down)
    game().user_event(*this, MENU_EVENT::NAMING_HIGHLIGHT);
  switch (step.action) {
    case NamingAction::None: return;
    case NamingAction::Append:
      // The limit counts characters, not bytes, and a full name ignores the key. Letter 26, for
      // example, appends a small a.
      if (name_length(_naming_name) < kNameLengthMax)
        _naming_name += kNamingGlyphs[static_cast<std::size_t>(step.cursor.letter)];
      return;
    case NamingAction::Erase: return erase_last_character(_naming_name);
    case NamingAction::Quit: return set_state(MENU_STATE::MAIN);
    case NamingAction::Done:
      // The name is judged first because set_state builds the confirmation screen at once.
      game().user_event(*this, MENU_EVENT::JUDGE);
      return set_state(MENU_STATE::CONFIRM);
  }
}

}  // namespace hw
