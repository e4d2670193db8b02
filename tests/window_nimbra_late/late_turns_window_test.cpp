// The later Nimbra turns in a real window: the whole game runs its Nimbra encounter, taken
// straight to a turn, and the frame shows what the turn is about. HARROWICK_SHOT_DIR, when set,
// receives a screenshot of each checked frame; the finale's frame rates go to the test's output.
//
// Watching a retired variant: HARROWICK_WATCH=1 HARROWICK_NIMBRA_VARIANT=battle_nimbra_turn3_old
// test_window_nimbra_late --gtest_filter='*Variant*' opens the window on the system's own video
// driver (a desktop, or xvfb-run) and plays the variant to its end at 60 frames a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_states.h"
#include "battle/encounter/encounter_start.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/input/logical_inputs.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "window/window_fixture.h"

namespace test {
namespace {

bool watching() { return std::getenv("HARROWICK_WATCH") != nullptr; }

struct Folder {
  ScratchDir dir;
  Folder() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    write_music_folder();
  }
};

class NimbraWindow : public ::testing::Test, public FramePixels {
 protected:
  Folder folder;
  rt::WindowBackends parts = watching() ? rt::make_window_backends("Nimbra", rt::kGameWidth, rt::kGameHeight)
                                        : offscreen_backends(rt::kGameWidth, rt::kGameHeight);
  rt::GlRenderer& renderer = *parts.renderer;
  hw::Game game{std::move(parts.backends)};

  NimbraWindow() {
    game.start();
    game.set_frame_rate(1e6);  // unpaced: as fast as the window can draw
    until([&] { return game.room_name(game.room()) != "room_init"; });
    game.global.debug = true;  // no greeting in turn 0; left once the chosen turn runs
    game.random().set_seed(1);
    hw::Encounter_Start(game, 3, false);
  }

  int state() { return hw::Battle_GetState(game); }
  // A turn class no FIGHT asks for, made by hand after turn 0: at turn number 16 her FIGHT makes
  // no turn of its own.
  void enter_by_hand(const std::string& turn_class) {
    until([&] {
      game.each<hw::battle_dialog_enemy>([&](hw::battle_dialog_enemy& b) { game.destroy(b); });
      return state() == hw::BATTLE_STATE::TURN || state() == hw::BATTLE_STATE::MENU;
    });
    if (state() == hw::BATTLE_STATE::TURN) hw::Battle_EndTurn(game);
    until([&] { return state() == hw::BATTLE_STATE::MENU; });
    hw::Battle_SetTurnNumber(game, 16);
    game.create(game.classes().find(turn_class), 0, 0);
    hw::Battle_SetMenu(game, hw::MENU_PAGE::NONE, false);  // the menu's texts go, as a FIGHT leaves it
    hw::Battle_SetState(game, hw::BATTLE_STATE::TURN_PREPARATION);
    game.global.debug = false;
  }
  // Kept alive by hand rather than by no-death mode, whose debug overlay would cover the frame.
  void frame() {
    hw::Player_SetHp(game, hw::Player_GetHpMax(game));
    game.step();
  }
  // Frames until `done`, undrawn: only the frames a test looks at are drawn.
  template <class F>
  void until(F done, int limit = 4000) {
    game.set_draw_events(false);
    for (int i = 0; i < limit && !done(); ++i) frame();
    game.set_draw_events(true);
  }
  // The window's keyboard is the real one: a press is a confirm given through the input override.
  void confirm() {
    hw::Input_SetStateOverride(game, hw::INPUT::CONFIRM, hw::INPUT_STATE::PRESSED);
    frame();
    hw::Input_RemoveStateOverride(game, hw::INPUT::CONFIRM);
    frame();
  }
  // Bubbles are taken away unread: this test looks at the attacks.
  void until_turn_state() {
    until([&] {
      game.each<hw::battle_dialog_enemy>([&](hw::battle_dialog_enemy& b) { game.destroy(b); });
      return state() == hw::BATTLE_STATE::TURN;
    });
  }
  void enter_turn(double n) {
    until([&] {
      game.each<hw::battle_dialog_enemy>([&](hw::battle_dialog_enemy& b) { game.destroy(b); });
      return state() == hw::BATTLE_STATE::TURN || state() == hw::BATTLE_STATE::MENU;
    });
    if (state() == hw::BATTLE_STATE::TURN) hw::Battle_EndTurn(game);
    until([&] { return state() == hw::BATTLE_STATE::MENU; });
    hw::Battle_SetTurnNumber(game, n);
    // FIGHT: confirmed on the buttons, the target and the aim, then the strike plays out.
    using namespace hw::MENU_PAGE;
    bool struck = false;
    for (int i = 0; i < 300 && state() == hw::BATTLE_STATE::MENU; ++i) {
      const int page = hw::Battle_GetMenu(game);
      struck = struck || page == FIGHT_ANIM || page == FIGHT_DAMAGE;
      if (struck) {
        frame();
        continue;
      }
      if (page == BUTTONS) hw::Battle_SetMenuChoiceButton(game, hw::MENU_BUTTON::FIGHT);
      confirm();
    }
    until_turn_state();
    game.global.debug = false;
  }
  double turn_frame(const char* turn) {
    const rt::Instance* t = game.first(game.classes().find(turn));
    return t ? t->get_number("timer") : 1e9;
  }
  void shot(const std::string& name) {
    frame();
    read(renderer);
    if (const char* dir = std::getenv("HARROWICK_SHOT_DIR")) renderer.save_screenshot(std::string(dir) + "/" + name + ".png");
  }
  // Frames per second over `n` frames of the running turn.
  double fps(int n) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return n / took.count();
  }
};

constexpr Rgb kYellowStrip{255, 255, 0};

TEST_F(NimbraWindow, Turn8ShowsTheCentreBlockAndThePocketOutsideTheBox) {
  enter_turn(8);
  ASSERT_EQ(hw::Battle_GetTurnNumber(game), 8);
  ASSERT_EQ(state(), hw::BATTLE_STATE::TURN);
  until([&] { return turn_frame("battle_nimbra_turn8") >= 100; });
  shot("nimbra_turn8");
  EXPECT_EQ(rgb(320, 320), kBlack) << "the block in the middle is a hole";
  EXPECT_TRUE(lit(250, 250, 390, 390)) << "the box's frame and bombs";
}

TEST_F(NimbraWindow, Turn11TunnelAndSpiralShowAndReportTheirFrameRate) {
  enter_turn(11);
  ASSERT_EQ(state(), hw::BATTLE_STATE::TURN);
  until([&] { return turn_frame("battle_nimbra_turn11") >= 1000; });
  const double tunnel = fps(120);
  shot("nimbra_turn11_tunnel");
  EXPECT_TRUE(lit(330, 250, 640, 400)) << "tunnel bones come from the right";
  EXPECT_FALSE(find(kYellowStrip, 0, 400, 640, 480).empty()) << "the backdrop strip at the bottom";
  until([&] { return turn_frame("battle_nimbra_turn11") >= 2700; });
  const double spiral = fps(60);
  shot("nimbra_turn11_spiral");
  std::printf("turn 11 in a window: tunnel %.0f fps, spiral %.0f fps\n", tunnel, spiral);
  RecordProperty("tunnel_fps", static_cast<int>(tunnel));
  RecordProperty("spiral_fps", static_cast<int>(spiral));
}

TEST_F(NimbraWindow, AVariantRunsInTheWindow) {
  const char* chosen = std::getenv("HARROWICK_NIMBRA_VARIANT");
  const std::string variant = chosen ? chosen : "battle_nimbra_turn2_old";
  ASSERT_NE(game.classes().find(variant), rt::kNoone) << variant;
  enter_by_hand(variant);
  if (watching()) {
    game.set_frame_rate(60);
    for (int i = 0; i < 3000 && game.room_name(game.room()) == "room_battle" && state() != hw::BATTLE_STATE::MENU; ++i)
      frame();
    return;
  }
  until_turn_state();
  for (int i = 0; i < 200; ++i) frame();
  shot(variant);
  EXPECT_TRUE(lit(250, 250, 390, 390)) << "the box and what the variant put in it";
}

}  // namespace
}  // namespace test
