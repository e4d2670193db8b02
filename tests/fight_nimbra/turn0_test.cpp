// Turn 0 by frame, in Normal and Hard: the sweep, the walls, the zigzag corridor (whose tagged
// bones never spin), the ring, the bomb crosses, the corner bombs, the last ring and the remark;
// the theme silent until the turn's end, then looping in `bgm` over a rising yellow backdrop.
#include <cmath>

#include "battle/battle_bg.h"
#include "core/util/by_name.h"
#include "fights/nimbra/nimbra_turns.h"
#include "nimbra_rig.h"

namespace test {
namespace {

using NimbraTurn0 = NimbraTest;

// What Hard changes in this turn: the corridor narrows from 65 to 55, the bomb crosses widen from
// 15 to 25 and the bones of the last ring grow from 140 to 150.
struct ModeCase {
  double mode;
  double opening, cross_width, last_ring_length;
};
constexpr ModeCase kModes[] = {{kNormal, 65, 15, 140}, {kHard, 55, 25, 150}};

double turn_frame(hw::Game& g) {
  const auto* turn = g.first<hw::battle_nimbra_turn0>();
  // Without a turn object the key is -99, a frame no check asks for, so bullets made then cannot
  // be mistaken for scheduled ones.
  return turn ? turn->frame_timer : -99;
}

TEST_F(NimbraTurn0, schedule_by_frame_in_normal_and_hard) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.mode);
    FightRun fresh;
    start_nimbra(fresh, c.mode);  // no greeting: the turn state starts once the board is set
    hw::Game& g = fresh.game();
    fresh.frames_until([&] { return fresh.state() == hw::BATTLE_STATE::TURN; });
    fresh.watch({"battle_bullet_bone", "battle_bullet_line_bomb"});
    bool spun_checked = false;
    // The indices into `fields` below follow this list: 0 length, 1 hspeed, 2 rotate, 3 width, 4
    // crossing, 5 wait_time. The 830 steps reach past the remark at 820.
    const auto made = record(
        fresh, 830, [&] { return turn_frame(g); }, {"length", "hspeed", "rotate", "width", "crossing", "wait_time"},
        [&](double frame) {
          // Spin is read from the live bones at one frame when corridor and ring share the screen.
          // Bones with the `aaaa` field must stand at 0, the others turn at 3.
          if (frame != 300) return;
          spun_checked = true;
          hw::for_each_by_name(g, "battle_bullet_bone", [&](rt::Instance& b) {
            EXPECT_EQ(b.get_number("rotate"), b.has_field("aaaa") ? 0 : 3);
          });
        });
    // Guards the check inside the callback, which would pass unnoticed if frame 300 never came by.
    EXPECT_TRUE(spun_checked);

    const auto sweep = made_at(made, 1, "battle_bullet_bone");
    int tall = 0;
    for (const MadeAt& b : sweep)
      if (b.fields[0] == 120) {
        ++tall;
        EXPECT_TRUE((b.x == 260 || b.x == 380) && b.y == 380);
      }
    EXPECT_EQ(tall, 2);
    EXPECT_GT(sweep.size(), 2u) << "the bottom wall rises with them";
    EXPECT_GT(made_at(made, 90, "battle_bullet_bone").size(), 4u);

    // The corridor: a column every 8 frames from 181 to 533, its opening zigzagging from 300.
    const double openings[] = {300, 305, 310, 305, 300, 295, 290, 295, 300};
    int column = 0;
    // 181 + 8 * 44 = 533 is the last column and 541 ends the loop, which gives the 45 counted
    // below.
    for (double frame = 181; frame < 540; frame += 8, ++column) {
      const auto bones = made_at(made, frame, "battle_bullet_bone");
      std::vector<MadeAt> col;
      // The x position picks the corridor's pair out of whatever else was made in the same frame.
      for (const MadeAt& b : bones)
        if (b.x == 256) col.push_back(b);
      ASSERT_EQ(col.size(), 2u) << frame;
      // The index wraps after eight, so the ninth entry, equal to the first, is not read. Column
      // 10, at frame 261, uses entry 2, which is 310.
      const double basey = openings[column % 8];
      // The upper bone reaches from 256 down to the base and the lower one fills the rest up to
      // 384, less the opening. At base 300 in Normal that is 44 and 384 - 300 - 65 = 19, together
      // 128 - 65 = 63.
      EXPECT_EQ(col[0].fields[0], basey - 256) << frame;
      EXPECT_EQ(col[1].fields[0], 384 - basey - c.opening) << frame;
      EXPECT_EQ(col[0].fields[1], 3);
    }
    EXPECT_EQ(column, 45);

    std::size_t ring = 0;
    // Each comparison adds 0 or 1, so this counts the bones of exactly that length and ignores
    // others made in the frame.
    for (const MadeAt& b : made_at(made, 240, "battle_bullet_bone")) ring += b.fields[0] == 90;
    EXPECT_EQ(ring, 12u);

    for (double frame : {301.0, 381.0, 461.0}) {
      const auto bombs = made_at(made, frame, "battle_bullet_line_bomb");
      ASSERT_EQ(bombs.size(), 4u) << frame;
      for (const MadeAt& b : bombs) {
        EXPECT_EQ(b.fields[3], c.cross_width);
        EXPECT_EQ(b.fields[5], 50);
      }
    }
    // Crosses come 80 frames apart from 301, so 541 is where a fourth would fall.
    EXPECT_TRUE(made_at(made, 541, "battle_bullet_line_bomb").empty());
    const auto corners = made_at(made, 600, "battle_bullet_line_bomb");
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].fields[3], 20);
    EXPECT_EQ(corners[0].fields[4], 2);
    const auto centre = made_at(made, 640, "battle_bullet_line_bomb");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].x, 320);
    EXPECT_EQ(centre[0].fields[5], 50);

    std::size_t last_ring = 0;
    for (const MadeAt& b : made_at(made, 740, "battle_bullet_bone")) last_ring += b.fields[0] == c.last_ring_length;
    EXPECT_EQ(last_ring, 12u);
    EXPECT_EQ(g.count(g.classes().find("battle_dialog_enemy")), 1) << "the remark at frame 820";
    EXPECT_EQ(fresh.state(), hw::BATTLE_STATE::TURN) << "the turn waits for the remark to be read";
  }
}

TEST_F(NimbraTurn0, outside_debug_mode_the_eleven_page_greeting_holds_the_turn_back) {
  start(kNormal, true);
  run.frames(200);
  EXPECT_EQ(run.state(), hw::BATTLE_STATE::TURN_PREPARATION);
  auto* greeting = game().first<hw::battle_dialog_enemy>();
  ASSERT_NE(greeting, nullptr);
  // Separators stand between pages, so the count starts at one: ten separators make eleven pages.
  std::size_t pages = 1;
  for (std::size_t at = greeting->text.find("{pause}{clear}"); at != std::string::npos;
       at = greeting->text.find("{pause}{clear}", at + 1))
    ++pages;
  EXPECT_EQ(pages, 11u);
  EXPECT_EQ(greeting->text.rfind("{voice VOICE.TEOMAR}{speed 3}{nimbra_face 3}", 0), 0u);
  EXPECT_EQ(greeting->x, 420);
  EXPECT_EQ(greeting->y, 120);
}

TEST_F(NimbraTurn0, the_theme_is_silent_through_the_turn_then_loops_in_bgm_over_a_yellow_backdrop) {
  start();
  const auto theme = static_cast<rt::SoundId>(game().global.get_number("_bgm_nimbra", -1));
  EXPECT_FALSE(game().audio().is_sound_playing(theme));
  run.frames_until([&] { return run.state() == hw::BATTLE_STATE::TURN; });
  run.frames(100);
  EXPECT_FALSE(game().audio().is_sound_playing(theme));
  EXPECT_EQ(nimbra().bgm, -4);

  // No frame is run between this call and the checks on the theme, the bob and the menu text, so
  // ending the turn has to set them up at once.
  hw::Battle_EndTurn(game());
  const auto voice = static_cast<rt::VoiceId>(nimbra().bgm);
  EXPECT_TRUE(game().audio().is_playing(voice));
  EXPECT_EQ(nimbra().timer[2], 1) << "the bob starts";
  EXPECT_EQ(hw::Battle_GetMenuDialog(game()), "* She just standing there.");
  auto* strip = game().first<hw::battle_bg>();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(nimbra().bg, strip->id());
  // 65535 is 255 + 255 * 256: two colour channels full and the third empty, which gives the
  // yellow.
  EXPECT_EQ(strip->image_blend, 65535);
  EXPECT_EQ(strip->y, 480);
  run.frames(62);
  EXPECT_DOUBLE_EQ(strip->image_yscale, -1.5);

  // Moved to just before its end, the theme passes that end within the next ten frames; a sound
  // that did not loop would have stopped.
  game().audio().set_position(voice, game().audio().sound_length(theme) - 0.02);
  run.frames(10);
  EXPECT_TRUE(game().audio().is_playing(voice)) << "it loops";
  // Stopping this one voice must silence the sound altogether. A second instance started by
  // mistake would keep it playing.
  game().audio().stop(voice);
  EXPECT_FALSE(game().audio().is_sound_playing(theme)) << "one instance only";
}

}  // namespace
}  // namespace test
