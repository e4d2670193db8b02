// Text on the window: Latin and CJK glyphs render inside their measured box, rich text scales and
// colours, and the headless back end measures the same.
#include "window_fixture.h"

#include "runtime/backend/headless.h"
#include "runtime/draw/colour.h"

namespace test {
namespace {

using TextWindowTest = WindowTest;

// Each font is measured first, then drawn at (100, 100), so the measured box runs from there to
// (100 + w, 100 + h).
TEST_F(TextWindowTest, latin_and_cjk_text_render_inside_their_measured_width) {
  struct Case {
    const char* font;
    const char* text;
  };
  for (const Case& c : {Case{"font_dialog", "Hello"}, Case{"font_chs", "你好世界"}}) {
    SCOPED_TRACE(c.font);
    const rt::FontId font = renderer.font_find(c.font);
    ASSERT_GE(font, 0);
    renderer.set_font(font);
    const int w = static_cast<int>(renderer.string_width(c.text));
    const int h = static_cast<int>(renderer.string_height(c.text));
    EXPECT_GT(w, 20);
    EXPECT_GE(h, 16);
    // The lambda holds the loop's case by reference, so the frame must run before the loop moves
    // on.
    hook->draw = [&](rt::Renderer& r) { r.draw_text(100, 100, c.text); };
    frame();
    EXPECT_TRUE(lit(100, 100, 100 + w, 100 + h));
    // The strips above, right of and below the box must stay black. The right and bottom ones
    // start one pixel late, which leaves column 100 + w and row 100 + h as slack for glyph edges.
    EXPECT_FALSE(lit(0, 0, 640, 99));
    EXPECT_FALSE(lit(100 + w + 1, 0, 640, 480));
    EXPECT_FALSE(lit(0, 100 + h + 1, 640, 480));

    // The headless renderer must agree exactly, not nearly, so that layout computed without a
    // window matches what a window shows.
    rt::HeadlessRenderer headless;
    headless.set_font(headless.font_find(c.font));
    EXPECT_EQ(headless.string_width(c.text), renderer.string_width(c.text));
    EXPECT_EQ(headless.string_height(c.text), renderer.string_height(c.text));
  }
}

TEST_F(TextWindowTest, centred_text_is_centred_and_corner_colours_run_across_it) {
  renderer.set_font(renderer.font_find("font_dialog"));
  const int w = static_cast<int>(renderer.string_width("MMMM"));
  // Alignment is renderer state that outlasts the call, so it is set back to Left; the second half
  // of the test draws from a left edge at x 100.
  hook->draw = [&](rt::Renderer& r) {
    r.set_halign(rt::HAlign::Center);
    r.draw_text_ext_transformed_colour(320, 200, "MMMM", -1, 1, 1, 0, rt::c_red, rt::c_red, rt::c_red, rt::c_red, 1);
    r.set_halign(rt::HAlign::Left);
  };
  frame();
  Box red = find(kRed, 0, 150, 640, 250);
  ASSERT_FALSE(red.empty());
  EXPECT_GE(red.left, 320 - w / 2);
  EXPECT_LE(red.right, 320 + w / 2);
  // The ink may sit up to two pixels off centre, because the space at either side of the glyphs is
  // measured but not drawn.
  EXPECT_NEAR((red.left + red.right) / 2.0, 320, 2);

  hook->draw = [&](rt::Renderer& r) {
    const int blue = rt::make_colour_rgb(0, 0, 255);
    // The corners go clockwise from the top left: red, blue, blue, red. Both left corners are
    // therefore red and both right ones blue.
    r.draw_text_ext_transformed_colour(100, 300, "MMMM", -1, 1, 1, 0, rt::c_red, blue, blue, rt::c_red, 1);
  };
  frame();
  auto leftmost = at(100, 306), rightmost = at(100 + w - 2, 306);
  // Each black pixel at x stores its neighbour at x + 1, so the walk ends with the first lit pixel
  // of the row; if x 100 is already lit, the starting value stands. The next loop does the same
  // from the right.
  for (int x = 100; x < 100 + w && rgb(x, 306) == kBlack; ++x) leftmost = at(x + 1, 306);
  for (int x = 100 + w; x > 100 && rgb(x, 306) == kBlack; --x) rightmost = at(x - 1, 306);
  // The colours blend across the text, so the ends are compared by channel, red at index 0 against
  // blue at index 2, and not with pure red or blue.
  EXPECT_GT(leftmost[0], leftmost[2]);
  EXPECT_GT(rightmost[2], rightmost[0]);
}

TEST_F(TextWindowTest, rich_text_line_with_scale_and_colour_tag) {
  renderer.set_font(renderer.font_find("font_dialog"));
  hook->draw = [&](rt::Renderer& r) { r.draw_text_rich(10, 10, "AB[scale,2][c_red]AB"); };
  frame();
  // A and B have no descenders, so the lowest ink of each part lies on its baseline and the two
  // bottoms can be compared directly.
  Box white = find(kWhite, 0, 0, 640, 80);
  Box red = find(kRed, 0, 0, 640, 80);
  ASSERT_FALSE(white.empty());
  ASSERT_FALSE(red.empty());
  EXPECT_GT(red.left, white.right);            // the red part follows the white part
  const int white_h = white.bottom - white.top + 1, red_h = red.bottom - red.top + 1;
  EXPECT_NEAR(red_h, 2 * white_h, 1);          // and is twice as tall
  EXPECT_NEAR(red.bottom, white.bottom, 1);    // on the same baseline
}

TEST_F(TextWindowTest, rich_text_draws_inside_the_size_it_measures_headless_too) {
  // Scale 2 carries over the line break, so the second line is doubled as well as switched to the
  // other font.
  const std::string markup = "Ab[scale,2]Cd\n[font_chs]你好";
  renderer.set_font(renderer.font_find("font_dialog"));
  const rt::TextSize size = renderer.string_size_rich(markup);
  // This is the first line's width with no scaling, a lower bound that the measured width must
  // exceed.
  const double plain_w = renderer.string_width("AbCd");
  EXPECT_GT(size.width, plain_w) << "the scaled half counts twice";
  hook->draw = [&](rt::Renderer& r) { r.draw_text_rich(100, 100, markup); };
  frame();
  const Box drawn = find(kWhite, 0, 0, 640, 480);
  ASSERT_FALSE(drawn.empty());
  EXPECT_GE(drawn.left, 100);
  EXPECT_GE(drawn.top, 100);
  EXPECT_LE(drawn.right, 100 + size.width);
  EXPECT_LE(drawn.bottom, 100 + size.height);
  // Side bearings at twice the size leave a few pixels of the measured box without ink.
  EXPECT_GT(drawn.right, 100 + size.width - 12) << "the widest line fills the width";
  EXPECT_GT(drawn.bottom, 100 + size.height - 12) << "the last line ends near the bottom";

  rt::HeadlessRenderer headless;
  // Text before the first font tag uses the renderer's current font, so both renderers must start
  // from the same one to measure alike.
  headless.set_font(headless.font_find("font_dialog"));
  const rt::TextSize measured = headless.string_size_rich(markup);
  EXPECT_EQ(measured.width, size.width);
  EXPECT_EQ(measured.height, size.height);
}

// The draw colour multiplies the tag's colour: white times red is red, and alpha 0.5 over black
// halves 255 to about 128. Pure white anywhere would mean the tag had overridden the tint.
TEST_F(TextWindowTest, rich_text_is_tinted_by_draw_colour_and_alpha) {
  renderer.set_font(renderer.font_find("font_dialog"));
  hook->draw = [&](rt::Renderer& r) {
    r.set_colour(rt::make_colour_rgb(255, 0, 0));
    r.set_alpha(0.5);
    r.draw_text_rich(10, 10, "[c_white]H");
    // Colour and alpha are put back so that the tint does not carry over into later drawing.
    r.set_alpha(1);
    r.set_colour(rt::c_white);
  };
  frame();
  EXPECT_FALSE(find(Rgb{128, 0, 0}, 0, 0, 100, 60).empty());
  EXPECT_TRUE(find(kWhite, 0, 0, 100, 60).empty());
}

}  // namespace
}  // namespace test
