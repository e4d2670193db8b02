// The game's text typer in a real window: glyphs appear one per frame where the layout puts them,
// Latin ones from the pixel font and Chinese ones from the CJK font.
#include "game_window_fixture.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace test {
namespace {

// Draws one text in a named font, white, at a spot of the room.
struct ReferenceText : rt::Instance {
  std::string font, text;
  void on_draw() override {
    rt::Renderer& r = runtime().renderer();
    r.set_font(r.font_find(font));
    r.draw_text(x, y, text);
  }
};

class TyperWindowTest : public GameWindowTest {
 protected:
  TyperWindowTest() { game.classes().add<ReferenceText, rt::Instance>("test_reference_text"); }

  std::vector<const hw::text_single*> glyphs(const hw::text_typer& typer) {
    std::vector<const hw::text_single*> out;
    for (rt::InstanceId id : typer.glyphs()) out.push_back(static_cast<const hw::text_single*>(game.find(id)));
    return out;
  }
  // The pixels of a w x h block, for comparing two drawings of a glyph.
  std::vector<Rgb> block(int x, int y, int w, int h) const {
    std::vector<Rgb> out;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.push_back(rgb(x + i, y + j));
    return out;
  }
};

TEST_F(TyperWindowTest, types_latin_and_chinese_one_glyph_a_frame_where_the_layout_puts_them) {
  rt::FontLibrary& fonts = renderer.fonts();
  const rt::FontId latin = fonts.find("font_dialog"), chinese = fonts.find("font_chs");
  const std::u32string codes = U"AB你好";
  // The default font group: the pixel font, then the CJK font with one pixel after each glyph.
  const double xs[] = {100, 100 + fonts.glyph_width(latin, 'A'),
                       100 + fonts.glyph_width(latin, 'A') + fonts.glyph_width(latin, 'B'),
                       100 + fonts.glyph_width(latin, 'A') + fonts.glyph_width(latin, 'B') +
                           fonts.glyph_width(chinese, U'你') + 1};
  const double end_x = xs[3] + fonts.glyph_width(chinese, U'好') + 1;
  const int line = static_cast<int>(fonts.line_height(latin));

  auto* typer = game.create<hw::text_typer>(100, 100);
  typer->set_text("AB你好");
  for (std::size_t typed = 1; typed <= codes.size(); ++typed) {
    SCOPED_TRACE(typed);
    frame();
    std::vector<const hw::text_single*> g = glyphs(*typer);
    ASSERT_EQ(g.size(), typed);
    const hw::text_single& last = *g.back();
    EXPECT_EQ(last.glyph.code, codes[typed - 1]);
    EXPECT_EQ(last.x, xs[typed - 1]);
    EXPECT_EQ(last.glyph.font, typed <= 2 ? hw::TyperFont::dialog : hw::TyperFont::chs);
    const int left = static_cast<int>(xs[typed - 1]);
    const int right = static_cast<int>(typed < codes.size() ? xs[typed] : end_x);
    EXPECT_TRUE(lit(left, 96, right, 100 + line + 4)) << "the new glyph shows in its own cell";
    EXPECT_FALSE(lit(right + 1, 0, 640, 480)) << "nothing beyond what is typed";
    EXPECT_FALSE(lit(0, 0, 640, 94));
    EXPECT_FALSE(lit(0, 100 + line + 6, 640, 480));
  }

  // The typed 你 is the CJK font's picture: the same pixels as that font draws at a whole-pixel
  // offset below, and not those of the pixel font (which has the glyph too).
  const hw::text_single& ni = *glyphs(*typer)[2];
  auto reference = [&](const char* font, double dy) {
    auto* ref = game.create<ReferenceText>(ni.x, ni.y + dy);
    ref->font = font;
    ref->text = "你";
  };
  reference("font_chs", 100);
  reference("font_dialog", 200);
  frame();
  const int bx = static_cast<int>(ni.x) - 1, by = static_cast<int>(ni.y) - 2;
  const int bw = static_cast<int>(fonts.glyph_width(chinese, U'你')) + 2, bh = line + 4;
  const std::vector<Rgb> typed = block(bx, by, bw, bh);
  EXPECT_TRUE(typed == block(bx, by + 100, bw, bh)) << "drawn from the CJK font";
  EXPECT_FALSE(typed == block(bx, by + 200, bw, bh)) << "not from the pixel font";
}

TEST_F(TyperWindowTest, four_corner_colours_run_left_to_right_at_the_top_and_at_the_bottom) {
  // Corner order top-left, top-right, bottom-left, bottom-right: red on the left, blue on the right.
  auto* typer = game.create<hw::text_typer>(300, 200);
  typer->set_text("{instant true}{scale 4}{color_text `red` `blue` `red` `blue`}M");
  frame();
  const Box m = lit_box(0, 0, 640, 480);
  ASSERT_FALSE(m.empty());
  EXPECT_GT(m.right - m.left, 20) << "drawn four times its size";
  for (int y : {m.top + 2, m.bottom - 2}) {
    SCOPED_TRACE(y);
    int first = m.left, last = m.right;
    while (first < last && rgb(first, y) == kBlack) ++first;
    while (last > first && rgb(last, y) == kBlack) --last;
    const Rgb left = rgb(first, y), right = rgb(last, y);
    EXPECT_GT(left[0], left[2]);
    EXPECT_GT(right[2], right[0]);
  }
}

}  // namespace
}  // namespace test
