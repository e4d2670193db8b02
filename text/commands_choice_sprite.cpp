// The heart choice (markers and start) and inline sprites.
#include <cmath>

#include "text/command_args.h"
#include "text/typer_engine.h"

namespace hw {

namespace {

// Without arguments the choice starts with no macro; a string starts it with that macro name; 0 or
// 1 marks that option. Other values, such as 2, do nothing.
void run_choice(CommandContext& ctx, CommandArgs args) {
  if (args.empty()) return ctx.engine.start_choice(std::nullopt);
  if (const std::string* macro = string_arg(args, 0)) return ctx.engine.start_choice(*macro);
  if (auto option = index_arg(args, 0, 0, 1)) ctx.engine.mark_choice(*option);
}

void run_sprite(CommandContext& ctx, CommandArgs args) {
  const rt::SpriteRegistry* sprites = ctx.engine.sprites();
  if (!sprites) return;
  rt::SpriteId id = -1;
  if (const std::string* name = string_arg(args, 0)) {
    // A string is looked up by name; a number is taken as the id itself, up to the registry's size
    // less one.
    id = sprites->find(*name);
  } else if (auto n = index_arg(args, 0, 0, static_cast<int>(sprites->size()) - 1)) {
    id = *n;
  }
  // The id is still -1 when the argument was neither a string nor a number in range, so nothing is
  // emitted then.
  if (id < 0 || !sprites->get(id)) return;
  double frame = number_arg(args, 1).value_or(0);
  ctx.engine.emit_sprite(id, frame);
}

}  // namespace

void add_choice_and_sprite_commands(CommandTable& table) {
  table.add("choice", run_choice);
  table.add("sprite", run_sprite);
}

}  // namespace hw
