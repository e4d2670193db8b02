// Signs, the chest and the save point answer a talk through the dialog queue.
#include "core/player/player_stats.h"
#include "overworld/characters/char_sign.h"
#include "overworld/overworld_rig.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace {

using rt::key::Z;

// Each test puts one character within reach of a player facing it, presses the confirm key, and
// reads the page the dialog box is typing. A sign's text goes out between a fixed prefix and a
// closing pause and end. The save point does this only when it has a text; without one it heals
// and opens the save dialog. The room must have been entered before a character is made.
struct Signs : test::OverworldGame {
  hw::char_player* player = nullptr;

  // The player at (200, 200) facing left, with the character just left of it.
  template <class T>
  T* make_facing(const std::string& text = "") {
    // Leaves one character to talk to when a test calls this again.
    clear_room();
    player = make_player(200, 200);
    // A new player faces down, so it has to be turned towards the sign.
    player->dir = 180;
    T* sign = game->create<T>(185, 197);
    // An empty text leaves what the class set for itself, as the chest does.
    if (!text.empty()) sign->text = text;
    frames(1);
    return sign;
  }
  std::string page() {
    hw::ui_dialog* box = game->first<hw::ui_dialog>();
    auto* typer = box ? static_cast<hw::text_typer*>(game->find(box->_inst)) : nullptr;
    return typer ? typer->text() : "<none>";
  }
  void close_box() {
    // The limit keeps a box that will not close from hanging the test.
    for (int i = 0; i < 60 && count("ui_dialog") > 0; ++i) press({Z});
  }
};

TEST_F(Signs, a_sign_queues_its_page_without_turning_and_an_empty_one_opens_a_blank_page) {
  enter();
  for (const char* text : {"* Hello.", ""}) {
    SCOPED_TRACE(text);
    hw::char_sign* sign = make_facing<hw::char_sign>(text);
    press({Z});
    EXPECT_EQ(page(), std::string(hw::kDialogPagePrefix) + text + "{pause}{end}");
    // 270 is the facing it was made with; turning to the player on its right would have changed
    // it.
    EXPECT_EQ(sign->dir, 270) << "signs keep their facing";
    close_box();
    EXPECT_EQ(count("ui_dialog"), 0);
  }
}

TEST_F(Signs, the_chest_offers_the_box_in_the_current_language_and_animates) {
  enter();
  hw::char_sign_chest* chest = make_facing<hw::char_sign_chest>();
  EXPECT_EQ(chest->text,
            "* (This is a chest. ){sleep 15}&* (Do you want to use it? ){sleep 15}{ui_choice 2}{ui_choice1 `Yes`}"
            "{ui_choice2 `No`}{pause}{choice_box}{end}");
  EXPECT_DOUBLE_EQ(chest->image_speed, 1.0 / 3);
  press({Z});
  // The chest's own text already ends in an end tag, and the closing is added to it all the same.
  EXPECT_EQ(page(), std::string(hw::kDialogPagePrefix) + chest->text + "{pause}{end}");
  // Set before a new chest is made, since the text is chosen by the language at that time.
  game->global.language = 1;
  EXPECT_EQ(make_facing<hw::char_sign_chest>()->text,
            "* (这是个箱子。){sleep 15}&* (你要使用吗? ){sleep 15}{ui_font `font_chs`}{ui_choice 2}{ui_choice1 `是`}"
            "{ui_choice2 `否`}{pause}{choice_box}{end}");
}

TEST_F(Signs, the_save_point_without_a_text_heals_and_opens_the_save_dialog_at_every_talk) {
  enter();
  make_facing<hw::char_save>();
  for (int talk = 0; talk < 2; ++talk) {
    SCOPED_TRACE(talk);
    // Low enough that the heal shows, and set again for the second talk.
    hw::Player_SetHp(*game, 3);
    const std::size_t sounds_before = sounds().size();
    press({Z});
    // Time for the heal and the dialog to come up before they are checked.
    frames(12);
    EXPECT_EQ(hw::Player_GetHp(*game), hw::Player_GetHpMax(*game));
    ASSERT_EQ(sounds().size(), sounds_before + 1);
    EXPECT_EQ(sounds().back(), "snd_item_heal");
    EXPECT_EQ(count("ui_save"), 1);
    EXPECT_EQ(count("ui_dialog"), 0) << "no page is queued";
    game->for_each(game->classes().find("ui_save"), [&](rt::Instance& i) { game->destroy(i); });
  }
}

TEST_F(Signs, the_save_point_with_a_text_speaks_like_a_sign) {
  enter();
  make_facing<hw::char_save>("* Saved by words.");
  hw::Player_SetHp(*game, 3);
  press({Z});
  EXPECT_EQ(page(), std::string(hw::kDialogPagePrefix) + "* Saved by words.{pause}{end}");
  // With a text there is no healing, so the 3 set above stays.
  EXPECT_EQ(hw::Player_GetHp(*game), 3);
  EXPECT_EQ(count("ui_save"), 0);
}

}  // namespace
