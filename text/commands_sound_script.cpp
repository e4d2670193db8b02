// Sounds by number or name, the named sound's voices, game scripts and the timers of a class.
#include <limits>

#include "core/game.h"
#include "text/command_args.h"
#include "text/game_commands.h"
#include "text/typer_services.h"
#include "core/util/by_name.h"
#include "text/game_scripts.h"

namespace hw {

namespace {

// Gives -1 when the first argument is missing or not a string, which the callers treat as no
// sound.
rt::SoundId named_sound(Game& game, CommandArgs args) {
  const std::string* name = string_arg(args, 0);
  return name ? game.audio().find_sound(*name) : -1;
}

// Takes a name or a number. The single argument has one type, so at most one of the two lookups
// yields an id and their order does not matter.
void run_sound(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  if (!game) return;
  rt::SoundId id = named_sound(*game, args);
  if (auto n = index_arg(args, 0, 0, std::numeric_limits<int>::max())) id = *n;
  // A number from the text can be any whole number from 0 up, so it must be checked against the
  // existing sounds before playing.
  if (id >= 0 && game->audio().sound_exists(id)) game->audio().play(id, rt::kEffectPriority, false);
}

// Takes a name only. The second argument picks music over effect priority and the third is handed
// to play(); each counts as false when missing or of another type.
void run_audio_play(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  // A null game also ends as -1, so the return below protects the later use of `game`.
  rt::SoundId id = game ? named_sound(*game, args) : -1;
  if (id < 0) return;
  bool music = truth_arg(args, 1).value_or(false);
  game->audio().play(id, music ? rt::kMusicPriority : rt::kEffectPriority, truth_arg(args, 2).value_or(false));
}

// `audio_pause`, `audio_resume` and `audio_stop`: every voice of the named sound.
template <void (rt::Audio::*Action)(rt::SoundId)>
void run_on_voices(CommandContext& ctx, CommandArgs args) {
  // The audio method is a template argument, so one body serves three commands. A null game
  // becomes id -1 and the call is skipped.
  Game* game = command_game(ctx);
  if (rt::SoundId id = game ? named_sound(*game, args) : -1; id >= 0) (game->audio().*Action)(id);
}

void run_script(CommandContext& ctx, CommandArgs args) {
  Game* game = command_game(ctx);
  // The first argument goes on as it is, whatever its type, and selects the script; the rest are
  // its arguments. The empty test keeps subspan(1) valid, and with one argument the rest is an
  // empty span.
  if (game && !args.empty()) game->state<GameScripts>().call(*game, args[0], args.subspan(1));
}

// Sets one timer on the instances of a named class: a name, 1 and 30 put 30 into timer[1]. All
// three arguments must be valid or nothing changes.
void run_alarm(CommandContext& ctx, CommandArgs args) {
  const std::string* name = string_arg(args, 0);
  auto timer = index_arg(args, 1, 0, rt::kTimerCount - 1);
  // The full int range means any whole number that fits is stored, zero and negatives included.
  auto frames = index_arg(args, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  Game* game = command_game(ctx);
  if (!game || !name || !timer || !frames) return;
  for_each_by_name(*game, *name,
                   [&](rt::Instance& inst) { inst.timer[static_cast<std::size_t>(*timer)] = *frames; });
}

}  // namespace

void add_sound_and_script_commands(Game& game) {
  register_typer_command(game, "sound", run_sound);
  register_typer_command(game, "audio_play", run_audio_play);
  register_typer_command(game, "audio_pause", run_on_voices<&rt::Audio::pause_sound>);
  register_typer_command(game, "audio_resume", run_on_voices<&rt::Audio::resume_sound>);
  register_typer_command(game, "audio_stop", run_on_voices<&rt::Audio::stop_sound>);
  register_typer_command(game, "script", run_script);
  register_typer_command(game, "alarm", run_alarm);
}

}  // namespace hw
