/*
 * Feeds pad events to a bare headless game, runs the bridge by hand and checks what comes out as
 * keys and logical inputs. The bridge turns buttons and stick into key presses according to
 * global.controller, and the default bindings turn those keys into inputs such as CONFIRM, so a
 * test can look at either end. Within a frame the pad's events have to come before the bridge, and
 * keys it holds stay down from one frame to the next. The last test leaves the bridge out and
 * reads the pad through its verbs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/input/default_bindings.h"
#include "core/input/gamepad_bridge.h"
#include "core/input/logical_inputs.h"
#include "core_input/game_fixture.h"

namespace {

using hw::Game;
using rt::PadButton;
namespace INPUT = hw::INPUT;
namespace key = rt::key;

struct GamepadBridge : ::testing::Test, test::HeadlessGame {
  // The first pad connected gets slot 0 whatever number connect is given, which is why the tests
  // address pad 0.
  GamepadBridge() {
    hw::bind_default_inputs(game);
    frame([](Game& g) { g.input().pads().connect(42); });
  }
  // A frame in which the pad's events arrive and then the bridge runs, as the world's begin step does.
  void pad_frame(std::function<void(rt::Gamepads&)> events = {}) {
    // Both steps run inside the poll, so the bridge sees this frame's pad changes and its key
    // presses count for the same frame. A test can therefore check IsPressed straight after the
    // call.
    frame([events](Game& g) {
      if (events) events(g.input().pads());
      hw::run_gamepad_bridge(g);
    });
  }
  void button(PadButton b, bool down) {
    pad_frame([=](rt::Gamepads& pads) { pads.set_button(0, b, down); });
  }
};

struct LayoutCase {
  double controller;
  PadButton button;
  int input_pressed;
};

TEST_F(GamepadBridge, the_two_layouts_swap_confirm_and_cancel) {
  // In layout 1 the right button confirms, the bottom one cancels and the top one opens the menu.
  // In layout 2 bottom and right trade places and the menu moves to the left button.
  const std::vector<LayoutCase> cases{
      {1, PadButton::FaceRight, INPUT::CONFIRM}, {1, PadButton::FaceBottom, INPUT::CANCEL},
      {1, PadButton::FaceTop, INPUT::MENU},      {2, PadButton::FaceBottom, INPUT::CONFIRM},
      {2, PadButton::FaceRight, INPUT::CANCEL},  {2, PadButton::FaceLeft, INPUT::MENU},
  };
  for (const LayoutCase& c : cases) {
    game.global.controller = c.controller;
    button(c.button, true);
    // All three inputs are read for each button, so a button that also set off a second one would
    // fail.
    for (int input : {INPUT::CONFIRM, INPUT::CANCEL, INPUT::MENU})
      EXPECT_EQ(hw::Input_IsPressed(game, input), input == c.input_pressed)
          << "layout " << c.controller << " button " << static_cast<int>(c.button) << " input " << input;
    // The button is released under the layout that pressed it, and the idle frame after it lets
    // the released state pass before the next case changes the layout.
    button(c.button, false);
    pad_frame();
  }
}

TEST_F(GamepadBridge, stick_dpad_select_and_start_hold_their_keys) {
  game.global.controller = 2;
  pad_frame([](rt::Gamepads& pads) {
    // The stick points left while the D-pad points right, so LEFT and the D key must both be
    // pressed, neither cancelling the other.
    pads.set_axis(0, rt::PadAxis::LeftX, -0.9);
    pads.set_axis(0, rt::PadAxis::LeftY, 0.2);  // inside the dead zone
    pads.set_button(0, PadButton::DpadRight, true);
    pads.set_button(0, PadButton::Back, true);
    pads.set_button(0, PadButton::Start, true);
  });
  EXPECT_TRUE(hw::Input_IsPressed(game, INPUT::LEFT));
  EXPECT_FALSE(hw::Input_IsHeld(game, INPUT::DOWN));
  // D comes from the D-pad, F2 from Back and Esc from Start.
  for (int k : {key::D, key::F2, key::Esc}) EXPECT_TRUE(input.key_pressed(k)) << k;
  pad_frame();
  EXPECT_TRUE(input.key_held(key::Esc));  // held for as long as Start is: the quit timer counts it
  pad_frame([](rt::Gamepads& pads) { pads.set_button(0, PadButton::Start, false); });
  EXPECT_TRUE(input.key_released(key::Esc));
}

TEST_F(GamepadBridge, a_quick_tap_of_a_button_still_presses_its_key) {
  game.global.controller = 2;
  // Both events arrive in one poll, so the button is already up when the bridge runs. The press
  // must still last this frame, with the release following in the next.
  pad_frame([](rt::Gamepads& pads) {
    pads.set_button(0, PadButton::FaceBottom, true);
    pads.set_button(0, PadButton::FaceBottom, false);
  });
  EXPECT_TRUE(hw::Input_IsPressed(game, INPUT::CONFIRM));
  pad_frame();
  EXPECT_TRUE(hw::Input_IsReleased(game, INPUT::CONFIRM));
}

TEST_F(GamepadBridge, its_releases_never_cancel_a_key_the_player_holds) {
  game.global.controller = 2;
  // Enter goes down as a physical key, in a frame without the bridge. The bottom button then
  // bridges to the same key, and letting it go must leave the player's own press in place: HELD,
  // not RELEASED.
  frame([](Game& g) { g.input().key_down(key::Enter); });
  button(PadButton::FaceBottom, true);
  button(PadButton::FaceBottom, false);
  EXPECT_TRUE(input.key_held(key::Enter));
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), hw::INPUT_STATE::HELD);
}

TEST_F(GamepadBridge, does_nothing_without_a_layout_and_game_end_lets_every_key_go) {
  game.global.controller = 0;
  // The button is ignored here but stays down on the pad, and the second half of the test relies
  // on that.
  button(PadButton::FaceBottom, true);
  EXPECT_FALSE(input.key_held(key::Enter));

  game.global.controller = 1;
  pad_frame([](rt::Gamepads& pads) {
    pads.set_axis(0, rt::PadAxis::LeftY, -1);
    pads.set_button(0, PadButton::FaceLeft, true);
  });
  EXPECT_TRUE(input.key_held(key::Up));
  EXPECT_TRUE(input.key_held(key::Space));
  EXPECT_TRUE(input.key_held(key::Shift));  // the bottom button, still down, cancels here
  hw::release_bridged_keys(game);
  // Goes through the whole table of bridged verbs, so a key that was never pressed here is checked
  // as well.
  for (const hw::BridgedVerb& b : hw::kBridgedVerbs) EXPECT_FALSE(input.key_held(b.xbox_key)) << b.verb;
}

// No layout is set and the bridge never runs, so the verbs come from the pad alone and the Down
// key stays up at the end. A verb is pressed for one frame and then held, and an unknown name
// reads as not held.
TEST(GamepadProfile, the_controller_screen_reads_verbs_before_any_layout) {
  test::HeadlessGame h;
  h.frame([](Game& g) { g.input().pads().connect(5); });
  const rt::PadVerbs& verbs = h.game.logical_inputs.pad_verbs();
  h.frame([](Game& g) { g.input().pads().set_axis(0, rt::PadAxis::LeftY, 0.8); });
  EXPECT_TRUE(verbs.pressed(h.input.pads(), "down"));
  h.frame();
  EXPECT_TRUE(verbs.held(h.input.pads(), "down"));
  EXPECT_FALSE(verbs.pressed(h.input.pads(), "down"));
  h.frame([](Game& g) { g.input().pads().set_axis(0, rt::PadAxis::TriggerRight, 1); });
  EXPECT_TRUE(verbs.pressed(h.input.pads(), "shoot"));
  EXPECT_FALSE(verbs.held(h.input.pads(), "no_such_verb"));
  EXPECT_FALSE(h.input.key_held(key::Down));
}

}  // namespace
