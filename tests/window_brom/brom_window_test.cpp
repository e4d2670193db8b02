// The Brom core fight in a real window: the lead-in room, the intro with the figure over the core
// backdrop and the key hint, the first attacks in step with the music after the skip, the
// closing speech with the FIGHT button in the box, and the dust of the kill sequence. Each stage
// is saved as a picture into the folder HARROWICK_SHOTS names, when it names one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/encounter/encounter_start.h"
#include "battle/menu/battle_button.h"
#include "battle/soul_calls.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/turn.h"
#include "core/input/input_codes.h"
#include "core/input/logical_inputs.h"
#include "window/screen_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kBone{244, 240, 228}, kCoat{176, 84, 40};

class BromWindowTest : public ScreenWindowTest<> {
 protected:
  void SetUp() override { open("room_core_brom"); }
  hw::battle_brom_core_turn0* turn() { return game.first<hw::battle_brom_core_turn0>(); }
  double timer() { return turn() ? turn()->frame_timer : -2; }
  void shot(const std::string& name) {
    if (const char* folder = std::getenv("HARROWICK_SHOTS")) renderer.save_screenshot(std::string(folder) + "/" + name);
  }
  // A key as the window delivers it: down in one frame, up in the next.
  void press_key(SDL_Scancode scancode, SDL_Keycode sym) {
    for (Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_Event event{};
      event.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.state = state;
      event.key.keysym.scancode = scancode;
      event.key.keysym.sym = sym;
      ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
      frames(1);
    }
  }
  void confirm() {
    hw::Input_SetStateOverride(game, hw::INPUT::CONFIRM, hw::INPUT_STATE::PRESSED);
    frames(1);
    hw::Input_RemoveStateOverride(game, hw::INPUT::CONFIRM);
    frames(1);
  }
  int bubbles() { return game.count(game.classes().id_of<hw::battle_dialog_enemy>()); }
  void run_to(double frame) {
    for (int n = 0; n < 2000 && turn() && timer() < frame; ++n) frames(1);
  }
  void confirm_bubbles() {
    for (int n = 0; n < 400 && bubbles() > 0; ++n) {
      confirm();
      frames(8);
    }
  }
};

TEST_F(BromWindowTest, the_fight_shows_from_its_intro_through_the_attacks_to_the_dust) {
  frames(5);
  shot("brom_room.png");
  EXPECT_FALSE(find(Rgb{0x60, 0x60, 0x60}, 0, 0, 640, 480).empty() && lit_box(0, 0, 640, 480).empty())
      << "the corridor shows";

  game.global.jolt = true;  // the soul lives through every hit
  ASSERT_TRUE(hw::Encounter_Start(game, 2, false));
  for (int n = 0; n < 300 && timer() < 120; ++n) frames(1);
  ASSERT_GE(timer(), 120);
  shot("brom_intro.png");
  EXPECT_FALSE(find(kBone, 280, 90, 360, 160).empty()) << "the skull above the slot's centre";
  EXPECT_FALSE(find(kCoat, 270, 140, 370, 210).empty()) << "the coat under it";
  EXPECT_TRUE(lit(10, 10, 250, 40)) << "the key hint";
  EXPECT_EQ(bubbles(), 1) << "the intro bubble";

  press_key(SDL_SCANCODE_C, SDLK_c);
  EXPECT_EQ(timer(), 1501) << "the window's C key skips the intro";
  run_to(1690);
  shot("brom_attacks.png");
  EXPECT_FALSE(find(kWhite, 262, 262, 378, 378).empty()) << "bones in the box";
  const auto* enemy = game.first<hw::battle_enemy_brom_core>();
  EXPECT_NEAR(enemy->music.audio, (timer() + 19) / 60, 1e-6) << "the clock a fixed 19 frames ahead after the skip";
  // The music plays in real time: a slow frame lets it run ahead until the next begin step pulls
  // it back, so it is never more than that frame's work and a mixer step off.
  const double slack = 0.1 + 2 * game.frame_work_ms() / 1000;
  EXPECT_NEAR(game.audio().position(enemy->music.bgm), enemy->music.audio, slack) << "the music in step";

  hw::destroy_bubbles(game);
  turn()->frame_timer = 10479;  // straight to the closing speech
  run_to(10480);
  for (int n = 0; n < 10 && bubbles() == 0; ++n) frames(1);
  confirm_bubbles();
  frames(241);
  hw::battle_button_fight* button = game.first<hw::battle_button_fight>();
  ASSERT_NE(button, nullptr);
  rt::Instance* soul = hw::soul_of(game);
  soul->x = button->x;
  soul->y = button->y;
  frames(2);
  shot("brom_button.png");
  const Box lit_button = lit_box(250, 295, 390, 345);
  EXPECT_GT(lit_button.right - lit_button.left, 60) << "the button, wider than the soul on it, in the box";
  confirm();
  for (int n = 0; n < 600 && bubbles() == 0; ++n) frames(1);
  confirm_bubbles();
  frames(185);
  shot("brom_dust.png");
  EXPECT_FALSE(game.first<hw::battle_enemy_brom_core>()->visible);
  for (int n = 0; n < 600 && hw::battle_of(game); ++n) frames(1);
  EXPECT_EQ(game.room_name(game.room()), "room_core_brom") << "the battle ends back in the room";
}

}  // namespace
}  // namespace test
