// Screens opened from a text and the answers to its questions: the save and storage-box screens,
// the way back to the lobby and the game-over screen's Retry or Give Up. The screens are reached
// by class name; while one is not registered its command does nothing.
#include "core/anim/anim.h"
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

struct GameOverTimers {
  int first, first_frames, second, second_frames;
};
constexpr GameOverTimers kRetry{10, 140, 7, 30};
constexpr GameOverTimers kGiveUp{11, 140, 9, 40};

// An answer that is neither Retry nor Give Up arms no timer, so nothing would ever lift the veil:
// it is cleared instead of leaving the game-over screen stuck under black.
void run_choice_retry(CommandContext& ctx, CommandArgs) {
  Game* game = command_game(ctx);
  if (!game) return;
  double choice = Player_GetTextTyperChoice(*game);
  if (choice != 0 && choice != 1) {
    if (fader* veil = game->first<fader>()) {
      Anim_Destroy(*game, veil->id(), "alpha");
      veil->alpha = 0;
    }
    return;
  }
  fade_to_black(*game, 100);
  rt::SoundId music = static_cast<rt::SoundId>(game->global.get_number("_bgm_gameover", -1));
  if (music >= 0) game->audio().set_sound_gain(music, 0, 1000);
  const GameOverTimers& t = choice == 0 ? kRetry : kGiveUp;
  for_each_by_name(*game, "gameover", [&](rt::Instance& screen) {
    screen.timer[static_cast<std::size_t>(t.first)] = t.first_frames;
    screen.timer[static_cast<std::size_t>(t.second)] = t.second_frames;
  });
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
  register_typer_command(game, "choice_retry", run_choice_retry);
}

}  // namespace hw
