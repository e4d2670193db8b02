// The credits screen: pages by key, two turns in one frame, the way back, and the link buttons.
#include <gtest/gtest.h>

#include "frontend/credits/obj_credits.h"
#include "options/options_fixture.h"

namespace test {
namespace {

// Opens the credits room in the constructor, so each test starts on the first page.
struct Credits : OptionsGame {
  Credits() { open("room_credits"); }
  hw::obj_credits& credits() { return screen<hw::obj_credits>(); }
  std::string page_number() { return text_of(credits().dialog3); }
  // A finger touching and lifting at once at (x, y): a tap.
  void tap(double x, double y) {
    // Both finger events are queued together and reach the input in a single frame, so this also
    // covers a touch shorter than a frame.
    platform.queue([x, y](rt::Runtime& r) {
      r.input().finger_down(7, {x, y});
      r.input().finger_up(7, {x, y});
    });
    frames(1);
  }
  void click(double x, double y) {
    platform.queue([x, y](rt::Runtime& r) {
      // The pointer moves before the button goes down, so the press lands on the new position.
      r.input().mouse_move(x, y);
      r.input().mouse_button(rt::MouseButton::Left, true);
      r.input().mouse_button(rt::MouseButton::Left, false);
    });
    frames(1);
  }
};

TEST_F(Credits, arrows_turn_the_pages_and_stop_silently_at_either_end) {
  // The arrow that leads nowhere is gray: the left one here, the right one on the last page.
  EXPECT_EQ(page_number(), "{scale 2}{instant true}{color `gray`}<{color `white`}Page 1/4>");
  EXPECT_TRUE(sounds_of([&] { key(keys::kLeft); }).empty()) << "nothing before page 1";
  for (int key_code : {keys::kRight, keys::kDown, keys::kRight}) key(key_code);
  // The page field counts from 0, so 3 is the page shown as 4/4. Right and Down both turn forward.
  EXPECT_EQ(credits().page, 3);
  EXPECT_EQ(page_number(), "{scale 2}{instant true}<Page 4/4{color `gray`}>");
  EXPECT_TRUE(text_of(credits().dialog1).find("Special Thanks") != std::string::npos);
  EXPECT_TRUE(sounds_of([&] { key(keys::kDown); }).empty()) << "nothing after page 4";
  EXPECT_EQ(sounds_of([&] { key(keys::kUp); }), std::vector<std::string>{"snd_menu_switch"});
  EXPECT_EQ(credits().page, 2);
  // Four real turns have happened by now, three forward and one back. Typers left over from any of
  // them would raise this count.
  EXPECT_EQ(count("text_typer"), 4) << "the old body and page number are gone";
  EXPECT_EQ(game->renderer().window_caption(), "HarrowickEngine - Credits");
}

TEST_F(Credits, a_previous_and_a_next_key_in_one_frame_turn_back_and_forward_with_two_sounds) {
  // Starts from the second page so that turning back is possible; on the first page Left would be
  // refused and only one sound would play.
  key(keys::kRight);
  EXPECT_EQ(sounds_of([&] { press({keys::kLeft, keys::kDown}); }),
            (std::vector<std::string>{"snd_menu_switch", "snd_menu_switch"}));
  // Back from 1 to 0 and forward again to 1. The page alone would look as if nothing had happened,
  // so the two sounds are the proof of both turns.
  EXPECT_EQ(credits().page, 1);
  EXPECT_TRUE(sounds_of([&] { key(keys::kShift); }).empty());
  EXPECT_EQ(room(), "room_menu") << "Cancel goes back without a sound";
}

TEST_F(Credits, a_tap_on_a_link_button_opens_its_address_once_and_a_refusal_is_captioned) {
  tap(300, 300);
  EXPECT_TRUE(platform.opened_urls.empty()) << "beside the buttons";
  tap(20, 20);
  // Stops here on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(platform.opened_urls.size(), 1u);
  EXPECT_TRUE(platform.opened_urls[0].starts_with("https://example.org/"));
  click(50, 20);
  ASSERT_EQ(platform.opened_urls.size(), 2u) << "a left click counts as a tap";
  EXPECT_NE(platform.opened_urls[1], platform.opened_urls[0]) << "each button its own page";
  EXPECT_TRUE(captions().empty());
  // From here the platform refuses to open addresses, and the caption is read two frames after the
  // tap.
  platform.url_opens = false;
  tap(20, 20);
  frames(2);
  EXPECT_EQ(captions(), std::vector<std::string>{"Could not open the browser."});
}

}  // namespace
}  // namespace test
