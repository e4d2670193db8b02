// The dialog box's name tag, font, scale, placement and side options, set from its page's markup.
// Each does nothing while no dialog box exists.
#include <functional>
#include <string>

#include "core/game.h"
#include "text/command_args.h"
#include "text/game_commands.h"
#include "text/typer_services.h"
#include "text/ui_dialog.h"

namespace hw {

namespace {

using BoxSetter = std::function<void(ui_dialog&, CommandArgs)>;

void add_box_command(Game& game, std::string name, BoxSetter set) {
  register_typer_command(game, std::move(name), [set = std::move(set)](CommandContext& ctx, CommandArgs args) {
    Game* g = command_game(ctx);
    if (ui_dialog* box = g ? g->first<ui_dialog>() : nullptr) set(*box, args);
  });
}

BoxSetter set_truth(bool ui_dialog::*field) {
  return [field](ui_dialog& box, CommandArgs args) {
    if (auto b = truth_arg(args, 0)) box.*field = *b;
  };
}

BoxSetter set_text(std::string& (*field)(ui_dialog&)) {
  return [field](ui_dialog& box, CommandArgs args) {
    if (const std::string* s = string_arg(args, 0)) field(box) = *s;
  };
}

}  // namespace

void add_dialog_box_commands(Game& game) {
  add_box_command(game, "show_name", set_truth(&ui_dialog::_show_name));
  add_box_command(game, "top", set_truth(&ui_dialog::_top));
  add_box_command(game, "name", set_text([](ui_dialog& b) -> std::string& { return b._name; }));
  add_box_command(game, "ui_font", set_text([](ui_dialog& b) -> std::string& { return b._font; }));
  // A scale is a number; a truth value as a scale would mean nothing.
  add_box_command(game, "ui_font_scale", [](ui_dialog& box, CommandArgs args) {
    if (auto n = number_arg(args, 0); n && *n > 0) box.scale = *n;
  });
  add_box_command(game, "ui_choice", [](ui_dialog& box, CommandArgs args) {
    if (auto n = index_arg(args, 0, 0, kMaxSideOptions)) box.side.count = *n;
  });
  for (int i = 0; i < kMaxSideOptions; ++i) {
    add_box_command(game, "ui_choice" + std::to_string(i + 1), [i](ui_dialog& box, CommandArgs args) {
      if (const std::string* s = string_arg(args, 0)) box._choice_texts[static_cast<std::size_t>(i)] = *s;
    });
  }
}

}  // namespace hw
