// Talk topics: the list, a heard topic's successor within the visit and from the next one on,
// and the progress kept in the save slot.
#include "core/save/player_save.h"
#include "overworld/shop/shop_dialog.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/talk_progress.h"
#include "runtime/files/files.h"
#include "shop/shop_rig.h"

namespace {

using test::kDown;
using test::kUp;
using test::kX;
using test::kZ;

// Follows a keeper's topics from the list on the screen to the progress text in the SHOP_HOST flag
// and through the save slots. In a visit a heard topic is replaced in the keeper's list, and
// leaving the shop writes the list to the flag. A new keeper takes its topics from the flag
// through Shop_GetDialog, or its first ones when nothing usable is stored. The last two tests skip
// the screen and work on a keeper made by hand.
constexpr const char* kFreshList =
    "{color `white`}1&{color `white`}2&{color `white`}3&{color `white`}4&{color `white`}Exit";
// After topic 1 is heard its successor takes the row, in yellow and marked as new; the other rows
// do not change.
constexpr const char* kHeardList =
    "{color `yellow`}1(NEW)&{color `white`}2&{color `white`}3&{color `white`}4&{color `white`}Exit";
// JSON with one entry per keeper class, holding the class names of its four topics in row order.
constexpr const char* kHeardProgress = R"({"shop_host_test":["sdt_1_2","sdt_2_1","sdt_3_1","sdt_4_1"]})";

struct Topics : test::ShopGame {
  void open_talk() {
    open();
    keys({kDown, kDown, kZ});
  }
  std::string line_text() {
    auto* line = game->first<hw::shop_dialog_typer>();
    return line ? line->text : "-";
  }
  // Counts Down presses from the top, so the heart must be on row 0 of the topic list at the call.
  void hear_topic(int row) {
    for (int i = 0; i < row; ++i) key(kDown);
    key(kZ);
    finish_line();
    frames(2);
  }
  void leave() {
    // Needs the topic list open: cancel puts the heart on Talk, Down moves it to Exit, and Z
    // starts the goodbye.
    keys({kX, kDown, kZ});
    finish_line();
    // Longer than the fade-out of 50 frames, so the lobby is reached.
    frames(60);
  }
  rt::Value progress() { return hw::Flag_Get(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::SHOP_HOST); }
  std::array<double, 4> topics_of_new_keeper() {
    auto* keeper = game->create<hw::shop_host_test>();
    hw::Shop_GetDialog(*game, *keeper);
    // Copied before the keeper is destroyed.
    std::array<double, 4> topics = keeper->dialog;
    game->destroy(*keeper);
    return topics;
  }
  std::array<double, 4> initial() { return {cls("sdt_1_1"), cls("sdt_2_1"), cls("sdt_3_1"), cls("sdt_4_1")}; }
};

TEST_F(Topics, a_heard_topic_gives_way_to_its_successor_in_the_visit_and_the_next) {
  // -4 is what the flag holds before any progress has been stored.
  EXPECT_EQ(progress(), rt::Value(-4.0));
  open_talk();
  ASSERT_EQ(screen()._state, hw::SHOP_STATE::TALK);
  EXPECT_EQ(text(screen()._typer_left), kFreshList);
  EXPECT_EQ(text(screen()._typer_right), "Dialog.");

  key(kZ);
  EXPECT_EQ(line_text(), "* It's a test dialog!");
  EXPECT_EQ(text(screen()._typer_left), "-");  // the topic's text stands alone
  finish_line();
  frames(2);
  EXPECT_FALSE(screen()._dialog);
  EXPECT_EQ(screen()._index, 0);
  EXPECT_EQ(text(screen()._typer_left), kHeardList);

  hear_topic(0);  // the successor has no successor of its own
  EXPECT_EQ(text(screen()._typer_left), kHeardList);
  EXPECT_EQ(progress(), rt::Value(-4.0));  // stored only on the way out

  leave();
  ASSERT_EQ(room(), "room_lobby");
  EXPECT_EQ(progress(), rt::Value(std::string(kHeardProgress)));
  // The successor was already heard in the first visit, yet the second still lists it as new,
  // because it has no successor to replace it.
  open_talk();
  EXPECT_EQ(text(screen()._typer_left), kHeardList);
  key(kZ);
  EXPECT_EQ(line_text(), "* It's a new test dialog!");
}

TEST_F(Topics, the_progress_travels_with_its_slot_and_a_new_game_starts_afresh) {
  hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::SHOP_HOST, std::string(kHeardProgress));
  ASSERT_TRUE(hw::Player_Save(*game, 1));
  // Starts a new game in memory; the keeper made next gets its first topics, so the stored
  // progress is gone from the flags.
  hw::Flag_Custom(*game);
  const std::array<double, 4> heard = {cls("sdt_1_2"), cls("sdt_2_1"), cls("sdt_3_1"), cls("sdt_4_1")};
  EXPECT_EQ(topics_of_new_keeper(), initial());
  ASSERT_TRUE(hw::Player_Save(*game, 2));

  ASSERT_TRUE(hw::Player_Load(*game, 1));
  EXPECT_EQ(topics_of_new_keeper(), heard);
  // Slot 2 was saved without progress, so loading it must also clear what slot 1 had just brought
  // in. The second load of slot 1 shows that its file was not touched.
  ASSERT_TRUE(hw::Player_Load(*game, 2));
  EXPECT_EQ(topics_of_new_keeper(), initial());
  ASSERT_TRUE(hw::Player_Load(*game, 1));
  EXPECT_EQ(topics_of_new_keeper(), heard);
}

// A damaged progress is reported and the keeper starts from its first topics; storing again keeps
// what other keepers hold and mends the text.
TEST_F(Topics, a_damaged_progress_falls_back_to_the_first_topics) {
  // In turn: no JSON, no object, too few topics, a name that is no topic, and numbers for names.
  // One bad entry rejects the whole list: in the fourth text the valid "sdt_1_2" is dropped as
  // well.
  for (const char* stored : {"{not json", "[1,2]", R"({"shop_host_test":["sdt_1_2"]})",
                             R"({"shop_host_test":["sdt_1_2","item_apple","sdt_3_1","sdt_4_1"]})",
                             R"({"shop_host_test":[1,2,3,4]})"}) {
    SCOPED_TRACE(stored);
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::SHOP_HOST, std::string(stored));
    const int problems = rt::files::logged_problem_count();
    EXPECT_EQ(topics_of_new_keeper(), initial());
    // Exactly one report for each text, not one for each bad entry.
    EXPECT_EQ(rt::files::logged_problem_count(), problems + 1);
  }
  hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::SHOP_HOST,
               std::string(R"({"test_keeper":["sdt_3_1","sdt_3_1","sdt_3_1","sdt_3_1"]})"));
  auto* keeper = game->create<hw::shop_host_test>();
  hw::Shop_GetDialog(*game, *keeper);
  // Just one topic is changed, so the other three in the stored text come from the keeper's first
  // list.
  keeper->dialog[0] = cls("sdt_1_2");
  hw::Shop_SaveDialog(*game, *keeper);
  EXPECT_EQ(progress(), rt::Value(std::string(R"({"shop_host_test":["sdt_1_2","sdt_2_1","sdt_3_1","sdt_4_1"],)"
                                              R"("test_keeper":["sdt_3_1","sdt_3_1","sdt_3_1","sdt_3_1"]})")));
}

}  // namespace
