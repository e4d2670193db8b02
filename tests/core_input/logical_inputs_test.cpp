/*
 * Queues key, pad and mouse events for single frames and checks the state each logical input takes
 * from them. An input may have several bindings: idle ones are passed over, and among the active
 * ones the last bound decides. An override goes before all of them until it is removed. Pressed
 * and released last one frame, so the tests read the state right after the frame that caused it
 * and run an idle frame when they need it to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/input/default_bindings.h"
#include "core/input/logical_inputs.h"
#include "core_input/game_fixture.h"

namespace {

using hw::Game;
namespace INPUT = hw::INPUT;
namespace INPUT_STATE = hw::INPUT_STATE;
namespace INPUT_TYPE = hw::INPUT_TYPE;
namespace key = rt::key;

struct LogicalInputs : ::testing::Test, test::HeadlessGame {
  LogicalInputs() { hw::bind_default_inputs(game); }
  int state(int input) { return hw::Input_GetState(game, input); }
};

// Two keys of one input: the first is held, then the second changes. The later binding decides.
struct TwoKeyCase {
  const char* name;
  int held_key, changing_key;
  // For a key that goes up, both keys are first pressed together, since a key has to be down
  // before it can be released.
  bool goes_down;  // else it goes up after being held too
  int expected;
};

TEST_F(LogicalInputs, the_last_active_binding_in_bind_order_decides) {
  // CONFIRM has Enter bound before Z. Z therefore decides whenever it is active: pressing Enter
  // while Z is held stays HELD, and letting Z go reads RELEASED although Enter is still down.
  const std::vector<TwoKeyCase> cases{
      {"Enter held, Z pressed", key::Enter, key::Z, true, INPUT_STATE::PRESSED},
      {"Z held, Enter pressed", key::Z, key::Enter, true, INPUT_STATE::HELD},
      {"Z held, Enter released", key::Z, key::Enter, false, INPUT_STATE::HELD},
      {"Enter held, Z released", key::Enter, key::Z, false, INPUT_STATE::RELEASED},
  };
  for (const TwoKeyCase& c : cases) {
    frame([&](Game&) {
      input.key_down(c.held_key);
      if (!c.goes_down) input.key_down(c.changing_key);
    });
    // An idle frame turns the first presses into held keys, so that the next frame contains a
    // single change.
    frame();
    frame([&](Game&) {
      if (c.goes_down)
        input.key_down(c.changing_key);
      else
        input.key_up(c.changing_key);
    });
    EXPECT_EQ(state(INPUT::CONFIRM), c.expected) << c.name;
    // Everything goes up and the released state gets a frame to pass, or it would leak into the
    // next case.
    frame([&](Game&) { input.release_physical_keys(); });
    frame();
  }
}

TEST_F(LogicalInputs, a_key_reads_pressed_held_released_then_none) {
  frame([&](Game&) { input.key_down(key::X); });
  EXPECT_EQ(state(INPUT::CANCEL), INPUT_STATE::PRESSED);
  EXPECT_TRUE(hw::Input_IsPressed(game, INPUT::CANCEL));
  // The frame of the press already counts as held, while the frame of the release below no longer
  // does.
  EXPECT_TRUE(hw::Input_IsHeld(game, INPUT::CANCEL));
  frame();
  EXPECT_EQ(state(INPUT::CANCEL), INPUT_STATE::HELD);
  EXPECT_FALSE(hw::Input_IsPressed(game, INPUT::CANCEL));
  frame([&](Game&) { input.key_up(key::X); });
  EXPECT_EQ(state(INPUT::CANCEL), INPUT_STATE::RELEASED);
  EXPECT_FALSE(hw::Input_IsHeld(game, INPUT::CANCEL));
  EXPECT_TRUE(hw::Input_IsReleased(game, INPUT::CANCEL));
  frame();
  EXPECT_EQ(state(INPUT::CANCEL), INPUT_STATE::NONE);
}

TEST_F(LogicalInputs, an_override_holds_until_removed_whatever_the_keys_do) {
  EXPECT_TRUE(hw::Input_SetStateOverride(game, INPUT::CONFIRM, INPUT_STATE::PRESSED));
  for (int n = 0; n < 3; ++n) {
    // Enter goes down in the second round and up in the third, and the input still reads pressed
    // three frames running, which a real key never would.
    frame([&](Game&) { n == 1 ? input.key_down(key::Enter) : input.key_up(key::Enter); });
    EXPECT_TRUE(hw::Input_IsPressed(game, INPUT::CONFIRM)) << n;
  }
  EXPECT_TRUE(hw::Input_RemoveStateOverride(game, INPUT::CONFIRM));
  // The keys were followed underneath the override. Enter went up in the last frame, so RELEASED
  // shows at once, without another frame.
  EXPECT_EQ(state(INPUT::CONFIRM), INPUT_STATE::RELEASED);
  EXPECT_FALSE(hw::Input_RemoveStateOverride(game, INPUT::CONFIRM));
}

TEST_F(LogicalInputs, refusals_and_inputs_without_bindings) {
  // Binding types 3 and -1 are both refused, and a refused bind leaves nothing behind: the unbind
  // finds nothing to remove and the A key has no effect on input 9.
  EXPECT_FALSE(hw::Input_Bind(game, 9, 3, 0, key::A));
  EXPECT_FALSE(hw::Input_Bind(game, 9, -1, 0, key::A));
  EXPECT_FALSE(hw::Input_Unbind(game, 9));
  frame([&](Game&) { input.key_down(key::A); });
  EXPECT_EQ(state(9), INPUT_STATE::NONE);

  // Unbinding takes away the default bindings of this one input, so its own arrow key no longer
  // moves it.
  EXPECT_TRUE(hw::Input_Unbind(game, INPUT::UP));
  frame([&](Game&) { input.key_down(key::Up); });
  EXPECT_EQ(state(INPUT::UP), INPUT_STATE::NONE);

  // After this even the inputs with default bindings answer NONE.
  EXPECT_TRUE(hw::Input_Uninit(game));
  EXPECT_EQ(state(INPUT::CONFIRM), INPUT_STATE::NONE);
}

TEST_F(LogicalInputs, pad_and_mouse_bindings_read_their_devices) {
  // The device number 1 means the second pad, so two are connected below and the button is set on
  // slot 1.
  EXPECT_TRUE(hw::Input_Bind(game, 7, INPUT_TYPE::GAMEPAD, 1, static_cast<int>(rt::PadButton::Start)));
  EXPECT_TRUE(hw::Input_Bind(game, 8, INPUT_TYPE::MOUSE, 0, static_cast<int>(rt::MouseButton::Right)));
  // This bind is accepted and comes after the right button's, yet being idle it does not hide that
  // button's press.
  EXPECT_TRUE(hw::Input_Bind(game, 8, INPUT_TYPE::MOUSE, 0, 99));  // no such button: always idle
  frame([&](Game&) {
    input.pads().connect(10);
    input.pads().connect(11);
    input.pads().set_button(1, rt::PadButton::Start, true);
    input.mouse_button(rt::MouseButton::Right, true);
  });
  EXPECT_EQ(state(7), INPUT_STATE::PRESSED);
  EXPECT_EQ(state(8), INPUT_STATE::PRESSED);
  // Losing the pad with its button down must read as a release, not as a button stuck down. The
  // mouse input goes on to HELD, undisturbed.
  frame([&](Game&) { input.pads().disconnect(1); });
  EXPECT_EQ(state(7), INPUT_STATE::RELEASED);
  EXPECT_EQ(state(8), INPUT_STATE::HELD);
}

}  // namespace
