// The epilepsy warning: the flicker after the first Confirm, frame by frame, and the way on to
// the title menu 85 frames after it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/effects/frame_effects.h"
#include "core/effects/screen_effects.h"
#include "core/view/fader.h"
#include "frontend/boot/obj_warning.h"
#include "frontend/boot/warning_flicker.h"
#include "world/world_fixture.h"

namespace {

struct WarningScreen : test::WorldGame {
  void SetUp() override {
    boot_and_settle();
    frames(31);  // past the first room
    game->room_goto(game->room_find("room_warning"));
    frames(1);
    ASSERT_EQ(room(), "room_warning");
  }
  hw::fader& veil() { return *game->first<hw::fader>(); }
  // A frame in which Confirm goes down; Confirm is up again for the next one.
  void confirm() {
    hold(rt::key::Enter);
    frames(1);
    release(rt::key::Enter);
  }
};

constexpr int kAny = -1;  // one of the six flicker colours

TEST_F(WarningScreen, the_flicker_sets_the_fader_frame_by_frame_and_the_title_menu_follows_at_85) {
  struct Expect {
    int frame;  // after the Confirm frame
    int colour;
    double alpha;
  };
  // Each row holds from its frame to the next row's.
  const Expect table[] = {{1, 0, 0},     {30, 0, 1}, {35, kAny, 1}, {40, 0, 0}, {45, kAny, 1},
                          {50, 0, 1},    {55, kAny, 1}, {60, 0, 1}, {85, 0, 0}};
  ASSERT_EQ(game->first<hw::obj_warning>()->temp, 0);
  veil().alpha = 0;
  parts.audio->played.clear();
  confirm();
  EXPECT_EQ(game->count<hw::obj_effect_glitch>(), 1);
  EXPECT_EQ(game->count<hw::obj_effect_rgb>(), 1);
  std::size_t row = 0;
  for (int frame = 1; frame <= 84; ++frame) {
    frames(1);
    if (row + 1 < std::size(table) && table[row + 1].frame <= frame) ++row;
    SCOPED_TRACE(frame);
    const Expect& e = table[row];
    if (e.colour == kAny)
      EXPECT_NE(std::ranges::find(hw::kFlickerColours, veil().color), hw::kFlickerColours.end()) << veil().color;
    else
      EXPECT_EQ(veil().color, e.colour);
    EXPECT_EQ(veil().alpha, e.alpha);
    ASSERT_EQ(room(), "room_warning");
    if (frame == 10) hold(rt::key::Enter);  // a later press changes nothing
    if (frame == 11) release(rt::key::Enter);
  }
  frames(1);
  EXPECT_EQ(room(), "room_menu");
  EXPECT_EQ(veil().alpha, 0);
  const auto& played = parts.audio->played;
  EXPECT_EQ(played.front(), "snd_noise");
  EXPECT_EQ(std::ranges::count(played, "snd_noise"), 1);
  EXPECT_EQ(std::ranges::count(played, "snd_cut"), 7);
}

TEST_F(WarningScreen, the_random_colours_are_all_six_and_only_them) {
  std::vector<int> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    game->random().set_seed(static_cast<std::uint32_t>(seed));
    hw::run_flicker_step(*game, 1);
    seen.push_back(veil().color);
  }
  for (int colour : hw::kFlickerColours) EXPECT_NE(std::ranges::find(seen, colour), seen.end()) << colour;
  for (int colour : seen)
    EXPECT_NE(std::ranges::find(hw::kFlickerColours, colour), hw::kFlickerColours.end()) << colour;
}

TEST_F(WarningScreen, caption_and_texts_in_both_languages) {
  frames(1);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Warning");
  const auto* english = game->first<hw::obj_warning>();
  EXPECT_EQ(game->find(english->dialog)->x, 135);
  game->global.language = 1;
  game->room_restart();
  frames(2);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - 警告");
  const auto& screen = *game->first<hw::obj_warning>();
  EXPECT_EQ(game->find(screen.dialog)->x, 170);
  EXPECT_EQ(game->find(screen.dialog1)->x, 75);
  EXPECT_EQ(game->find(screen.dialog2)->x, 200);
}

}  // namespace
