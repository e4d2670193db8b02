/*
 * Boots the game with different settings files, system languages, gamepads and music folders, and
 * checks the room, window, sound and flags that result. Stored settings have to be written before
 * start(), so the tests save them in the callback that boot() runs between construction and start.
 * Tests that need several games build their own back ends, because the fixture's are moved into
 * its one game. Most expectations on flags pass a fallback or a second setting, so that an absent
 * value cannot look like a right one.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "core/flags/flag_store.h"
#include "core/music/sound_files.h"
#include "core/util/language.h"
#include "core/world/first_room.h"
#include "core/world/music_streams.h"
#include "core/view/border.h"
#include "runtime/files/files.h"
#include "text/closed_captions.h"
#include "world/world_fixture.h"

namespace {

using test::WorldGame;
using StartUp = WorldGame;

TEST_F(StartUp, no_settings_file_and_system_language_zh_start_in_chinese_written_in_memory_only) {
  platform.language = "zh";
  boot_and_settle();
  EXPECT_EQ(game->global.language, 1);
  // The fallback of -1 is no language, so a flag that was never set would fail here. Together with
  // the next check this shows that the value lives in memory and not on disk.
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::LANGUAGE, -1), 1);
  EXPECT_FALSE(std::filesystem::exists(hw::Flag_GetSavePath(*game, hw::FLAG_TYPE::SETTINGS)));
  // The language switch restarted the first room; the world and its panel stay single.
  EXPECT_EQ(room(), "room_init");
  EXPECT_EQ(count("world"), 1);
  EXPECT_EQ(count("closed_captions"), 1);
  EXPECT_EQ(world().volume, 1);
  EXPECT_EQ(renderer.window_width(), 640);
  // The first stream handle is non-negative exactly when the real music file is in the run
  // directory, so the test holds with and without the music installed.
  EXPECT_EQ(game->global.music_streams.front() >= 0, std::filesystem::exists(HARROWICK_RUN_DIR "/Music/bgm_bird.ogg"));
}

TEST_F(StartUp, stored_settings_are_applied) {
  // Flag_Save puts the values in the settings file before start() runs, as an earlier run of the
  // game would have left them.
  boot([](hw::Game& g) {
    hw::Flag_Set(g, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::MODE, 2.0);
    hw::Flag_Set(g, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::VOLUME, 0.25);
    hw::Flag_Set(g, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::WINDOW_SIZE, 1.5);
    hw::Flag_Save(g, hw::FLAG_TYPE::SETTINGS);
  });
  frames(1);
  EXPECT_EQ(game->global.mode, 2);
  EXPECT_EQ(game->global.language, 0);
  EXPECT_EQ(world().volume, 0.25);
  EXPECT_EQ(game->audio().master_gain(), 0.25);
  EXPECT_EQ(world()._window_size, 1.5);
  // The unscaled window is 640x480, so a scale of 1.5 gives 960x720.
  EXPECT_EQ(renderer.window_width(), 960);
  EXPECT_EQ(renderer.window_height(), 720);
}

TEST_F(StartUp, the_first_room_holds_only_the_world_and_leaves_for_the_logo_after_30_frames) {
  boot_and_settle();
  // Settling took one frame, so this makes 29 and the first room still stands. The single frame
  // below is the 30th, which changes the room and brings in obj_debug.
  frames(28);
  EXPECT_EQ(room(), "room_init");
  EXPECT_EQ(count("obj_debug"), 0);
  frames(1);
  EXPECT_EQ(room(), "room_logo");
  EXPECT_EQ(count("obj_debug"), 1);
  EXPECT_EQ(game->first(game->classes().find("obj_debug"))->depth, hw::kWorldDepth);
}

TEST_F(StartUp, a_connected_gamepad_leads_to_the_controller_screen) {
  // The pad is connected before the start, so it is already there when the first room picks its
  // successor on frame 30: one frame of settling and the 29 below.
  boot_and_settle([](hw::Game& g) {
    g.input().pads().set_supported(true);
    g.input().pads().connect(1);
  });
  frames(29);
  EXPECT_EQ(room(), "room_controller");
}

TEST(MissingMusic, message_names_the_file_between_quotes) {
  // The expected text is literal: working_directory and the plus sign are part of the message and
  // are not resolved to a path.
  EXPECT_EQ(hw::missing_music_message("bgm_bird.ogg"), "'working_directory+\"Music/bgm_bird.ogg\"' doesn't exists.");
}

TEST(MissingMusicDeathTest, a_missing_stream_ends_the_program_with_its_message_and_nothing_after_runs) {
  test::ScratchDir dir;
  test::write_music_folder("bgm_heartbeat.ogg");
  // The statement runs in a child process, so the changed environment and the exit do not reach
  // the other tests. Exit code 1 must come from the missing stream; a start-up that went on would
  // reach exit(0) and fail the match.
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        hw::Game game(rt::make_headless_backends().backends);
        game.start();
        std::exit(0);  // start-up went on past the missing file
      },
      ::testing::ExitedWithCode(1), "'working_directory\\+\"Music/bgm_heartbeat\\.ogg\"' doesn't exists\\.\n$");
}

TEST_F(StartUp, a_save_enters_its_stored_room_unless_it_is_missing_unknown_or_the_first_room) {
  boot_and_settle();
  // An empty `stored` means that the save has no room at all. The number 12.0 covers a value of
  // the wrong type, which falls back to the lobby just like an unknown name.
  struct Case {
    std::optional<rt::Value> stored;
    const char* enters;
  };
  for (const Case& c : {Case{std::nullopt, "room_lobby"}, Case{std::string("room_init"), "room_lobby"},
                        Case{std::string("room_nowhere"), "room_lobby"}, Case{12.0, "room_lobby"},
                        Case{std::string("room_logo"), "room_logo"}}) {
    // Emptied for each case, or the room of an earlier case would still be stored when `stored` is
    // empty.
    hw::Flag_Clear(*game, hw::FLAG_TYPE::STATIC);
    if (c.stored) hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ROOM, *c.stored);
    EXPECT_EQ(game->room_name(hw::room_of_save(*game)), c.enters);
  }
}

TEST_F(StartUp, language_set_refuses_other_values_and_restarts_the_room_even_for_the_same_language) {
  boot_and_settle([](hw::Game& g) { g.classes().add<test::Marker, rt::Instance>("test_marker"); });
  EXPECT_FALSE(hw::Language_Set(*game, 2));
  EXPECT_FALSE(hw::Language_Set(*game, 0.5));
  EXPECT_EQ(game->global.language, 0);
  // The marker is not persistent, so its disappearance is the proof that the room restarted
  // although the language stayed 0.
  rt::Instance* marker = game->create<test::Marker>();
  rt::InstanceId id = marker->id();
  EXPECT_TRUE(hw::Language_Set(*game, 0));
  frames(1);
  EXPECT_FALSE(game->exists(id));
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::LANGUAGE, -1), 0);
}

}  // namespace

namespace {

using test::WorldGame;
using Settings = WorldGame;

// Sets the given slots and saves them to the settings file. Call it before start(), which is when
// the game applies them; slots left out keep whatever the game already holds.
void store_settings(hw::Game& g, std::initializer_list<std::pair<int, double>> values) {
  for (auto [slot, value] : values) hw::Flag_Set(g, hw::FLAG_TYPE::SETTINGS, slot, value);
  hw::Flag_Save(g, hw::FLAG_TYPE::SETTINGS);
}

TEST_F(Settings, a_chosen_border_makes_the_window_960x540_and_wins_over_any_other_border_picture) {
  boot_and_settle([](hw::Game& g) {
    // The two settings compete: a scale of 2 alone would ask for 1280x960, but the border fixes
    // the window at 960x540. The scale is still remembered in _window_size.
    store_settings(g, {{hw::FLAG_SETTINGS::BORDER, 2}, {hw::FLAG_SETTINGS::WINDOW_SIZE, 2}});
  });
  EXPECT_EQ(renderer.window_width(), 960);
  EXPECT_EQ(renderer.window_height(), 540);
  EXPECT_EQ(world()._window_size, 2);
  // Two names differ by one underscore: Border_Get_Sprite looks up the picture for a border
  // number, while Border_GetSprite tells which picture is in use now.
  const rt::SpriteId chosen = hw::Border_Get_Sprite(*game, 2);
  EXPECT_EQ(hw::Border_GetSprite(*game), chosen);
  hw::Border_SetSprite(*game, hw::Border_Get_Sprite(*game, 4));  // as a room marker would
  // One step is enough for the chosen border to replace the picture that was set from outside.
  frames(1);
  EXPECT_EQ(hw::Border_GetSprite(*game), chosen);
  // The setting is followed while the game runs, not just at start-up: a 0 stored in memory
  // switches the border off on the next frame.
  hw::Flag_Set(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::BORDER, 0.0);
  frames(1);
  EXPECT_FALSE(hw::Border_IsEnabled(*game));
  EXPECT_EQ(renderer.window_width(), 640);
}

TEST_F(Settings, a_border_setting_no_whole_number_can_hold_counts_as_none) {
  // Infinities, NaN and 1e300 cannot be converted to an int, so the setting has to be rejected
  // before any such cast.
  for (double stored : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    rt::HeadlessBackends fresh = rt::make_headless_backends();
    // Taken before the back ends move into the game; the checks then read the window through this
    // reference.
    rt::HeadlessRenderer& window = *fresh.renderer;
    hw::Game g(std::move(fresh.backends));
    store_settings(g, {{hw::FLAG_SETTINGS::BORDER, stored}});
    g.start();
    EXPECT_FALSE(hw::Border_IsEnabled(g)) << stored;
    EXPECT_EQ(window.window_width(), 640) << stored;
  }
}

TEST_F(Settings, a_stored_language_that_is_no_language_gives_the_system_language) {
  platform.language = "zh";
  // 2 is outside the two languages 0 and 1. The system language replaces it both in the global and
  // in the flag, so the bad number does not linger in memory.
  boot_and_settle([](hw::Game& g) { store_settings(g, {{hw::FLAG_SETTINGS::LANGUAGE, 2}}); });
  EXPECT_EQ(game->global.language, 1);
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, hw::FLAG_SETTINGS::LANGUAGE, -1), 1);
}

TEST_F(Settings, stored_fullscreen_skips_the_window_scale) {
  boot_and_settle([](hw::Game& g) {
    // The scale of 2 would show as a width of 1280; the width of 640 below proves that it was not
    // applied.
    store_settings(g, {{hw::FLAG_SETTINGS::FULLSCREEN, 2}, {hw::FLAG_SETTINGS::WINDOW_SIZE, 2}});
  });
  EXPECT_TRUE(renderer.window_fullscreen());
  EXPECT_EQ(renderer.window_width(), 640);
}

TEST_F(Settings, a_phone_ignores_fullscreen_and_scale_and_shows_the_touch_controls_with_their_tip) {
  platform.phone = true;
  boot_and_settle([](hw::Game& g) {
    g.classes().add<test::EndStepProbe, rt::Instance>("test_probe");
    store_settings(g, {{hw::FLAG_SETTINGS::FULLSCREEN, 2}, {hw::FLAG_SETTINGS::WINDOW_SIZE, 2}});
  });
  EXPECT_FALSE(renderer.window_fullscreen());
  EXPECT_EQ(renderer.window_width(), 640);
  EXPECT_EQ(world()._window_size, 1);
  // The caption panel's typers belong to the room, so the tip is read before the room changes.
  std::vector<std::string> shown;
  game->create<test::EndStepProbe>()->end_step = [&] {
    // Keeps the first captions seen and ignores later frames, since the list would be empty again
    // once they have gone.
    if (shown.empty()) shown = captions();
  };
  // With the settling frame this makes 29, so the touch controls are still absent; they arrive
  // with the room change on the 30th frame.
  frames(28);
  EXPECT_EQ(count("obj_left_analog"), 0);
  frames(1);
  EXPECT_EQ(count("obj_left_analog"), 1);
  EXPECT_EQ(count("obj_touch_buttons"), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "{font 1}Tap back button(mobile) or backspace&key(desktop) to switch the&mobile controller."}));
}

// Every numeric key of the settings file: a number that is not finite, or that no double holds,
// is damage in the file; that setting keeps its default and the other settings still apply.
TEST_F(Settings, numbers_that_are_not_finite_fall_back_to_each_settings_default) {
  namespace S = hw::FLAG_SETTINGS;
  // Pairs a settings slot with a test that its effect in a running game is the default one. Where
  // a setting reaches both a field and a device, such as the volume and the master gain, the test
  // looks at both.
  struct Key {
    int slot;
    std::function<bool(hw::Game&, rt::HeadlessRenderer&)> at_default;
  };
  const Key keys[] = {
      {S::LANGUAGE, [](hw::Game& g, rt::HeadlessRenderer&) { return g.global.language == 0; }},
      {S::WINDOW_SIZE, [](hw::Game& g, rt::HeadlessRenderer& r) { return hw::world_of(g)->_window_size == 1 && r.window_width() == 640; }},
      {S::FULLSCREEN, [](hw::Game&, rt::HeadlessRenderer& r) { return !r.window_fullscreen(); }},
      {S::VOLUME, [](hw::Game& g, rt::HeadlessRenderer&) { return hw::world_of(g)->volume == 1 && g.audio().master_gain() == 1; }},
      {S::BORDER, [](hw::Game& g, rt::HeadlessRenderer&) { return !hw::Border_IsEnabled(g); }},
      {S::MODE, [](hw::Game& g, rt::HeadlessRenderer&) { return g.global.mode == 0; }},
  };
  for (const Key& key : keys) {
    // A second setting that must still apply: the volume, or the difficulty beside a bad volume.
    const int other = key.slot == S::VOLUME ? S::MODE : S::VOLUME;
    const double other_value = key.slot == S::VOLUME ? 2 : 0.25;
    // The first three are non-finite numbers written as tagged objects; the last two are plain
    // numbers too large for a double.
    for (const char* bad : {R"({"number":"nan"})", R"({"number":"inf"})", R"({"number":"-inf"})", "1e999", "-1e400"}) {
      // Written as text because the damage must be in the file itself. For a bad window size the
      // line holds that slot with, say, 1e999, followed by the volume slot with 0.25.
      const std::string line = "{\"" + std::to_string(key.slot) + "\":" + bad + ",\"" + std::to_string(other) +
                               "\":" + (other == S::VOLUME ? "0.25" : "2") + "}";
      // The line bypasses Flag_Save, so the folder has to be made here.
      std::filesystem::create_directories("flag");
      ASSERT_TRUE(rt::files::write_line("flag/settings", line));
      rt::HeadlessBackends fresh = rt::make_headless_backends();
      rt::HeadlessRenderer& window = *fresh.renderer;
      hw::Game g(std::move(fresh.backends));
      // The count runs on across the games of this loop, so only a rise from this point shows that
      // this file was reported.
      int logged = rt::files::logged_problem_count();
      g.start();
      g.step();
      EXPECT_GT(rt::files::logged_problem_count(), logged) << line;
      EXPECT_TRUE(key.at_default(g, window)) << line;
      // One bad number must not cost the rest of the file: the healthy neighbour keeps its stored
      // value.
      EXPECT_EQ(hw::Flag_GetNumber(g, hw::FLAG_TYPE::SETTINGS, other), other_value) << line;
    }
  }
}

}  // namespace
