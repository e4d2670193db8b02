// The whole road from start to the naming screen, then the touch schemes cycled with Backspace
// and driven with the mouse, which acts as a finger where there is no touchscreen.
#include "frontend/title/menu.h"
#include "touch/touch_fixture.h"

namespace {

struct BootRoad : test::WorldGame {
  void mouse(rt::Point at, bool down) {
    platform.queue([=](rt::Runtime& r) {
      r.input().mouse_move(at.x, at.y);
      r.input().mouse_button(rt::MouseButton::Left, down);
    });
  }
  void drag(rt::Point from, rt::Point to) {
    mouse(from, true);
    frames(1);
    platform.queue([=](rt::Runtime& r) { r.input().mouse_move(to.x, to.y); });
    frames(1);
    mouse(to, false);
    frames(2);
  }
  void tap(rt::Point at) {
    mouse(at, true);
    frames(1);
    mouse(at, false);
    frames(4);
  }
  hw::menu& menu() { return *game->first<hw::menu>(); }
};

TEST_F(BootRoad, start_logo_warning_title_then_the_schemes_move_the_naming_cursor) {
  boot_and_settle();
  frames(30);
  ASSERT_EQ(room(), "room_logo");
  press({rt::key::Enter});
  ASSERT_EQ(room(), "room_warning");
  press({rt::key::Enter});
  frames(84);
  ASSERT_EQ(room(), "room_menu");
  press({rt::key::Enter});  // Begin Game
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::NAMING);
  const int start = menu()._choice_naming_letter;

  press({rt::key::Backspace});  // the stick and its buttons
  drag({100, 380}, {160, 380});
  EXPECT_EQ(menu()._choice_naming_letter, start + 1) << "the stick's Right";
  tap({40, 380});
  EXPECT_EQ(menu()._choice_naming_letter, start) << "a tap on the stick's Left";

  press({rt::key::Backspace});  // the screen zones
  tap({240, 360});
  EXPECT_EQ(menu()._choice_naming_letter, start + 1) << "the pad's Right";
  tap({600, 100});
  EXPECT_EQ(menu()._naming_name.size(), 1u) << "the Enter column types the letter";
}

}  // namespace
