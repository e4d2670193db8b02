// The dialog box as a game object: pages one by one, placement by the player, the movement lock,
// and the pieces it draws in its two placements.
#include <gtest/gtest.h>

#include "core/input/logical_inputs.h"
#include "dialog/dialog_rig.h"
#include "text/dialog_queue.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace {

using test::DialogRig;
using hw::INPUT::CONFIRM;

// Null when no box is open, and also between pages, when the box is still there but its typer has
// ended. Callers check the result before using a page that may be gone.
hw::text_typer* page_typer(DialogRig& rig) {
  hw::ui_dialog* box = rig.game.first<hw::ui_dialog>();
  return box ? static_cast<hw::text_typer*>(rig.game.find(box->_inst)) : nullptr;
}

TEST(DialogBox, pages_show_one_by_one_and_the_box_closes_in_the_step_after_the_last_ends) {
  DialogRig rig;
  rt::Instance* player = rig.make_player(0, 20);
  hw::Dialog_Add(rig.game, "one");
  hw::Dialog_Add(rig.game, "two");
  ASSERT_TRUE(hw::Dialog_Start(rig.game));
  // The lock is set by the start itself, before a frame has run, so the player cannot take a step
  // while the first page is on its way.
  EXPECT_EQ(player->get_number("_moveable_dialog"), 0);

  // The start only opens the box. The first page is taken from the queue in this frame.
  rig.frame();
  hw::text_typer* first = page_typer(rig);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), std::string(hw::kDialogPagePrefix) + "one{pause}{end}");
  EXPECT_EQ(first->x, 60);
  EXPECT_EQ(first->y, 340);
  EXPECT_FALSE(hw::Dialog_IsEmpty(rig.game)) << "the second page waits";
  // Long enough for the short page to type out and reach the pause that the box adds after it.
  rig.frames(20);
  EXPECT_EQ(page_typer(rig), first) << "a page ends only when its last pause is confirmed";

  rig.frame({CONFIRM});
  EXPECT_EQ(page_typer(rig), nullptr) << "the confirmed page ended in this frame's end step";
  // The box finds its typer gone at the next step and only then takes another page, so there is
  // one frame without a page in between.
  rig.frame();
  hw::text_typer* second = page_typer(rig);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), std::string(hw::kDialogPagePrefix) + "two{pause}{end}");
  EXPECT_TRUE(hw::Dialog_IsEmpty(rig.game));

  rig.frames(20);
  rig.frame({CONFIRM});
  EXPECT_EQ(rig.game.count<hw::ui_dialog>(), 1);
  EXPECT_EQ(player->get_number("_moveable_dialog"), 0);
  // With the queue empty, the same step that would have opened another page closes the box and
  // unlocks the player.
  rig.frame();
  EXPECT_EQ(rig.game.count<hw::ui_dialog>(), 0);
  EXPECT_EQ(player->get_number("_moveable_dialog"), 1) << "movement is given back";
}

TEST(DialogBox, pages_queued_while_open_are_shown_by_the_same_box) {
  DialogRig rig;
  hw::Dialog_Add(rig.game, "one");
  hw::Dialog_Start(rig.game);
  rig.frames(20);
  // Added after the start and with no second Dialog_Start: the open box looks at the queue again
  // when its page has ended.
  hw::Dialog_Add(rig.game, "late");
  rig.frame({CONFIRM});
  rig.frame();
  ASSERT_NE(page_typer(rig), nullptr);
  EXPECT_EQ(page_typer(rig)->text(), std::string(hw::kDialogPagePrefix) + "late{pause}{end}");
}

TEST(DialogBox, stands_at_the_top_when_the_player_is_low_in_the_view) {
  struct Case {
    double player_y;
    bool top;
  };
  // Sprite 24 high: the player must stand more than 130 + 24 below the view's top.
  for (Case c : {Case{154, false}, Case{155, true}, Case{400, true}, Case{0, false}}) {
    SCOPED_TRACE(c.player_y);
    DialogRig rig;
    rig.make_player(c.player_y, 24);
    hw::Dialog_Add(rig.game, "page");
    hw::Dialog_Start(rig.game);
    // The placement is decided at the start, so it can be read before a frame runs. The frame
    // below only puts the typer at the matching height.
    EXPECT_EQ(rig.game.first<hw::ui_dialog>()->_top, c.top);
    rig.frame();
    EXPECT_EQ(page_typer(rig)->y, c.top ? 30 : 340);
    EXPECT_EQ(page_typer(rig)->x, 60);
  }
}

TEST(DialogBox, without_a_player_the_box_stands_at_the_bottom) {
  DialogRig rig;
  hw::Dialog_Add(rig.game, "page");
  hw::Dialog_Start(rig.game);
  EXPECT_FALSE(rig.game.first<hw::ui_dialog>()->_top);
}

// Fake metrics: the dialog font is 10 wide and 20 high, the Chinese font 9 wide below code 128.
TEST(DialogBox, draws_box_name_tag_and_side_menu_where_each_placement_puts_them) {
  using R = DialogRig::DrawnRect;
  // Filled rectangles come in pairs, a white one and a black one inset by 6 on every side, which
  // leaves the white as a border. They are drawn in the order box, name tag, options.
  constexpr int W = 0xFFFFFF, B = 0;
  struct Case {
    bool top;
    std::vector<R> rects;
    double option1_y, heart_y;
  };
  // length = 4 * 10 * 2 + 15 = 95; w = 3 * 10 * 2 + 15 = 75 ("Yes"); h = 2 * 20 * 2 = 80.
  const Case cases[] = {
      {true,
       {{32, 10, 578, 152, W}, {38, 16, 566, 140, B}, {32, 166, 117, 52, W}, {38, 172, 105, 40, B},
        {487, 166, 123, 107, W}, {493, 172, 111, 95, B}},
       180, 197},
      {false,
       {{32, 320, 578, 152, W}, {38, 326, 566, 140, B}, {32, 264, 117, 52, W}, {38, 270, 105, 40, B},
        {487, 214, 123, 102, W}, {493, 220, 111, 90, B}},
       271, 288},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    DialogRig rig;
    std::vector<std::pair<double, double>> texts;
    std::vector<std::string> markups;
    // Keeps the rich texts in the order they are drawn: the name first, then the options from the
    // first on.
    rig.game.state<hw::TyperServices>().draw_rich_text = [&](std::string_view, double x, double y, std::string_view m) {
      texts.emplace_back(x, y);
      markups.emplace_back(m);
    };
    rt::SpriteId heart = rig.game.sprites().add({.name = "spr_battle_soul_red", .width = 16, .height = 16});
    hw::Dialog_Add(rig.game, "page");
    hw::Dialog_Start(rig.game);
    hw::ui_dialog& box = *rig.game.first<hw::ui_dialog>();
    // Set by hand after the start, because without a player the box would stand at the bottom in
    // both cases.
    box._top = c.top;
    box.set_field("_show_name", 1.0);
    box.set_field("_name", std::string("Velk"));
    // These go through the by-name field access: the count is passed as a number, and the option
    // texts are numbered from 1.
    box.set_field("_choice", 2.0);
    box.set_field("_choice1", std::string("Yes"));
    box.set_field("_choice2", std::string("No"));
    rig.frame();

    EXPECT_EQ(rig.rects(), c.rects);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], std::make_pair(50.0, c.top ? 175.0 : 273.0));
    // The scale tag is put in front for drawing only. The fake measure counts tags as glyphs, so
    // the tag length of 95 shows that the bare name was measured and then doubled.
    EXPECT_EQ(markups[0], "[scale,2]Velk");
    // 604 is the inner right edge of the options box, so the text starts at 604 - 75 - 5 = 524 and
    // the heart below at 604 - 75 - 20 = 509.
    EXPECT_EQ(texts[1], std::make_pair(604.0 - 75 - 5, c.option1_y));
    EXPECT_EQ(texts[2].second, c.top ? 210 : 241) << "the second option is listed away from the box";
    EXPECT_EQ(markups[2], "[scale,2]No");

    auto heart_draw = std::find_if(rig.renderer.sprites.begin(), rig.renderer.sprites.end(),
                                   [&](const rt::RecordedSprite& s) { return s.sprite == heart; });
    ASSERT_NE(heart_draw, rig.renderer.sprites.end());
    EXPECT_EQ(heart_draw->x, 604 - 75 - 20);
    EXPECT_EQ(heart_draw->y, c.heart_y);
    EXPECT_EQ(heart_draw->angle, 90);
    EXPECT_EQ(heart_draw->colour, 255) << "tinted red";
  }
}

// "Yes" measures 3 * 9 * 2 + 10 = 64 in the Chinese font and 3 * 6 * 2 + 15 = 51 in the menu font:
// the added margin is 10 instead of 15.
TEST(DialogBox, options_measured_in_the_chinese_font_keep_a_narrower_margin) {
  for (auto [font, w] : {std::pair{"font_chs", 3 * 9 * 2 + 10}, std::pair{"font_menu", 3 * 6 * 2 + 15}}) {
    SCOPED_TRACE(font);
    DialogRig rig;
    hw::Dialog_Add(rig.game, "page");
    hw::Dialog_Start(rig.game);
    hw::ui_dialog& box = *rig.game.first<hw::ui_dialog>();
    box._font = font;
    box.side.count = 1;
    box._choice_texts[0] = "Yes";
    rig.frame();
    std::vector<DialogRig::DrawnRect> r = rig.rects();
    // No name is shown, so only the dialog box and the options box are drawn, and index 2 is the
    // white part of the options box.
    ASSERT_EQ(r.size(), 4u);
    // The box still ends at 610 in both fonts: 498 + 112 for the Chinese one, 511 + 99 for the
    // menu one.
    EXPECT_EQ(r[2].x, 604 - w - 42);
    EXPECT_EQ(r[2].width, w + 48);
  }
}

TEST(DialogBox, a_box_closed_from_outside_takes_its_page_and_frees_the_player) {
  DialogRig rig;
  rt::Instance* player = rig.make_player(0, 20);
  hw::Dialog_Add(rig.game, "one");
  hw::Dialog_Start(rig.game);
  rig.frames(3);
  hw::text_typer* page = page_typer(rig);
  ASSERT_NE(page, nullptr);
  // The id is copied out first, since the page pointer must not be used once the box is destroyed.
  rt::InstanceId page_id = page->id();
  rig.game.destroy(*rig.game.first<hw::ui_dialog>());
  // No frame runs after the destroy, so the page's removal and the unlocking must both happen
  // within that call.
  EXPECT_FALSE(rig.game.exists(page_id));
  EXPECT_TRUE(rt::as_number(player->get_field("_moveable_dialog")) != 0);
}

}  // namespace
