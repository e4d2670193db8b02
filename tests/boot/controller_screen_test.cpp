// The controller-choice screen driven by keyboard and a fake pad: which row each input reaches,
// which inputs take the choice on which row, and the way on to the logo.
#include <string>

#include "core/input/logical_inputs.h"
#include "frontend/boot/obj_controller.h"
#include "text/text_typer.h"
#include "world/world_fixture.h"

namespace {

// PadUp and PadDown are tilts of the left stick, not the D-pad; PadConfirm is the bottom face
// button and PadCancel the right one.
enum class Push { Up, Down, PadUp, PadDown, Enter, PadConfirm, PadCancel };

struct ControllerScreen : test::WorldGame {
  // The slot that connect gave the pad, filled in during the boot; the queued pad events are
  // addressed to it.
  int pad = -1;

  void SetUp() override {
    // The pad is connected inside the boot callback, before the first room has run its 31 frames.
    // With it there, that room leads here and not to the logo.
    boot_and_settle([this](hw::Game& g) {
      g.input().pads().set_supported(true);
      pad = g.input().pads().connect(7);
    });
    frames(31);
    ASSERT_EQ(room(), "room_controller");
  }
  // Looked up afresh on each call, because the table test enters the room again for each case and
  // a kept reference would point at the old screen.
  hw::obj_controller& screen() { return *game->first<hw::obj_controller>(); }
  // Only queues the change. It reaches the pad at the poll of a later frame, so a frames() call
  // has to follow before anything can be checked.
  void pad_event(const std::function<void(rt::Gamepads&)>& change) {
    platform.queue([change](rt::Runtime& r) { change(r.input().pads()); });
  }
  void push(Push p) {
    using rt::PadAxis, rt::PadButton;
    // A local copy, so that the queued lambdas, which run later, carry the slot by value.
    const int slot = pad;
    // Down and up are put in separate frames: the screen gets one frame with the button down, and
    // the pad is idle again before the next push.
    auto button = [&](PadButton b) {
      pad_event([=](rt::Gamepads& g) { g.set_button(slot, b, true); });
      frames(1);
      pad_event([=](rt::Gamepads& g) { g.set_button(slot, b, false); });
      frames(1);
    };
    // Negative y is up. The stick goes back to 0 afterwards, so the next tilt counts as a new one.
    auto stick = [&](double y) {
      pad_event([=](rt::Gamepads& g) { g.set_axis(slot, PadAxis::LeftY, y); });
      frames(1);
      pad_event([=](rt::Gamepads& g) { g.set_axis(slot, PadAxis::LeftY, 0); });
      frames(1);
    };
    switch (p) {
      case Push::Up: return press({rt::key::Up});
      case Push::Down: return press({rt::key::Down});
      case Push::PadUp: return stick(-1);
      case Push::PadDown: return stick(1);
      case Push::Enter: return press({rt::key::Enter});
      case Push::PadConfirm: return button(PadButton::FaceBottom);
      case Push::PadCancel: return button(PadButton::FaceRight);
    }
  }
  // Gives an empty string when the id finds no instance or one that is not a text_typer, since the
  // cast then yields null.
  std::string text(rt::InstanceId typer) {
    auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
    return t ? t->text() : "";
  }
};

TEST_F(ControllerScreen, each_input_on_each_row_moves_or_takes_the_choice) {
  struct Case {
    int row;
    Push push;
    int choice;
    bool switched, taken;
  };
  // The list does not wrap: Up on row 0 and Down on row 2 stay put. Row 0 ignores the pad's bottom
  // button, row 1 is taken by the right button and row 2 by the bottom one, so PadConfirm on row 1
  // must neither move nor take.
  const Case cases[] = {
      {0, Push::Up, 0, false, false},        {2, Push::Down, 2, false, false},
      {0, Push::Down, 1, true, false},       {1, Push::PadDown, 2, true, false},
      {2, Push::PadUp, 1, true, false},      {1, Push::Up, 0, true, false},
      {0, Push::Enter, 0, false, true},      {2, Push::Enter, 2, false, true},
      {1, Push::PadCancel, 1, false, true},  {2, Push::PadConfirm, 2, false, true},
      {1, Push::PadConfirm, 1, false, false}, {2, Push::PadCancel, 2, false, false},
      {0, Push::PadConfirm, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " push " << static_cast<int>(c.push));
    // A case may end with the choice taken and the texts gone, so each one starts on a newly
    // entered room.
    game->room_goto(game->room_find("room_controller"));
    frames(1);
    screen().choice = c.row;
    // A frame passes after the row is set by hand, so that whatever the screen does about it comes
    // before the sound log is cleared.
    frames(1);
    parts.audio->played.clear();
    push(c.push);
    EXPECT_EQ(screen().choice, c.choice);
    EXPECT_EQ(screen().temp, c.taken ? 1 : 0);
    std::vector<std::string> sounds;
    if (c.switched) sounds.push_back("snd_menu_switch");
    if (c.taken) sounds.push_back("snd_menu_confirm");
    // The whole log is compared, so a push that neither moves nor takes has to be silent.
    EXPECT_EQ(parts.audio->played, sounds);
    if (!c.taken) {
      // The order matches the numbers of choice: 0 keyboard, 1 controller_n, 2 controller_x.
      // Exactly the chosen row may carry the yellow tag.
      const rt::InstanceId rows[] = {screen().keyboard, screen().controller_n, screen().controller_x};
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(text(rows[row]).find("{color `yellow`}") != std::string::npos, row == c.choice) << row;
    } else {
      EXPECT_FALSE(game->exists(screen().title));
      EXPECT_FALSE(game->exists(screen().keyboard));
    }
  }
}

TEST_F(ControllerScreen, the_choice_becomes_the_layout_and_the_logo_follows_after_60_frames) {
  screen().choice = 1;
  hold(rt::key::Enter);
  frames(1);  // taken in this frame's step
  release(rt::key::Enter);
  // With the frame that took the choice, 60 frames have now run, and the layout is still 0. The
  // next frame sets the layout and changes the room together.
  frames(59);
  EXPECT_EQ(game->global.controller, 0);
  EXPECT_EQ(room(), "room_controller");
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Controller Detected");
  frames(1);
  EXPECT_EQ(game->global.controller, 1);
  EXPECT_EQ(room(), "room_logo");
}

}  // namespace
