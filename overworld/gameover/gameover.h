#pragma once
// The game-over screen's controller, placed in room_gameover. From its creation it runs a fixed
// timeline: the soul breaks where it died, moves to the middle, the music and the title picture
// fade in and a typer asks Retry or Give Up. The answer (Gameover_Choose) arms one of the two
// endings: Retry restarts the battle from its checkpoint, Give Up reloads the current slot.
#include "runtime/audio.h"
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr const char* kGameoverSprite = "spr_gameover";
inline constexpr const char* kBrokenSoulSprite = "spr_battle_soul_break";
inline constexpr const char* kWholeSoulSprite = "spr_battle_soul_red";

namespace GAMEOVER_SOUL {
inline constexpr int NONE = 0, BROKEN = 1, WHOLE = 2;
}  // namespace GAMEOVER_SOUL

// The controller's frame timers, by what they do.
namespace GAMEOVER_TIMER {
inline constexpr int BREAK = 0, MOVE = 5, FADE_IN = 6, RETRY_MEND = 7, GIVE_UP_SHATTER = 9, RETRY_LEAVE = 10,
                     GIVE_UP_LEAVE = 11;
}  // namespace GAMEOVER_TIMER

class gameover : public rt::Instance {
 public:
  double soulx = 320, souly = 240;  // the soul on the screen layer
  int temp = GAMEOVER_SOUL::WHOLE;
  int temp1 = 0;  // 1 once the music has started

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void break_soul();
  void move_soul();
  void fade_in();
  void ask();
  void mend_soul();
  void shatter_soul();
  void retry();
  void give_up();
};

// What the question's closing command does with the heart's choice: the screen fades to black
// over 100 frames, the music fades out over a second, and choice 0 arms Retry's timers (7 in 30
// frames, 10 in 140), any other choice Give Up's (9 in 40, 11 in 140).
void Gameover_Choose(Game& game, int choice);
// The game-over music stream (`global._bgm_gameover`); -1 when it is not open.
rt::SoundId gameover_music(Game& game);

}  // namespace hw
