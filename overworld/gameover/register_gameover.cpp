#include "overworld/gameover/register_gameover.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "overworld/gameover/gameover.h"
#include "overworld/gameover/gameover_shard.h"
#include "text/command_args.h"
#include "text/typer_services.h"

namespace hw {

namespace {
// `{choice_retry}`, the question's closing command. An answer that is neither Retry (0) nor Give Up
// (1) arms no timer, so nothing would ever lift the veil: it is cleared instead of leaving the
// screen stuck under black.
void run_choice_retry(CommandContext& ctx, CommandArgs) {
  Game* game = command_game(ctx);
  if (!game) return;
  const double choice = Player_GetTextTyperChoice(*game);
  if (choice == 0 || choice == 1) {
    Gameover_Choose(*game, static_cast<int>(choice));
  } else if (fader* veil = game->first<fader>()) {
    Anim_Destroy(*game, veil->id(), "alpha");
    veil->alpha = 0;
  }
}
}  // namespace

void register_gameover(Game& game) {
  game.classes().add<gameover, rt::Instance>("gameover");
  game.classes().add<gameover_shard, rt::Instance>("gameover_shard");
  // The title picture stands above the middle, where the soul comes to rest below it.
  register_typer_command(game, "choice_retry", run_choice_retry);
  game.add_room({.name = "room_gameover", .instances = {{.class_name = "gameover", .x = 320, .y = 140}}});
}

}  // namespace hw
