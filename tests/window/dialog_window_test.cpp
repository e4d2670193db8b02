// The dialog box and the caption panel in a real window: the box at either placement with its
// page, name tag and side menu, and a caption over a room.
#include "core/anim/anim.h"
#include "core/input/logical_inputs.h"
#include "game_window_fixture.h"
#include "white_room.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"
#include "text/typer_services.h"
#include "text/ui_dialog.h"

namespace test {
namespace {

class DialogWindowTest : public GameWindowTest {
 protected:
  // The room class and both subsystems are set up here, after the base class has started the game
  // and before a test queues any text.
  DialogWindowTest() {
    game.classes().add<WhiteRoom, rt::Instance>("test_white_room");
    hw::Anim_Init(game);
    hw::Dialog_Init(game);
  }
  // Pixels of that colour inside a black panel.
  bool shows(Rgb colour, const hw::Rect& r, double from_x = -1) const {
    // A negative from_x searches the whole panel; otherwise the search starts at that column,
    // which keeps it to the option's text and leaves out what stands to its left.
    const int x0 = from_x < 0 ? int(r.x) : int(from_x);
    return !find(colour, x0, int(r.y), int(r.x + r.width), int(r.y + r.height)).empty();
  }
};

TEST_F(DialogWindowTest, box_at_the_top_and_at_the_bottom_with_page_name_and_side_menu) {
  // The second pass relies on the first having closed its box, because first() must find the new
  // one.
  for (bool top : {true, false}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    hw::Dialog_Add(game, "Hello");
    ASSERT_TRUE(hw::Dialog_Start(game));
    hw::ui_dialog& box = *game.first<hw::ui_dialog>();
    // The placement, name and option are set straight on the box before any frame runs, so the
    // measuring and drawing below already include them.
    box._top = top;
    box._show_name = true;
    box._name = "Velk";
    box.side.count = 1;
    box._choice_texts[0] = "Yes";
    // Five glyphs need about 10 frames, so 20 leave room to spare.
    frames(20);  // the page types at two frames a glyph

    // The expected layout is computed from the same text measure and scale as the box, so the
    // samples follow the font instead of fixed pixels.
    const double option_w = game.state<hw::TyperServices>().measure_rich_text("font_dialog", "Yes").width * box.scale + 15;
    const hw::DialogLayout l = hw::layout_dialog(top, box.length, option_w, box.height);
    EXPECT_GT(box.length, 15) << "the name was measured";
    for (const hw::FramedRect* f : {&l.box, &l.name_tag, &l.options}) {
      // Four samples on one diagonal check each frame: white border, black just inside both
      // corners of the panel, then white again beyond the far corner.
      EXPECT_EQ(rgb(int(f->white.x) + 1, int(f->white.y) + 1), kWhite);
      EXPECT_EQ(rgb(int(f->black.x) + 1, int(f->black.y) + 1), kBlack);
      EXPECT_EQ(rgb(int(f->black.x + f->black.width) - 1, int(f->black.y + f->black.height) - 1), kBlack);
      EXPECT_EQ(rgb(int(f->black.x + f->black.width) + 1, int(f->black.y + f->black.height) + 1), kWhite);
    }
    const hw::Spot page = hw::dialog_text_position(top);
    EXPECT_TRUE(lit(int(page.x), int(page.y), int(page.x) + 200, int(page.y) + 40)) << "the page is typed";
    EXPECT_TRUE(shows(kWhite, l.name_tag.black)) << "the name";
    EXPECT_TRUE(shows(kWhite, l.options.black, l.option_x)) << "the option's text";
    EXPECT_TRUE(shows(kRed, l.options.black)) << "the heart";
    EXPECT_EQ(rgb(33, top ? 321 : 11), kBlack) << "nothing where the box stands at the other placement";

    // The override lasts for a single frame, so one press is seen; leaving it on would keep
    // feeding CONFIRM to whatever runs next.
    hw::Input_SetStateOverride(game, hw::INPUT::CONFIRM, hw::INPUT_STATE::PRESSED);
    frame();
    hw::Input_RemoveStateOverride(game, hw::INPUT::CONFIRM);
    frames(2);
    EXPECT_EQ(game.count<hw::ui_dialog>(), 0) << "the last page confirmed closes the box";
    EXPECT_FALSE(lit(0, 0, 640, 480)) << "and nothing of it is left";
  }
}

TEST_F(DialogWindowTest, caption_shows_in_a_translucent_panel_over_the_room) {
  game.create<WhiteRoom>();
  auto* panel = game.create<hw::closed_captions>();
  hw::CC_Add(game, "Caption");
  frames(30);  // past the fade-in

  // The edges are read only after the frames have run, because the panel's height follows its
  // caption.
  const int left = int(panel->_x - panel->_left), right = int(panel->_x + panel->_right);
  const int top = int(panel->_y - panel->_up), bottom = int(panel->_y + panel->_down);
  EXPECT_GT(bottom - top, 20) << "the panel grew to the caption's height";
  // White at the remaining 0.4 gives 255 * 0.4 = 102 in each channel. Exact white inside the panel
  // can therefore only come from glyphs drawn over it.
  const Rgb veil{102, 102, 102};  // black at 0.6 over white
  EXPECT_EQ(rgb(right - 2, bottom - 2), veil);
  EXPECT_EQ(rgb(left + 1, top + 1), veil);
  EXPECT_EQ(rgb(320, 200), kWhite) << "the room outside the panel";
  const Box text = find(kWhite, left, top, right, bottom);
  ASSERT_FALSE(text.empty()) << "the caption's glyphs, opaque on the panel";
  EXPECT_LT(text.right, 320) << "one short word from the left";
}

}  // namespace
}  // namespace test
