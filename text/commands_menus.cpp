// Screens opened from a text and the answers to its questions: the save and storage-box screens
// and the way back to the lobby (the game-over screen registers its own Retry or Give Up). The screens are reached
// by class name; while one is not registered its command does nothing.
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "core/view/fader.h"
#include "text/command_args.h"
#include "text/game_commands.h"
#include "text/typer_services.h"

namespace hw {

namespace {

constexpr int kBlack = 0;
constexpr double kYes = 0;

void open_screen(Game& game, std::string_view class_name) { create_by_name_at(game, class_name, 0, 0); }

// The veil turns black and fades in over `frames`.
void fade_to_black(Game& game, int frames) {
  if (fader* veil = game.first<fader>()) veil->color = kBlack;
  Fader_Fade(game, 0, 1, frames);
}

void run_choice_back_lobby(CommandContext& ctx, CommandArgs) {
  Game* game = command_game(ctx);
  if (!game || Player_GetTextTyperChoice(*game) != kYes) return;
  fade_to_black(*game, 29);
  // The player reloads the slot and leaves for the lobby when its timer fires.
  if (rt::Instance* player = first_by_name(*game, "char_player")) player->timer[1] = 30;
}

// `{choice_save}` and `{choice_box}`: the screen opens on a Yes.
void add_choice_screen(Game& game, std::string command, std::string_view screen) {
  register_typer_command(game, std::move(command), [screen](CommandContext& ctx, CommandArgs) {
    if (Game* g = command_game(ctx); g && Player_GetTextTyperChoice(*g) == kYes) open_screen(*g, screen);
  });
}

}  // namespace

void add_menu_commands(Game& game) {
  register_typer_command(game, "ui_save", [](CommandContext& ctx, CommandArgs) {
    if (Game* g = command_game(ctx)) open_screen(*g, "ui_save");
  });
  add_choice_screen(game, "choice_save", "ui_save");
  add_choice_screen(game, "choice_box", "ui_box");
  register_typer_command(game, "choice_back_lobby", run_choice_back_lobby);
}

}  // namespace hw
