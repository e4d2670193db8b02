// The player's HP, maximum, level and karma, and the black cut.
#include <array>
#include <limits>
#include <string_view>

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "text/command_args.h"
#include "text/game_commands.h"
#include "text/typer_services.h"

namespace hw {

namespace {

constexpr int kBlack = 0;

struct NumberCommand {
  std::string_view name;
  void (*apply)(Game&, double);
};

constexpr std::array<NumberCommand, 5> kNumberCommands{{
    {"heal_hp", [](Game& g, double n) { Player_Heal(g, n); }},
    {"hurt_hp", [](Game& g, double n) { Player_Hurt(g, n); }},
    {"set_hp", [](Game& g, double n) { Player_SetHp(g, n); }},
    {"set_hpmax", [](Game& g, double n) { Player_SetHpMax(g, n); }},
    {"set_lv", [](Game& g, double n) { Player_SetLv(g, n); }},
}};

// Black at once with the cut sound; with a number, the fader's own timer clears it that many
// frames later with the sound again. Without one the screen stays black until a scene clears it.
void run_black_cut(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  if (!game) return;
  play_sound(*game, "snd_cut");
  fader* veil = game->first<fader>();
  if (!veil) return;
  veil->color = kBlack;
  veil->alpha = 1;
  if (auto frames = index_arg(args, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
    veil->timer[0] = *frames;
}

}  // namespace

void add_player_commands(Game& game) {
  for (const NumberCommand& c : kNumberCommands) {
    register_typer_command(game, std::string(c.name), [apply = c.apply](CommandContext& ctx, CommandArgs args) {
      if (auto n = number_arg(args, 0); n && command_game(ctx)) apply(*command_game(ctx), *n);
    });
  }
  register_typer_command(game, "clear_kr", [](CommandContext& ctx, CommandArgs) {
    if (Game* g = command_game(ctx)) Player_SetKR(*g, 0);
  });
  register_typer_command(game, "kr", [](CommandContext& ctx, CommandArgs args) {
    if (auto on = truth_arg(args, 0); on && command_game(ctx)) command_game(ctx)->global.kr = *on;
  });
  register_typer_command(game, "black_cut", run_black_cut);
}

}  // namespace hw
