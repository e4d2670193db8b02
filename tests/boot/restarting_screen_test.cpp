// The restarting screen: every service it puts to rest, its tip, and the restart 90 frames after
// it was made, whatever the player does.
#include <algorithm>
#include <span>
#include <string>

#include "core/anim/anim.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "frontend/boot/obj_restarting.h"
#include "frontend/boot/restarting_subtitles.h"
#include "world/world_fixture.h"

namespace {

struct RestartingScreen : test::WorldGame {
  void SetUp() override {
    boot_and_settle([](hw::Game& g) {
      g.classes().add<test::StandIn<1>, rt::Instance>("test_tweened");
    });
    frames(31);
  }
  // The frame run here is the one in which the screen is made; the count to the restart begins
  // after it.
  void enter() {
    game->room_goto(game->room_find("room_restarting"));
    frames(1);
    ASSERT_EQ(room(), "room_restarting");
  }
  hw::obj_restarting& screen() { return *game->first<hw::obj_restarting>(); }
};

TEST_F(RestartingScreen, puts_every_running_service_to_rest) {
  hw::Game& g = *game;
  // This and the other count checks before enter() make sure the services really exist, so that
  // the zero counts at the end prove they were removed.
  ASSERT_EQ(count("obj_debug"), 1);
  g.first<hw::camera>()->x = 50;
  g.first<hw::fader>()->alpha = 1;
  auto* probe = g.create<test::StandIn<1>>();
  probe->set_field("level", 0.0);
  // One animation runs on a plain instance and one on the fader, both still going when the room
  // changes. If the fader's survived, it could write alpha again after the screen had set it to 0.
  hw::Anim_Create(g, probe->id(), "level", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 0, 10, 100);
  hw::Anim_Create(g, g.first<hw::fader>()->id(), "alpha", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, 1, -1, 100);
  // Each of these is set away from what the screen should leave behind: the three flags on, the
  // frame rate at 30 instead of 60, and the border enabled.
  g.global.debug = g.global.undead = g.global.tas = true;
  g.set_frame_rate(30);
  hw::Border_SetEnabled(g, true);
  // Backspace steps through the touch controls: mobile_control is there after two presses and
  // obj_touch_buttons after four.
  press({rt::key::Backspace});  // the stick and buttons
  press({rt::key::Backspace});  // the screen zones
  ASSERT_EQ(count("mobile_control"), 1);
  press({rt::key::Backspace});
  press({rt::key::Backspace});
  ASSERT_EQ(count("obj_touch_buttons"), 1);
  // Played as a loop, so that it cannot have stopped merely by reaching its end.
  const rt::VoiceId music = g.audio().play(g.audio().find_sound("snd_ding"), 0, true);
  enter();
  EXPECT_EQ(g.first<hw::camera>()->x, 0);
  EXPECT_FALSE(g.audio().is_playing(music));
  EXPECT_EQ(g.first<hw::fader>()->alpha, 0);
  EXPECT_FALSE(hw::Anim_IsExists(g, probe->id()));
  EXPECT_FALSE(hw::Anim_IsExists(g, g.first<hw::fader>()->id()));
  EXPECT_FALSE(g.global.debug || g.global.undead || g.global.tas);
  EXPECT_EQ(g.frame_rate(), 60);
  EXPECT_FALSE(hw::Border_IsEnabled(g));
  for (const char* gone : {"closed_captions", "obj_debug", "obj_left_analog", "obj_touch_buttons", "mobile_control"})
    EXPECT_EQ(count(gone), 0) << gone;
  // Removing the touch controls must also take their virtual keys away, or a key could stay active
  // with nothing on screen to release it.
  EXPECT_TRUE(g.input().touch().virtual_keys().empty());
  EXPECT_EQ(screen().depth, -2000);
}

TEST_F(RestartingScreen, restarts_the_game_90_frames_after_it_was_made_whatever_is_pressed) {
  enter();
  const std::string english = screen().subtitle;
  ASSERT_TRUE(english.starts_with("[font_menu]"));
  // The prefix "[font_menu]" is 11 characters long, so what follows it must be an entry of the
  // list word for word.
  EXPECT_NE(std::ranges::find(hw::kRestartingSubtitlesEnglish, english.substr(11)),
            hw::kRestartingSubtitlesEnglish.end());
  // This runs frames 1 to 88 after the screen was made. Enter and Backspace take turns and are
  // released each time, so each frame has a fresh press that must not hurry or delay the restart.
  for (int frame = 1; frame < 89; ++frame) {
    hold(frame % 2 ? rt::key::Enter : rt::key::Backspace);
    frames(1);
    release(frame % 2 ? rt::key::Enter : rt::key::Backspace);
    ASSERT_EQ(room(), "room_restarting") << frame;
  }
  EXPECT_EQ(renderer.window_caption(), "Restarting...");
  // Frame 89 is still on this screen, and frame 90 is the one that restarts.
  frames(1);
  EXPECT_EQ(room(), "room_restarting");
  frames(1);
  EXPECT_EQ(room(), "room_init");
  // The restart must leave exactly one world, not add a second to the old one.
  EXPECT_EQ(count("world"), 1);
  EXPECT_EQ(count("obj_restarting"), 0);
}

TEST_F(RestartingScreen, the_chinese_tip_comes_from_the_chinese_list) {
  // Set before entering, because the subtitle is already chosen when enter() returns. The Chinese
  // tip has no font prefix and is compared whole.
  game->global.language = 1;
  enter();
  EXPECT_NE(std::ranges::find(hw::kRestartingSubtitlesChinese, screen().subtitle),
            hw::kRestartingSubtitlesChinese.end());
  frames(1);
  EXPECT_EQ(renderer.window_caption(), "正在重启...");
  // Spans let one loop go through both lists even if their lengths differ. An empty entry would
  // show up as a blank tip.
  for (auto list : {std::span<const std::string_view>(hw::kRestartingSubtitlesEnglish),
                    std::span<const std::string_view>(hw::kRestartingSubtitlesChinese)})
    for (std::string_view tip : list) EXPECT_FALSE(tip.empty());
}

}  // namespace
