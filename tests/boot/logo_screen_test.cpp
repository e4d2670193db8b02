// The logo screen: date greetings with true ordinals, in both languages, and Confirm leaving for
// the warning from the very first frame.
#include <string>
#include <vector>

#include "frontend/boot/logo.h"
#include "frontend/boot/logo_greetings.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"
#include "world/world_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The last digit decides except for 11, 12 and 13, also within a hundred: 101 gives "101st", but
// 111 gives "111th".
TEST(LogoGreetings, ordinals_follow_english_including_the_teens) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                               {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                                               {22, "22nd"}, {23, "23rd"},   {101, "101st"}, {111, "111th"},
                                               {112, "112th"}, {0, "0th"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(hw::ordinal(n), text);
}

TEST(LogoGreetings, each_date_queues_its_greetings_in_order) {
  // The last number is the weekday, with 1 for Monday and 4 for Thursday. The two 15 September
  // dates differ in weekday and year, so one checks "11th" and the other "21st".
  const rt::Date tuesday_15_september{2026, 9, 15, 2}, monday_15_september{2036, 9, 15, 1},
      thursday_31_october{2041, 10, 31, 4}, plain_friday{2026, 3, 6, 5};
  // The count is the year less 2015 here: 2026 gives 11 and 2036 gives 21. For the 31 October
  // greeting the start is 2018, so 2041 gives 23.
  EXPECT_EQ(hw::logo_greetings(tuesday_15_september, false), Strings{"Happy 11th anniversary for Mirefall!"});
  EXPECT_EQ(hw::logo_greetings(tuesday_15_september, true), Strings{"Mirefall 11周年快乐!"});
  EXPECT_EQ(hw::logo_greetings(monday_15_september, false), Strings{"Happy 21st anniversary for Mirefall!"});
  const Strings thursday = hw::logo_greetings(thursday_31_october, false);
  ASSERT_EQ(thursday.size(), 2u);
  // On a Thursday the weekday greeting comes ahead of the anniversary, so the anniversary is at
  // index 1 in both languages.
  EXPECT_NE(thursday[0].find("Thursday"), std::string::npos);
  EXPECT_EQ(thursday[1], "Happy 23rd anniversary for Cobbleknot!");
  EXPECT_EQ(hw::logo_greetings(thursday_31_october, true)[1], "Cobbleknot 23周年快乐!");
  EXPECT_TRUE(hw::logo_greetings(plain_friday, false).empty());
}

struct LogoScreen : test::WorldGame {
  // Past the first room, which leaves for the logo by itself, into a fresh logo screen.
  void enter_logo() {
    // Waits until the first room has made its own move to the logo; otherwise that move could
    // still come after the jump below. A test that has already run these frames skips the wait.
    if (room() == "room_init") frames(31);
    game->room_goto(game->room_find("room_logo"));
    frames(1);
    ASSERT_EQ(room(), "room_logo");
  }
};

TEST_F(LogoScreen, greetings_queue_as_captions_of_120_frames_and_the_dialog_queue_is_emptied) {
  // The Thursday from the greetings test, which yields two greetings, set before any room runs.
  platform.date = rt::Date{2041, 10, 31, 4};
  boot_and_settle();
  frames(31);
  hw::Dialog_Add(*game, "left over");
  // The first room has already led to a logo screen by now, so its sounds are cleared and the log
  // shows just the visit that follows.
  parts.audio->played.clear();
  // This one frame is enough for the new screen to empty the dialog queue, play its sound and
  // queue both captions.
  enter_logo();
  EXPECT_TRUE(hw::Dialog_IsEmpty(*game));
  EXPECT_EQ(parts.audio->played, Strings{"snd_logo"});
  const auto& queued = game->first<hw::closed_captions>()->_queue;
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].duration, 120);
  EXPECT_EQ(queued[1].duration, 120);
  frames(1);
  EXPECT_EQ(captions().back(), "Happy 23rd anniversary for Cobbleknot!");
}

TEST_F(LogoScreen, confirm_on_the_first_frame_leaves_for_the_warning) {
  boot_and_settle();
  enter_logo();
  // No frame is run between entering and pressing. The hint is not up yet at this point, as the
  // next test shows, so Confirm does not depend on it.
  press({rt::key::Enter});
  EXPECT_EQ(room(), "room_warning");
}

TEST_F(LogoScreen, the_hint_comes_after_a_frame_and_the_screen_waits_for_confirm) {
  boot_and_settle();
  enter_logo();
  auto& screen = *game->first<hw::logo>();
  // Entering has already run the screen's first frame, and the hint is still off after it; it
  // appears in the second.
  EXPECT_FALSE(screen._hint);
  EXPECT_EQ(screen.x, 320);
  EXPECT_EQ(screen.y, 240);
  frames(1);
  EXPECT_TRUE(screen._hint);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Logo");
  // With no input the screen stays for 300 more frames, so it has no timeout within that span.
  frames(300);
  EXPECT_EQ(room(), "room_logo");
}

}  // namespace
