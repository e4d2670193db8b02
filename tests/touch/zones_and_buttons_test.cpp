// The screen-zone scheme's touches and the buttons' virtual keys.
#include <algorithm>
#include <string>
#include <vector>

#include "core/util/by_name.h"
#include "frontend/touch/mobile_control.h"
#include "frontend/touch/obj_touch_buttons.h"
#include "touch/touch_fixture.h"

namespace {

using rt::key::Enter, rt::key::Shift, rt::key::C, rt::key::Up, rt::key::Down, rt::key::Left, rt::key::Right;

// The base SetUp must run first, since it boots the game and leaves the first room; the scheme
// then gets one frame before any finger lands.
struct Zones : test::TouchGame {
  void SetUp() override {
    TouchGame::SetUp();
    hw::create_by_name(*game, "mobile_control", hw::kTouchSchemeDepth);
    frames(1);
  }
};

TEST_F(Zones, each_column_and_the_pad_hold_their_keys_while_touched) {
  struct Case {
    rt::Point at;
    std::vector<int> keys;
  };
  // 560 and 559 pin the edge between two columns: x 560 still holds Enter, one pixel to its left
  // holds Shift. On the pad, 100 px from (140, 360) along one axis holds one key and along both
  // axes two, so (240, 260) gives Right and Up, while (140, 360) itself holds Right rather than
  // nothing.
  const Case cases[] = {{{600, 100}, {Enter}},       {{560, 470}, {Enter}},      {{559, 10}, {Shift}},
                        {{480, 240}, {Shift}},       {{400, 240}, {C}},          {{240, 360}, {Right}},
                        {{140, 360}, {Right}},       {{240, 260}, {Right, Up}},  {{40, 360}, {Left}},
                        {{140, 460}, {Down}},        {{40, 460}, {Left, Down}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    finger_down(1, c.at);
    frames(1);
    // All seven keys are checked, so a zone that holds one key too many fails as well.
    for (int key : {Enter, Shift, C, Up, Down, Left, Right})
      EXPECT_EQ(held(key), std::ranges::find(c.keys, key) != c.keys.end()) << key;
    finger_up(1, c.at);
    frames(1);
    for (int key : c.keys) EXPECT_FALSE(held(key)) << key;
  }
}

TEST_F(Zones, a_fifth_touch_is_ignored_and_the_pad_follows_the_first_of_two) {
  finger_down(1, {240, 360});  // right
  finger_down(2, {40, 360});   // left: the pad is taken
  finger_down(3, {140, 100});  // up: still taken
  finger_down(4, {420, 100});  // C
  // Fingers 2 and 3 hold no key but still use up two of the four places, so this one finds none
  // left.
  finger_down(5, {600, 100});  // a fifth: Enter ignored
  frames(1);
  EXPECT_TRUE(held(Right));
  EXPECT_FALSE(held(Left));
  EXPECT_FALSE(held(Up));
  EXPECT_TRUE(held(C));
  EXPECT_FALSE(held(Enter));
}

TEST_F(Zones, a_second_finger_on_a_held_key_presses_it_anew) {
  finger_down(1, {600, 100});
  frames(1);
  EXPECT_TRUE(input().key_pressed(Enter));
  frames(1);
  EXPECT_FALSE(input().key_pressed(Enter));
  // (620, 300) lies in the Enter column too, so the key is pressed again without having been
  // released.
  finger_down(2, {620, 300});
  frames(1);
  EXPECT_TRUE(input().key_pressed(Enter));
  finger_up(1, {600, 100});
  frames(1);
  EXPECT_TRUE(held(Enter)) << "the second finger still wants it";
}

TEST_F(Zones, keys_held_on_the_keyboard_stay_held) {
  hold(Shift);
  frames(2);
  EXPECT_TRUE(held(Shift));
  // (500, 100) is in the Shift column, so lifting this finger would drop the key if the keyboard's
  // hold did not count.
  finger_down(1, {500, 100});
  frames(1);
  finger_up(1, {500, 100});
  frames(1);
  EXPECT_TRUE(held(Shift));
}

struct Buttons : test::TouchGame {
  void SetUp() override {
    TouchGame::SetUp();
    hw::create_stick_scheme(*game);
    frames(1);
  }
  std::size_t virtual_keys() { return input().touch().virtual_keys().size(); }
};

TEST_F(Buttons, four_virtual_keys_over_room_changes_never_doubled_and_gone_with_the_scheme) {
  EXPECT_EQ(virtual_keys(), 4u);
  for (const char* room : {"room_menu", "room_lobby", "room_menu"}) {
    game->room_goto(game->room_find(room));
    frames(1);
    EXPECT_EQ(virtual_keys(), 4u) << room;
    EXPECT_EQ(count("obj_touch_buttons"), 1);
  }
  game->room_restart();
  frames(1);
  EXPECT_EQ(virtual_keys(), 4u);
  finger_down(1, {480, 385});
  frames(1);
  ASSERT_TRUE(held(rt::key::C));
  hw::cycle_touch_scheme(*game);
  // No frame runs after the switch: the virtual keys, and the C held through one of them, go at
  // once.
  EXPECT_EQ(virtual_keys(), 0u);
  EXPECT_FALSE(held(rt::key::C));
  hw::create_stick_scheme(*game);
  press({rt::key::F1});  // a restart removes every instance, the scheme's keys with it
  EXPECT_EQ(count("obj_touch_buttons"), 0);
  EXPECT_EQ(virtual_keys(), 0u);
}

TEST_F(Buttons, each_key_lights_its_picture_while_held_at_half_alpha) {
  finger_down(1, {590, 385});  // Z
  frames(1);
  EXPECT_TRUE(held(rt::key::Z));
  int drawn = 0;
  for (const rt::RecordedSprite& s : renderer.sprites) {
    const rt::SpriteInfo* info = game->sprites().get(s.sprite);
    if (!info || !info->name.starts_with("spr_button_")) continue;
    const std::string& name = info->name;
    ++drawn;
    // The Z key's picture is spr_button_b; it alone shows frame 1, the other three frame 0.
    EXPECT_EQ(s.frame, name == "spr_button_b" ? 1 : 0) << name;
    EXPECT_EQ(s.alpha, 0.5);
    EXPECT_EQ(s.xscale, 2.5);
  }
  // Without this count the loop would pass even if no button had been drawn.
  EXPECT_EQ(drawn, 4);
  EXPECT_FALSE(input().touch().virtual_keys_shown);
  game->global.debug = true;
  frames(1);
  EXPECT_TRUE(input().touch().virtual_keys_shown);
}

}  // namespace
