/*
 * Connects text commands to battle operations. Each handler takes the game from the command
 * context, reads any arguments as optional values and does nothing when a required one is missing,
 * so an incomplete command leaves the battle as it was. Conditions on the battle itself are left
 * to the operations called.
 */
#include "battle/typer_commands.h"

#include "battle/battle_states.h"
#include "battle/board/board_operations.h"
#include "battle/encounter/encounter_start.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "text/command_args.h"
#include "text/game_scripts.h"
#include "text/typer_services.h"

namespace hw {

namespace {

constexpr int kFirstState = -1;
constexpr int kLastState = 5;

void run_soul(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  const std::string* name = string_arg(args, 0);
  if (!game || !name) return;
  rt::ClassId cls = game->classes().find(*name);
  // An unknown name keeps the current soul; a known class that is no soul is turned away by
  // `Battle_SetSoul` itself.
  if (cls != rt::kNoone) Battle_SetSoul(*game, cls);
}

// Without all four extents nothing happens; the frame count is optional.
void run_board_size(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  auto up = number_arg(args, 0), down = number_arg(args, 1), left = number_arg(args, 2), right = number_arg(args, 3);
  if (!game || !up || !down || !left || !right) return;
  if (auto frames = number_arg(args, 4)) {
    Battle_SetBoardSize(*game, *up, *down, *left, *right, *frames);
  } else {
    Battle_SetBoardSize(*game, *up, *down, *left, *right);
  }
}

// A missing intro or exclamation argument, or one that is no truth value, counts as false.
void run_encounter(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  auto id = number_arg(args, 0);
  if (game && id) Encounter_Start(*game, *id, truth_arg(args, 1).value_or(false), truth_arg(args, 2).value_or(false));
}

}  // namespace

void add_battle_typer_commands(Game& game) {
  register_typer_command(game, "soul", run_soul);
  register_typer_command(game, "board_size", run_board_size);
  register_typer_command(game, "end_turn", [](CommandContext& ctx, CommandArgs) {
    // Outside the turn state `Battle_EndTurn` returns false and changes nothing, so the command
    // has no effect there.
    if (Game* g = command_game(ctx)) Battle_EndTurn(*g);
  });
  register_typer_command(game, "encounter", run_encounter);
  register_game_script(game, "Battle_SetState", {ScriptParam::number}, [](Game& g, CommandArgs args) {
    // When `index_arg`, given the bounds -1 and 5, yields no value, the state is left alone.
    if (auto state = index_arg(args, 0, kFirstState, kLastState)) Battle_SetState(g, *state);
  });
}

}  // namespace hw
