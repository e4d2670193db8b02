// The spared scene: the rain falls silent, she welcomes the player back, and after the player's
// confirm the screen fades to black and the credits follow. Its bubble stays up to the end.
#include <string>

#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "core/util/language.h"
#include "core/view/fader.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/retired_turns.h"

namespace hw {

namespace {

// No voice; the alarm after the confirm starts the fade, and the bubble then sleeps on (the count
// fits an int) so that it never closes.
constexpr Bilingual kWelcome{
    "{skippable false}{speed 4}* ......{sleep 30}{nimbra_face 1}&* Welcome back.{pause}"
    "{alarm `battle_nimbra_turn_spared` 0 1}{sleep 1145141919}",
    "{skippable false}{speed 8}* ......{sleep 30}{nimbra_face 1}&* 欢迎回来。{pause}"
    "{alarm `battle_nimbra_turn_spared` 0 1}{sleep 1145141919}"};
constexpr int kFadeFrames = 60, kLeaveAfter = 120;
constexpr int kUnusedEnemyTimer = 4;
constexpr double kRainFadeMs = 30;

void silence_rain(Game& game) {
  const auto rain = static_cast<rt::SoundId>(game.global.get_number("_loop_rain", -1));
  if (rain < 0) return;
  if (game.audio().sound_gain(rain) == 0) game.audio().stop_sound(rain);
  game.audio().set_sound_gain(rain, 0, kRainFadeMs);
}

class battle_nimbra_turn_spared : public fight_turn {
 public:
  void on_timer(int n) override {
    Game& game = game_of(*this);
    if (n == 0) {
      Fader_Fade(game, 0, 1, kFadeFrames);
      timer[1] = kLeaveAfter;
    } else if (n == 1) {
      game.room_goto(game.room_find("room_nimbra_end"));
    }
  }

 protected:
  void prepare() override {
    Game& game = game_of(*this);
    set_turn(square_turn(-1, 64));
    silence_rain(game);
    if (battle_enemy_nimbra* her = nimbra::enemy(game)) her->timer[kUnusedEnemyTimer] = -1;
    say(in_language(game, kWelcome));
  }
};

}  // namespace

void add_nimbra_turn_spared(Game& game) {
  game.classes().add<battle_nimbra_turn_spared, battle_turn>("battle_nimbra_turn_spared");
}

}  // namespace hw
