// The caption panel: fades, durations that expire in turn from the oldest, the stacking layout,
// the box height that follows the stack, and the box it draws.
#include <gtest/gtest.h>

#include "dialog/dialog_rig.h"
#include "text/closed_captions.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace {

// With the test metrics a caption line is 20 high at scale 2: 40 pixels.
constexpr double kLine = 40;

// The panel is built by a member initialiser, which runs after the DialogRig constructor, so the
// game has started and the tween ticker exists before the panel joins.
struct CaptionRig : test::DialogRig {
  hw::closed_captions* panel = game.create<hw::closed_captions>();
  int frame_no = -1;  // the number of the last frame run; the first is 0

  // Runs forward only: asking for a frame already reached runs nothing. A check placed after
  // run_to(n) sees the state at the end of frame n.
  void run_to(int frame_number) {
    while (frame_no < frame_number) {
      frame();
      ++frame_no;
    }
  }
  // Index 0 is the oldest caption on show. A caption just added waits in the queue until a frame
  // starts it, and the indexes shift down when an older one leaves the list.
  hw::text_typer* live(std::size_t i) {
    return i < panel->_list.size() ? static_cast<hw::text_typer*>(game.find(panel->_list[i].typer)) : nullptr;
  }
};

TEST(ClosedCaptions, one_caption_fades_in_after_5_frames_stays_60_and_is_destroyed_10_after_its_fade_starts) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "{font 0}Hello");
  rig.run_to(0);
  hw::text_typer* typer = rig.live(0);
  ASSERT_NE(typer, nullptr);
  rt::InstanceId id = typer->id();
  // The closing & ends the line without opening another, which is why the height checked next is
  // still one line.
  EXPECT_EQ(typer->text(), std::string(hw::kCaptionPrefix) + "{font 0}Hello&");
  EXPECT_EQ(typer->height(), kLine) << "laid out in the frame it starts";
  EXPECT_EQ(typer->depth, -200);

  struct Point {
    int frame;
    double caption_alpha, panel_alpha;
  };
  // Both fades last 10 frames. The caption rises as (frame - 5) / 10 and falls as 1 - (frame - 59)
  // / 10, so frame 64 gives 0.5. The panel leads on the way in with frame / 10 and trails on the
  // way out with 1 - (frame - 64) / 10, so frame 68 gives 0.6.
  for (Point p : {Point{0, 0, 0}, Point{1, 0, 0.1}, Point{5, 0, 0.5}, Point{6, 0.1, 0.6}, Point{10, 0.5, 1},
                  Point{15, 1, 1}, Point{59, 1, 1}, Point{60, 0.9, 1}, Point{64, 0.5, 1}, Point{65, 0.4, 0.9},
                  Point{68, 0.1, 0.6}}) {
    SCOPED_TRACE(p.frame);
    rig.run_to(p.frame);
    ASSERT_TRUE(rig.game.exists(id));
    EXPECT_NEAR(typer->override_alpha, p.caption_alpha, 1e-9);
    EXPECT_NEAR(rig.panel->_alpha, p.panel_alpha, 1e-9);
  }
  rig.run_to(69);
  EXPECT_FALSE(rig.game.exists(id));
  EXPECT_TRUE(rig.panel->_list_destroy.empty());
  rig.run_to(74);
  EXPECT_EQ(rig.panel->_alpha, 0);
}

TEST(ClosedCaptions, a_newer_caption_sits_at_the_bottom_and_never_leaves_before_an_older_one) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "old", 120);
  rig.run_to(9);
  // Queued after frame 9, this one starts in frame 10, and 60 frames counted from there end at
  // frame 69. The older one starts in frame 0 and ends at 119.
  hw::CC_Add(rig.game, "new", 60);
  rig.run_to(30);
  hw::text_typer* old_one = rig.live(0);
  hw::text_typer* new_one = rig.live(1);
  ASSERT_NE(new_one, nullptr);
  EXPECT_EQ(rig.panel->_up, 2 * kLine);
  EXPECT_EQ(old_one->x, 70);
  EXPECT_EQ(new_one->x, 70);
  // 400 is the bottom of the text area. The newest line starts at 360 and the older one is pushed
  // up to 320.
  EXPECT_EQ(new_one->y, 400 - kLine);
  EXPECT_EQ(old_one->y, 400 - 2 * kLine);

  rig.run_to(100);  // the newer one's time ran out at frame 69
  EXPECT_EQ(rig.panel->_list.size(), 2u);
  EXPECT_EQ(new_one->override_alpha, 1);
  rig.run_to(119);
  EXPECT_TRUE(rig.panel->_list.empty()) << "both leave when the older one's time is up";
  EXPECT_EQ(rig.panel->_list_destroy.size(), 2u);
}

TEST(ClosedCaptions, a_two_line_caption_lifts_the_older_captions_by_two_lines) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "older", 200);
  hw::CC_Add(rig.game, "one&two", 200);
  rig.run_to(20);
  EXPECT_EQ(rig.live(1)->height(), 2 * kLine);
  EXPECT_EQ(rig.live(1)->y, 400 - 2 * kLine);
  // Both captions start in the same frame, yet the order of adding still decides the stack: two
  // lines of "one&two" from 320, then "older" at 280.
  EXPECT_EQ(rig.live(0)->y, 400 - 3 * kLine);
}

TEST(ClosedCaptions, the_box_keeps_its_size_while_the_leaving_caption_fades_then_shrinks) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "first");
  rig.run_to(4);
  hw::CC_Add(rig.game, "second", 120);
  rig.run_to(40);
  // Both pointers are taken before frame 59, because from then on index 0 is the second caption
  // while the first fades in _list_destroy.
  hw::text_typer* first = rig.live(0);
  hw::text_typer* second = rig.live(1);
  EXPECT_EQ(rig.panel->_up, 2 * kLine);
  rig.run_to(59);
  ASSERT_EQ(rig.panel->_list.size(), 1u);
  EXPECT_EQ(second->y, 400 - kLine) << "the others stay where they are";
  rig.run_to(68);
  EXPECT_EQ(first->y, 400 - 2 * kLine) << "the fading caption is no longer moved";
  rig.run_to(69);
  EXPECT_EQ(rig.panel->_up, 2 * kLine);
  // The height waits for the fading caption to be destroyed at frame 69, then eases from 80 to 40
  // over ten frames. Only the direction is checked here, not the curve.
  rig.run_to(70);
  EXPECT_LT(rig.panel->_up, 2 * kLine);
  rig.run_to(79);
  EXPECT_EQ(rig.panel->_up, kLine);
}

TEST(ClosedCaptions, a_caption_whose_typer_was_destroyed_leaves_at_once_without_a_fade) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "gone");
  rig.run_to(10);
  // Destroyed behind the panel's back, the typer leaves nothing to fade, so the entry must be
  // dropped without passing through _list_destroy.
  rig.game.destroy(*rig.live(0));
  rig.run_to(11);
  EXPECT_TRUE(rig.panel->_list.empty());
  EXPECT_TRUE(rig.panel->_list_destroy.empty());
  EXPECT_FALSE(rig.panel->_showed);
}

TEST(ClosedCaptions, a_caption_arriving_while_the_panel_fades_out_keeps_the_panel_shown) {
  CaptionRig rig;
  hw::CC_Add(rig.game, "first");
  rig.run_to(61);  // the panel's fade-out was started at frame 59 and writes from frame 65
  // Arrives in the gap before the delayed fade-out writes its first value. If that fade were left
  // running, it would take _alpha to 0 under the second caption, which stays until frame 121.
  hw::CC_Add(rig.game, "second");
  rig.run_to(90);
  EXPECT_TRUE(rig.panel->_showed);
  EXPECT_EQ(rig.panel->_alpha, 1);
}

TEST(ClosedCaptions, add_without_a_panel_does_nothing_and_still_succeeds) {
  test::DialogRig rig;
  EXPECT_TRUE(hw::CC_Add(rig.game, "nobody hears"));
  rig.frames(3);
  EXPECT_EQ(rig.game.count<hw::text_typer>(), 0);
}

TEST(ClosedCaptions, draws_the_text_area_grown_by_the_corner_picture_on_every_side) {
  CaptionRig rig;
  rt::SpriteId corner = rig.game.sprites().add({.name = "spr_closed_captions_corner", .width = 8, .height = 6});
  hw::CC_Add(rig.game, "shown");
  // By frame 20 both fades are over, so the position and opacity read below are settled values.
  rig.run_to(20);
  using R = test::DialogRig::DrawnRect;
  EXPECT_EQ(rig.rects(), (std::vector<R>{{70, 360, 500, 40, 0},
                                         {62, 360, 8, 40, 0},
                                         {570, 360, 8, 40, 0},
                                         {70, 354, 500, 6, 0},
                                         {70, 400, 500, 6, 0}}));
  struct Corner {
    double x, y, xscale, yscale;
  };
  std::vector<Corner> corners;
  for (const rt::RecordedSprite& s : rig.renderer.sprites) {
    if (s.sprite != corner) continue;
    corners.push_back({s.x, s.y, s.xscale, s.yscale});
    // The panel's _alpha is 1 by now, so 0.6 is the opacity of the fully shown box.
    EXPECT_NEAR(s.alpha, 0.6, 1e-9);
  }
  ASSERT_EQ(corners.size(), 4u);
  // The corners sit on the outer edges: 62 = 70 - 8, 578 = 570 + 8, 354 = 360 - 6 and 406 = 400 +
  // 6. A negative scale mirrors the one picture for the other three.
  const Corner expected[] = {{62, 354, 1, 1}, {578, 354, -1, 1}, {62, 406, 1, -1}, {578, 406, -1, -1}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(corners[i].x, expected[i].x);
    EXPECT_EQ(corners[i].y, expected[i].y);
    EXPECT_EQ(corners[i].xscale, expected[i].xscale);
    EXPECT_EQ(corners[i].yscale, expected[i].yscale);
  }
}

}  // namespace

namespace {

TEST(ClosedCaptions, the_panel_and_its_captions_outlive_a_room_change) {
  CaptionRig rig;
  rt::RoomId other = rig.game.add_room({.name = "test_room_other"});
  hw::CC_Add(rig.game, "queued in the frame of the change");
  // The caption is still only queued when the room changes, so the queue has to survive as well as
  // the panel.
  rig.game.room_goto(other);
  rig.run_to(1);
  ASSERT_EQ(rig.game.count<hw::closed_captions>(), 1);
  EXPECT_EQ(rig.game.first<hw::closed_captions>(), rig.panel);
  rig.run_to(12);
  ASSERT_EQ(rig.panel->_list.size(), 1u);
  EXPECT_TRUE(rig.game.exists(rig.panel->_list.front().typer));
  EXPECT_GT(rig.game.count<hw::text_single>(), 0) << "its glyphs came along";
}


}  // namespace
