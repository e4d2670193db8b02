// The settings screen row by row: what Left and Right change, where the flags and the window
// follow, which presses stay silent, and what reaches the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/flags/flag_store.h"
#include "core/view/border.h"
#include "core/view/window_size.h"
#include "frontend/settings/obj_settings.h"
#include "options/options_fixture.h"
#include "text/text_typer.h"

namespace test {
namespace {

using hw::FLAG_SETTINGS::BORDER;
using hw::FLAG_SETTINGS::FULLSCREEN;
using hw::FLAG_SETTINGS::MODE;
using hw::FLAG_SETTINGS::WINDOW_SIZE;
namespace ROW = hw::SETTINGS_ROW;

// The defaulted comparison lets one expectation check width and height together.
struct Window {
  int width, height;
  bool operator==(const Window&) const = default;
};

struct Settings : OptionsGame {
  Settings() { open("room_settings"); }
  hw::obj_settings& settings() { return screen<hw::obj_settings>(); }
  double flag(int slot) { return hw::Flag_GetNumber(*game, hw::FLAG_TYPE::SETTINGS, slot, -99); }
  Window window() { return {game->renderer().window_width(), game->renderer().window_height()}; }
  // Strips the prefix shared by the value typers, so expectations hold just the colour and the
  // value.
  std::string value_text(rt::InstanceId typer) { return text_of(typer, hw::kSettingsPrefix); }
  // Chooses the row and presses the key; the sounds that came of it.
  std::vector<std::string> change(int row, int key_code) {
    // The row is set outside sounds_of and without cursor keys, so the returned list holds just
    // what the Left, Right or other key caused.
    settings().choice = row;
    return sounds_of([&] { key(key_code); });
  }
  // Leaves the screen, puts window, border and flags back to their defaults, runs `before` and
  // enters the screen anew.
  void fresh(const std::function<void(Settings&)>& before) {
    // Going through the lobby means the defaults and `before` are applied while the settings
    // screen is closed, and the new controller starts from the finished state. Volume and language
    // are not reset and carry over from earlier steps of the same test.
    enter("room_lobby");
    reset_window();
    before(*this);
    enter("room_settings");
  }
  void reset_window() {
    // Fullscreen and border are switched off before the size is set, so that scale 1 ends in the
    // plain 640x480 window that the cases start from.
    game->renderer().window_set_fullscreen(false);
    hw::Border_SetEnabled(*game, false);
    hw::Window_Size_Set(*game, 1);
    for (int slot : {BORDER, MODE, FULLSCREEN}) hw::Flag_Set(*game, hw::FLAG_TYPE::SETTINGS, slot, 0.0);
    game->global.mode = 0;
  }
};

// Whole lists are compared, so kConfirm means exactly one sound and nothing besides it.
const std::vector<std::string> kConfirm = {"snd_menu_confirm"}, kSilent = {};

// The ends of the size, mode and border rows write their value again although they are silent;
// Left on the fullscreen and language rows at their first value writes nothing.
TEST_F(Settings, each_value_row_steps_writes_its_flag_and_stays_silent_at_its_ends) {
  // `before` runs in the lobby ahead of the screen, and the key is pressed once on `row`. A
  // flag_value of -1 means that the press must not write the flag.
  struct Case {
    const char* name;
    int row;
    std::function<void(Settings&)> before;
    int key;
    int flag_slot;
    double flag_value;
    Window window;
    std::vector<std::string> sounds;
  };
  // These makers capture their number by value, because the returned function runs later, inside
  // fresh().
  const auto at_size = [](double s) { return [s](Settings& t) { hw::Window_Size_Set(*t.game, s); }; };
  const auto with_mode = [](double m) { return [m](Settings& t) { t.game->global.mode = m; }; };
  // Sets the flag alone and leaves the window as it is; the 960x540 expected for border 4 has to
  // come about afterwards.
  const auto with_border = [](double b) {
    return [b](Settings& t) { hw::Flag_Set(*t.game, hw::FLAG_TYPE::SETTINGS, BORDER, b); };
  };
  const auto nothing = [](Settings&) {};
  // Modes are stored as 0 normal, 1 easy and 2 hard but stand in the order easy, normal, hard, so
  // Left from 0 gives 1 and Right from 0 gives 2. Fullscreen stores 2 when switched on, and the
  // window keeps reporting its windowed 640x480.
  const Case kCases[] = {
      {"1x to 1.5x", ROW::WINDOW_SIZE, at_size(1), keys::kRight, WINDOW_SIZE, 1.5, {960, 720}, kConfirm},
      {"2x to 1.5x", ROW::WINDOW_SIZE, at_size(2), keys::kLeft, WINDOW_SIZE, 1.5, {960, 720}, kConfirm},
      {"left at 1x sizes the window again", ROW::WINDOW_SIZE, at_size(1), keys::kLeft, WINDOW_SIZE, 1, {640, 480},
       kSilent},
      {"right at 2x keeps 1280x960", ROW::WINDOW_SIZE, at_size(2), keys::kRight, WINDOW_SIZE, 2, {1280, 960}, kSilent},
      {"normal to easy", ROW::MODE, with_mode(0), keys::kLeft, MODE, 1, {640, 480}, kConfirm},
      {"normal to hard", ROW::MODE, with_mode(0), keys::kRight, MODE, 2, {640, 480}, kConfirm},
      {"hard to normal", ROW::MODE, with_mode(2), keys::kLeft, MODE, 0, {640, 480}, kConfirm},
      {"left at easy", ROW::MODE, with_mode(1), keys::kLeft, MODE, 1, {640, 480}, kSilent},
      {"right at hard", ROW::MODE, with_mode(2), keys::kRight, MODE, 2, {640, 480}, kSilent},
      {"border on", ROW::BORDER, with_border(0), keys::kRight, BORDER, 1, {960, 540}, kConfirm},
      {"left at none", ROW::BORDER, with_border(0), keys::kLeft, BORDER, 0, {640, 480}, kSilent},
      {"right at dog", ROW::BORDER, with_border(4), keys::kRight, BORDER, 4, {960, 540}, kSilent},
      {"fullscreen on", ROW::FULLSCREEN, nothing, keys::kRight, FULLSCREEN, 2, {640, 480}, kConfirm},
      {"left while windowed", ROW::FULLSCREEN, nothing, keys::kLeft, FULLSCREEN, -1, {640, 480}, kSilent},
      {"left while english", ROW::LANGUAGE, nothing, keys::kLeft, hw::FLAG_SETTINGS::LANGUAGE, -1, {640, 480},
       kSilent},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fresh(c.before);
    // This must come after fresh(): the screen has taken its values by then and steps from its own
    // state, so the -1 does not disturb the result. Border 4 is still written back as 4.
    hw::Flag_Set(*game, hw::FLAG_TYPE::SETTINGS, c.flag_slot, -1.0);  // so that a write shows
    EXPECT_EQ(change(c.row, c.key), c.sounds);
    EXPECT_EQ(flag(c.flag_slot), c.flag_value);
    EXPECT_EQ(window(), c.window);
  }
}

TEST_F(Settings, switching_the_border_off_or_leaving_fullscreen_gives_the_window_row_2s_size) {
  fresh([](Settings& t) { hw::Window_Size_Set(*t.game, 1.5); });
  // The border goes from none to the first one, and its fixed frame takes the place of the 1.5x
  // window.
  change(ROW::BORDER, keys::kRight);
  EXPECT_EQ(window(), (Window{960, 540}));
  EXPECT_EQ(value_text(settings().size_index), "{color `red`}N/A") << "no scale inside a border";
  change(ROW::BORDER, keys::kLeft);
  EXPECT_EQ(window(), (Window{960, 720})) << "row 2 said 1.5x all along";
  EXPECT_EQ(settings().window_size, 1.5);
  EXPECT_EQ(flag(WINDOW_SIZE), 1.5);

  // Fullscreen hides the scale just as a border does, but 1.5x is kept and sizes the window to
  // 960x720 on the way back.
  change(ROW::FULLSCREEN, keys::kRight);
  EXPECT_TRUE(game->renderer().window_fullscreen());
  EXPECT_EQ(value_text(settings().size_index), "{color `red`}N/A");
  change(ROW::FULLSCREEN, keys::kLeft);
  EXPECT_EQ(window(), (Window{960, 720}));
  // Leaving fullscreen stores 1, which is neither the 2 of switching it on nor the 0 that fresh()
  // set.
  EXPECT_EQ(flag(FULLSCREEN), 1);

  // With both on, leaving fullscreen returns to the border's frame, since the scale applies only
  // without a border.
  change(ROW::BORDER, keys::kRight);
  change(ROW::FULLSCREEN, keys::kRight);
  change(ROW::FULLSCREEN, keys::kLeft);
  EXPECT_EQ(window(), (Window{960, 540})) << "the border's frame";
}

TEST_F(Settings, a_border_already_on_keeps_the_stored_scale_for_when_it_goes) {
  // The scale is set while no border is on, then the border is enabled, so the screen opens with a
  // scale that the window does not show.
  fresh([](Settings& t) {
    hw::Window_Size_Set(*t.game, 2);
    hw::Flag_Set(*t.game, hw::FLAG_TYPE::SETTINGS, BORDER, 2.0);
    hw::Border_SetEnabled(*t.game, true);
  });
  EXPECT_EQ(settings().window_size, 2);
  // Two presses go from border 2 to 1 to none. The window returns to twice 640x480 with the second
  // one.
  change(ROW::BORDER, keys::kLeft);
  change(ROW::BORDER, keys::kLeft);
  EXPECT_EQ(window(), (Window{1280, 960}));
  EXPECT_EQ(flag(WINDOW_SIZE), 2);
}

TEST_F(Settings, volume_held_moves_a_hundredth_a_frame_and_never_leaves_0_to_1) {
  settings().choice = ROW::VOLUME;
  // Ten frames of 0.01 from 0.03 would end at -0.07, so the run has to be stopped at 0.
  world().volume = 0.03;
  // The extra frame after the release lets the key go up before the next hold and must not add a
  // step: 50 frames held give 0.5, not 0.51.
  const auto held_for = [&](int key_code, int n) {
    hold(key_code);
    frames(n);
    release(key_code);
    frames(1);
  };
  const auto percent_drawn = [&] {
    for (const rt::RecordedText& t : renderer.texts)
      if (t.text.ends_with('%')) return t.text;
    return std::string();
  };
  EXPECT_TRUE(sounds_of([&] { held_for(keys::kLeft, 10); }).empty()) << "the volume is heard, not announced";
  EXPECT_EQ(world().volume, 0);
  EXPECT_EQ(flag(hw::FLAG_SETTINGS::VOLUME), 0);
  EXPECT_EQ(percent_drawn(), "0%");
  held_for(keys::kRight, 50);
  EXPECT_NEAR(world().volume, 0.5, 1e-9);
  // From 0.5, sixty more steps would reach 1.1; the volume must stop at exactly 1.
  held_for(keys::kRight, 60);
  EXPECT_EQ(world().volume, 1);
  EXPECT_EQ(flag(hw::FLAG_SETTINGS::VOLUME), 1) << "clamped before it is stored, never 1.01";
  EXPECT_EQ(percent_drawn(), "100%");
  // Rectangles starting at y 246 are taken as parts of the bar. At full volume the frame and the
  // fill both run from x 450 to 529.
  int bar_parts = 0;
  for (const rt::RecordedRectangle& r : renderer.rectangles) {
    if (r.y1 != 246) continue;
    ++bar_parts;
    EXPECT_EQ(r.x1, 450);
    EXPECT_EQ(r.x2, 529) << "the fill ends at the red frame's edge";
  }
  EXPECT_EQ(bar_parts, 2) << "the red frame and the yellow fill";
  hold(keys::kLeft);
  hold(keys::kRight);
  frames(3);
  EXPECT_EQ(world().volume, 1) << "both held: no change";
}

TEST_F(Settings, phones_show_rows_2_and_3_as_not_available_and_ignore_them) {
  // Set before fresh(), so that the new controller is made on a phone.
  platform.phone = true;
  fresh([](Settings&) {});
  // The press is ignored but the row stays selectable, so the cursor path is the same as on other
  // platforms.
  for (int row : {ROW::WINDOW_SIZE, ROW::FULLSCREEN}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(change(row, keys::kRight).empty());
    EXPECT_EQ(settings().choice, row) << "the cursor still stops on it";
  }
  EXPECT_EQ(value_text(settings().size_index), "{color `red`}N/A");
  EXPECT_EQ(value_text(settings().fullscreen_obj_index), "{color `red`}N/A") << "red while chosen too";
  EXPECT_FALSE(game->renderer().window_fullscreen());
  game->global.language = 1;
  frames(1);
  EXPECT_EQ(value_text(settings().fullscreen_obj_index), "{color `red`}不可用");
}

TEST_F(Settings, a_language_switch_restarts_on_row_1_with_the_music_going_on) {
  platform.date = rt::Date{.year = 2024, .month = 7, .day = 1};
  // Silence before entering forces the screen to start the stream itself, which gives the single
  // start counted below.
  fresh([](Settings& t) { t.game->audio().stop_all(); });
  const auto stream = static_cast<rt::SoundId>(game->global.get_number("_bgm_menu_summer"));
  ASSERT_TRUE(game->audio().is_sound_playing(stream));
  const std::string& stream_name = parts.audio->sound_name(stream);
  // Counts starts over the whole log, so a restart at any later point would raise it above 1.
  const auto starts = [&] { return std::count(sounds().begin(), sounds().end(), stream_name); };
  ASSERT_EQ(starts(), 1);
  // The switch replaces the controller. Ids are compared because a reference from before the
  // switch would no longer be valid, which is also why settings() is called anew each time.
  const rt::InstanceId before = settings().id();
  settings().choice = ROW::LANGUAGE;
  key(keys::kDown);
  key(keys::kUp);
  // The list must be the confirm sound alone; music started again by the restarted room would
  // appear in it too.
  EXPECT_EQ(change(ROW::LANGUAGE, keys::kRight), kConfirm);
  EXPECT_NE(settings().id(), before) << "the room started again";
  EXPECT_EQ(settings().choice, ROW::LANGUAGE);
  EXPECT_EQ(game->global.language, 1);
  EXPECT_EQ(text_of(settings().title, hw::kSettingsPrefix), "设置");
  // Chinese is the last language, so the right arrow is gray while the left one stays yellow.
  EXPECT_EQ(value_text(settings().language_index), "{color `yellow`}< 简体中文 {color `gray`}>");
  EXPECT_EQ(game->renderer().window_caption(), "HarrowickEngine - 设置");
  EXPECT_TRUE(change(ROW::LANGUAGE, keys::kRight).empty()) << "right while Chinese";
  EXPECT_TRUE(game->audio().is_sound_playing(stream));
  EXPECT_EQ(starts(), 1) << "never started over";
}

TEST_F(Settings, the_month_picks_the_music_and_the_circling_phrase) {
  struct Case {
    int month;
    const char* stream;
    const char* phrase;
  };
  const Case kCases[] = {{4, "_bgm_menu_spring_autumn", "spring time&back to school."},
                         {7, "_bgm_menu_summer", "try to withstand&the sun's&life-giving rays."},
                         {10, "_bgm_menu_spring_autumn", "sweep a leaf,&sweep away a troubles."},
                         {1, "_bgm_menu_winter", "cold outside&but stay warm&inside of you."}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.month);
    platform.date = rt::Date{.year = 2024, .month = c.month, .day = 1};
    // April and October share a stream, and music that plays on from the case before could pass
    // for a new start, so everything is stopped first.
    fresh([](Settings& t) { t.game->audio().stop_all(); });
    frames(1);
    EXPECT_TRUE(game->audio().is_sound_playing(static_cast<rt::SoundId>(game->global.get_number(c.stream))));
    EXPECT_EQ(text_of(settings().a), std::string("{color `gray`}{scale 2}{instant true}{font 1}") + c.phrase);
    auto* phrase = game->find(settings().a);
    ASSERT_NE(phrase, nullptr);
    // The phrase keeps moving, so only its distance of 3 from the centre (80, 365) is checked, not
    // where on the circle it stands.
    EXPECT_NEAR(std::hypot(phrase->x - 80, phrase->y - 365), 3, 1e-9) << "on its circle";
  }
}

TEST_F(Settings, only_save_and_back_writes_the_settings_file) {
  const std::string path = hw::Flag_GetSavePath(*game, hw::FLAG_TYPE::SETTINGS);
  // One press moves the mode from 0 to 2 and the volume from 1 to 0.99, the two values looked for
  // in the file at the end.
  change(ROW::MODE, keys::kRight);
  change(ROW::VOLUME, keys::kLeft);
  // Confirm on the volume row must not save either.
  key(keys::kEnter);
  EXPECT_FALSE(std::filesystem::exists(path)) << "changes live in memory until Save & Back";
  settings().choice = ROW::BACK;
  EXPECT_EQ(sounds_of([&] { key(keys::kEnter); }), kConfirm);
  EXPECT_EQ(room(), "room_menu");
  ASSERT_TRUE(std::filesystem::exists(path));
  // Empties the flags in memory, so the values below can come only from the file.
  hw::Flag_Clear(*game, hw::FLAG_TYPE::SETTINGS);
  ASSERT_TRUE(hw::Flag_Load(*game, hw::FLAG_TYPE::SETTINGS));
  EXPECT_EQ(flag(MODE), 2);
  EXPECT_EQ(flag(hw::FLAG_SETTINGS::VOLUME), 0.99);
}

}  // namespace
}  // namespace test
