// The save dialog's typers: the summary of the shown slot, the two buttons and the result line.
#include <array>
#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/save/player_save.h"
#include "core/save/save_summary.h"
#include "core/util/language.h"
#include "overworld/menus/ui_save.h"
#include "text/markup_escape.h"

namespace hw {

namespace {

struct Text {
  std::string english, chinese;
};

const Text kEmptyName{"{font 1}EMPTY", "{font 0}空"};
const Text kSave{"{font 1}Save", "{font 0}保存"};
const Text kOverwrite{"{font 1}Overwrite", "{font 0}覆盖"};
const Text kReturn{"{font 1}Return", "{font 0}返回"};
const Text kSaved{"{color `yellow`}{font 1}File Saved.", "{color `yellow`}{font 0}档案已储存。"};
const Text kOverwritten{"{color `yellow`}{font 1}File Overwrited.", "{color `yellow`}{font 0}档案已覆盖。"};
const Text kFailed{"{color `red`}{font 1}Save failed.", "{color `red`}{font 0}档案储存失败。"};

constexpr const char* kYellow = "{color `yellow`}";

constexpr std::array kTyperFields = {&ui_save::_inst_name, &ui_save::_inst_lv,   &ui_save::_inst_time,
                                     &ui_save::_inst_room, &ui_save::_inst_save, &ui_save::_inst_return};

const std::string& in_language(const Game& game, const Text& text) {
  return pick_text(game, text.english, text.chinese);
}

// A slot without info shows the room "--".
SaveSummary shown_summary(const Game& game) { return Save_GetSummary(game, -1.0); }

}  // namespace

void ui_save::destroy_typers() {
  for (rt::InstanceId ui_save::*field : kTyperFields) destroy_menu_typer(game(), this->*field);
}

void ui_save::make_summary(const std::string& colour) {
  Game& g = game();
  const SaveSummary s = shown_summary(g);
  _inst_name = make_typer(140, 140, colour + (s.name ? escape_markup(*s.name) : in_language(g, kEmptyName)));
  _inst_lv = make_typer(294, 140, colour + s.level);
  _inst_time = make_typer(452, 140, colour + s.time);
  _inst_room = make_typer(140, 180, colour + s.room);
}

void ui_save::build_preview() {
  Game& g = game();
  destroy_typers();
  Save_LoadInfo(g);
  make_summary("");
  const bool empty = !shown_summary(g).name;
  _inst_save = make_typer(170, 240, in_language(g, empty ? kSave : kOverwrite));
  _inst_return = make_typer(350, 240, in_language(g, kReturn));
}

// A write that fails leaves the slot's files as they were: the summary then shows them again
// and the result line says so, rather than claiming a save that did not happen.
void ui_save::save() {
  Game& g = game();
  const bool was_empty = !shown_summary(g).name;
  saved = Player_Save(g, Flag_GetSaveSlot(g));
  destroy_typers();
  if (saved) {
    play_sound(g, "snd_save");
    _inst_save = make_typer(170, 240, in_language(g, was_empty ? kSaved : kOverwritten));
    make_summary(kYellow);
  } else {
    _inst_save = make_typer(170, 240, in_language(g, kFailed));
    Save_LoadInfo(g);
    make_summary("");
  }
}

}  // namespace hw
