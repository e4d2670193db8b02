// The board in a real window: what is drawn into it is clipped to the union of its pieces, the
// pieces make one outline, and covers open holes onto the scene behind, framed inside only.
#include "battle/board/battle_board.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_polygon.h"
#include "core/util/by_name.h"
#include "core/view/camera.h"
#include "text/text_typer.h"
#include "window/game_window_fixture.h"

namespace test {
namespace {

// 0x50 is 80, so this is the 0x505050 the scenes are filled with.
constexpr Rgb kGray{80, 80, 80};

// Runs `draw` in its drawing turn; with `clipped`, inside the board's surface.
struct Painter : rt::Instance {
  std::function<void(rt::Renderer&)> draw;
  bool clipped = false;
  void on_draw() override {
    rt::Renderer& r = runtime().renderer();
    // If the surface can't become the target, nothing is drawn: going on would paint unclipped and
    // then reset a target this call never set.
    if (clipped && !r.surface_set_target(hw::Battle_GetBoardSurface(hw::game_of(*this)))) return;
    if (draw) draw(r);
    if (clipped) r.surface_reset_target();
  }
};

// `colour` is 0xBBGGRR, so 0x0000FF comes out red. The second corner is the last pixel covered: 0
// to 589 and 590 to 639 meet without a gap.
void fill(rt::Renderer& r, int colour, double x1, double y1, double x2, double y2) {
  r.set_colour(colour);
  r.set_alpha(1);
  r.draw_rectangle(x1, y1, x2, y2, false);
}

class BoardWindowTest : public GameWindowTest {
 protected:
  BoardWindowTest() {
    game.classes().add<Painter, rt::Instance>("test_painter");
    hw::create_by_name(game, "battle_board", 0);
  }
  // The scene behind the board, in room coordinates.
  void paint_scene(std::function<void(rt::Renderer&)> draw) {
    // Depth 0 draws before lower depths, so the scene is down before the board goes over it.
    game.create_depth<Painter>(0, 0, 0)->draw = std::move(draw);
  }
  void paint_into_board(std::function<void(rt::Renderer&)> draw) {
    // At -500 the painter fills the surface before the board shows it; -700 would come too late to
    // be seen.
    Painter* p = game.create_depth<Painter>(0, 0, -500);
    p->clipped = true;
    p->draw = std::move(draw);
  }
};

// The bullet spans x 590 to 619 and clipping leaves 590 to 602. The search area is wider than the
// bullet, so a spill would show in `red`.
TEST_F(BoardWindowTest, a_bullet_half_across_the_edge_shows_its_inside_half) {
  paint_into_board([](rt::Renderer& r) { fill(r, 0x0000FF, 590, 300, 619, 339); });
  frame();
  const Box red = find(kRed, 500, 280, 640, 360);
  EXPECT_EQ(red.left, 590);
  EXPECT_EQ(red.right, 602) << "the right inner edge is at 603";
  EXPECT_EQ(rgb(605, 320), kWhite) << "the frame";
  EXPECT_EQ(rgb(612, 320), kBlack);
}

// The circle's frame lies just beyond its radius of 40. (560, 320) is 43 px from the centre and
// (633, 290) about 42, so both fall in that band, but only the second is outside the rectangle.
TEST_F(BoardWindowTest, a_circle_over_the_right_edge_makes_one_outline) {
  paint_scene([](rt::Renderer& r) { fill(r, 0x505050, 0, 0, 639, 479); });
  hw::Battle_CreateBoardExtraCircle(game, 603, 320, 40);
  frame();
  EXPECT_EQ(rgb(605, 320), kBlack) << "the rectangle's frame inside the circle is hidden";
  EXPECT_EQ(rgb(560, 320), kBlack) << "the circle's frame inside the rectangle is hidden";
  EXPECT_EQ(rgb(633, 290), kWhite) << "the circle's frame outside the rectangle";
  EXPECT_EQ(rgb(605, 260), kWhite) << "the rectangle's frame outside the circle";
  EXPECT_EQ(rgb(620, 240), kGray);
}

// The vertices are relative to (320, 120), which puts the bottom edge at y 160: 162 is in the band
// and 168 past it. At y 120 the left edge is at x 300, so 298 is just outside.
TEST_F(BoardWindowTest, a_counterclockwise_polygon_is_framed_outside) {
  paint_scene([](rt::Renderer& r) { fill(r, 0x505050, 0, 0, 639, 479); });
  hw::battle_board_extra* poly = hw::Battle_CreateBoardExtra(game, 320, 120);
  for (auto [x, y] : {std::pair{0.0, -40.0}, {-40.0, 40.0}, {40.0, 40.0}})
    hw::Battle_AddBoardExtraVertex(game, poly->id(), x, y);
  frame();
  EXPECT_EQ(rgb(320, 150), kBlack) << "inside";
  EXPECT_EQ(rgb(320, 162), kWhite) << "the bottom edge's band, below it";
  EXPECT_EQ(rgb(320, 168), kGray);
  EXPECT_EQ(rgb(298, 120), kWhite) << "the left edge's band";
}

class CoverWindowTest : public BoardWindowTest {
 protected:
  // Red left of room x 590, blue right of it; a cover's hole spans 580-620 by 300-340, across
  // the board's right edge (603, framed to 608).
  CoverWindowTest() {
    paint_scene([](rt::Renderer& r) {
      fill(r, 0x0000FF, 0, 0, 589, 479);
      fill(r, 0xFF0000, 590, 0, 639, 479);
    });
    hw::Battle_CreateBoardCover(game, 600, 320, 20, 20, 20, 20, 0);
  }
  // The window pixel that shows room point (x, y) this frame.
  Rgb room_pixel(int x, int y) const {
    const rt::View& v = const_cast<rt::GlRenderer&>(renderer).view();
    // With the view at (8, 6), room point (585, 320) is window pixel (577, 314).
    return rgb(x - static_cast<int>(v.x), y - static_cast<int>(v.y));
  }
  // The strip probes sit 2 or 3 px outside the hole. At y 297 the strip shows at x 590 but not at
  // 615, which is past the board's frame.
  void expect_hole_framed_inside_only() {
    EXPECT_EQ(room_pixel(585, 320), kRed) << "the scene through the hole";
    EXPECT_EQ(room_pixel(595, 320), kBlue);
    EXPECT_EQ(room_pixel(605, 320), kBlue) << "over the board's own frame";
    EXPECT_EQ(room_pixel(577, 320), kWhite) << "the cover's left strip, inside the board";
    EXPECT_EQ(room_pixel(590, 297), kWhite) << "the top strip inside the board";
    EXPECT_EQ(room_pixel(615, 297), kBlue) << "the top strip beyond the board is not drawn";
    EXPECT_EQ(room_pixel(622, 320), kBlue) << "nor the right strip";
    EXPECT_EQ(room_pixel(570, 320), kBlack) << "the interior";
  }
};

TEST_F(CoverWindowTest, a_cover_hole_shows_the_scene_framed_inside_the_board_only) {
  frame();
  expect_hole_framed_inside_only();
}

TEST_F(CoverWindowTest, the_hole_shows_the_same_scene_while_the_camera_shakes) {
  game.create(game.classes().find("camera"), 0, 0);
  ASSERT_TRUE(hw::Camera_Shake(game, 8, 6));
  frame();
  // Proves the view has moved; at (0, 0) the checks below would only repeat the unshaken case.
  ASSERT_EQ(renderer.view().x, 8);
  ASSERT_EQ(renderer.view().y, 6);
  expect_hole_framed_inside_only();
}

// The text starts at x 8, left of the board's inner edge at 37, so its start must be cut off.
// `lit` looks for pixels unlike the background it is given: gray over the scene, black inside the
// board.
TEST_F(BoardWindowTest, a_glyph_at_the_board_depth_is_clipped_to_the_board) {
  paint_scene([](rt::Renderer& r) { fill(r, 0x505050, 0, 0, 639, 479); });
  auto* typer = game.create<hw::text_typer>(8, 300);
  typer->set_text("{instant true}{depth -500}{scale 2}WWWWWW");
  frames(3);
  EXPECT_FALSE(lit(0, 290, 32, 350, kGray)) << "nothing left of the board's frame";
  EXPECT_TRUE(lit(38, 290, 100, 350, kBlack)) << "the glyphs inside the board";
}

}  // namespace
}  // namespace test
