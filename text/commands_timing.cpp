// Timing and flow: speed, sleep, pause, instant, skippable, skip_space, clear, end.
#include "text/command_args.h"
#include "text/typer_engine.h"

namespace hw {

namespace {

// The field is a template argument, so each use makes a plain function that can be registered
// directly. A value that is not a truth value changes nothing.
template <bool TyperState::*Member>
void set_truth(CommandContext& ctx, CommandArgs args) {
  if (auto b = truth_arg(args, 0)) ctx.engine.state.*Member = *b;
}

}  // namespace

void add_timing_commands(CommandTable& table) {
  table.add("speed", [](CommandContext& ctx, CommandArgs args) {
    // Zero is accepted; a negative speed is ignored and the old one stays.
    if (auto n = number_arg(args, 0); n && *n >= 0) ctx.engine.state.speed = *n;
  });
  table.add("sleep", [](CommandContext& ctx, CommandArgs args) {
    TyperState& s = ctx.engine.state;
    // No wait is set while text is being skipped or shown at once, as it would hold up text meant
    // to appear without delay.
    if (auto n = number_arg(args, 0); n && *n >= 0 && !s.skipping && !s.instant) s.sleep = *n;
  });
  // Pausing also ends a running skip and clears both waits, so no leftover delay or skip carries
  // over past the pause.
  table.add("pause", [](CommandContext& ctx, CommandArgs) {
    TyperState& s = ctx.engine.state;
    s.paused = true;
    s.skipping = false;
    s.sleep = 0;
    s.char_frame_remain = 0;
  });
  table.add("instant", set_truth<&TyperState::instant>);
  table.add("skippable", set_truth<&TyperState::skippable>);
  table.add("skip_space", set_truth<&TyperState::skip_space>);
  table.add("clear", [](CommandContext& ctx, CommandArgs) { ctx.engine.clear(); });
  table.add("end", [](CommandContext& ctx, CommandArgs) { ctx.engine.end(); });
}

}  // namespace hw
