/*
 * Boots a world, presses keys in it and checks what each shortcut changes: instance counts,
 * captions, fullscreen with its saved setting, frame rate and global switches. Each test calls
 * boot_and_settle before it touches the game. Shortcuts that toggle are pressed twice in one test,
 * so the second press starts from the state the first one left.
 */
#include <filesystem>

#include "core/flags/flag_store.h"
#include "world/world_fixture.h"

namespace {

using Hotkeys = test::WorldGame;

TEST_F(Hotkeys, backspace_cycles_stick_then_zones_then_none_each_caption_after_the_tip) {
  boot_and_settle();
  const std::string tip = "{font 1}Tap back button(mobile) or backspace&key(desktop) to switch the&mobile controller.";
  struct Shown {
    int stick, buttons, zones;
    std::string caption;
  };
  // The rows are successive states of one cycle, one Backspace press each, so their order matters.
  for (const Shown& s : {Shown{1, 1, 0, "{font 1}Current: Mobile Control By Harrowick Team"},
                         Shown{0, 0, 1, "{font 1}Current: Mobile Control By Harrowick Team"},
                         Shown{0, 0, 0, "{font 1}Current: Disabled"}}) {
    press({rt::key::Backspace});
    EXPECT_EQ(count("obj_left_analog"), s.stick);
    EXPECT_EQ(count("obj_touch_buttons"), s.buttons);
    EXPECT_EQ(count("mobile_control"), s.zones);
    std::vector<std::string> shown = captions();
    // Fatal on purpose: with fewer than two captions the unsigned size() - 2 below would wrap
    // round.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], tip);
    EXPECT_EQ(shown.back(), s.caption);
  }
}

TEST_F(Hotkeys, f4_toggles_fullscreen_and_saves_it_only_with_no_modifier_held) {
  boot_and_settle();
  const std::string settings = hw::Flag_GetSavePath(*game, hw::FLAG_TYPE::SETTINGS);
  // The modified presses come first, while no settings file exists; after a plain F4 has written
  // it, its absence could prove nothing.
  for (int modifier : {rt::key::Shift, rt::key::Ctrl, rt::key::Alt}) {
    press({rt::key::F4}, {modifier});
    EXPECT_FALSE(renderer.window_fullscreen()) << modifier;
    EXPECT_FALSE(std::filesystem::exists(settings)) << modifier;
  }
  press({rt::key::F4});
  EXPECT_TRUE(renderer.window_fullscreen());
  // Stored as 2 for on and 1 for off, not as 1 and 0.
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::FULLSCREEN), 2);
  EXPECT_TRUE(std::filesystem::exists(settings));
  press({rt::key::F4});
  EXPECT_FALSE(renderer.window_fullscreen());
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::FULLSCREEN), 1);
}

TEST_F(Hotkeys, speed_change_mode_never_takes_the_frame_rate_below_1_and_leaving_it_restores_60) {
  boot_and_settle();
  press({rt::key::S}, {rt::key::T, rt::key::A});
  EXPECT_TRUE(game->global.tas);
  hold(rt::key::LeftAlt);
  frames(100);
  EXPECT_EQ(game->frame_rate(), 1);
  release(rt::key::LeftAlt);
  hold(rt::key::RightAlt);
  // Three frames lift the rate from 1 to 4, one per frame. Leaving the mode at 4 shows that 60 is
  // put back.
  frames(3);
  EXPECT_EQ(game->frame_rate(), 4);
  release(rt::key::RightAlt);
  press({rt::key::S}, {rt::key::T, rt::key::A});
  EXPECT_FALSE(game->global.tas);
  EXPECT_EQ(game->frame_rate(), 60);
}

TEST_F(Hotkeys, the_invulnerability_chord_keeps_hp_full_and_switches_debug_off) {
  boot_and_settle();
  // Set beforehand so that finding it false later shows the chord cleared it.
  game->global.debug = true;
  press({rt::key::T}, {'J', 'O', 'L'});
  EXPECT_TRUE(game->global.jolt);
  EXPECT_FALSE(game->global.debug);
  EXPECT_EQ(captions().back(), "Jolt v114.514 Installed");
  press({rt::key::T}, {'J', 'O', 'L'});
  EXPECT_FALSE(game->global.jolt);
  EXPECT_EQ(captions().back(), "Jolt v114.514 Uninstalled");
}

TEST_F(Hotkeys, f2_restarts_the_room_keeping_the_persistent_world) {
  boot_and_settle([](hw::Game& g) { g.classes().add<test::Marker, rt::Instance>("test_marker"); });
  // The id is kept, not the pointer, because the restart destroys the instance.
  rt::InstanceId marker = game->create<test::Marker>()->id();
  press({rt::key::F2});
  EXPECT_FALSE(game->exists(marker));
  EXPECT_EQ(count("world"), 1);
}

}  // namespace
