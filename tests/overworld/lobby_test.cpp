// The lobby: what it holds, what it does on entry and on the way back, and the ways out.
#include "core/flags/flag_store.h"
#include "core/music/bgm.h"
#include "overworld/characters/char_sign.h"
#include "overworld/overworld_rig.h"
#include "text/dialog_queue.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace test {
namespace {

// Tests start in the test room and go to the lobby themselves, so they can set flags, music or
// language before its entry code runs.
struct Lobby : OverworldGame {
  void SetUp() override { enter(); }
  void go(const char* name) {
    game->room_goto(game->room_find(name));
    frames(1);
  }
  std::string caption() { return game->renderer().window_caption(); }
  hw::char_player& player() { return *hw::find_char_player(*game); }
  // Frames of walking with `key` held until the game leaves the lobby, at most `limit`.
  int walk_out(int key, int limit = 200) {
    // The key is released at the end so that it doesn't steer the player in the next room. A walk
    // that never leaves returns `limit` + 1, since the last failed comparison still increments.
    hold(key);
    int n = 0;
    while (room() == "room_lobby" && n++ < limit) frames(1);
    release(key);
    return n;
  }
};

TEST_F(Lobby, every_class_placed_in_the_overworld_rooms_is_registered) {
  for (const char* name : {"room_lobby", "room_color_puzzle_test"}) {
    SCOPED_TRACE(name);
    const rt::RoomDef* def = game->room_def(game->room_find(name));
    ASSERT_NE(def, nullptr);
    // A class missing from the registry gives a negative index, and the message then names it.
    for (const rt::PlacedInstance& p : def->instances) EXPECT_GE(game->classes().find(p.class_name), 0) << p.class_name;
  }
  EXPECT_GE(game->room_find("room_games"), 0) << "the warp's target";
}

TEST_F(Lobby, entry_silences_the_last_screen_empties_the_dialog_queue_and_sets_the_caption_in_each_language) {
  for (auto [language, expected] : {std::pair{0.0, "HarrowickEngine - Lobby"}, {1.0, "HarrowickEngine - 大厅"}}) {
    SCOPED_TRACE(expected);
    // The second pass would otherwise start in the lobby. Leaving first makes each language go
    // through a real entry.
    go(kTestRoom);
    game->global.language = language;
    // The music and the queued line give the entry something to clear; without them the two checks
    // below would pass on an idle game.
    hw::BGM_Play(*game, 0, static_cast<rt::SoundId>(game->global.get_number("_bgm_bird")));
    hw::Dialog_Add(*game, "* left over");
    go("room_lobby");
    EXPECT_FALSE(hw::BGM_IsPlaying(*game, 0));
    EXPECT_TRUE(hw::Dialog_IsEmpty(*game));
    EXPECT_EQ(caption(), expected);
    EXPECT_EQ(count("hint_landmark"), 2);
  }
}

TEST_F(Lobby, the_later_of_the_two_landmarks_0_receives_a_warped_player) {
  // The warp flags are read when the room starts, so they have to be set before the switch. Both
  // landmarks carry id 0, and (240, 100) is the place of the later one.
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_LANDMARK, 0.0);
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::WARP_DIR, 270.0);
  go("room_lobby");
  EXPECT_EQ(player().x, 240);
  EXPECT_EQ(player().y, 100);
  EXPECT_EQ(player().dir, 270);
}

TEST_F(Lobby, a_kept_lobby_sets_its_caption_again_on_the_way_back) {
  go("room_lobby");
  const rt::InstanceId kept = player().id();
  game->set_room_persistent(game->room(), true);
  go(kTestRoom);
  // Another caption is put in place while the lobby is away, so the last check fails if returning
  // to a kept room skips the caption. The unchanged player id shows that it was kept.
  game->renderer().window_set_caption("elsewhere");
  go("room_lobby");
  EXPECT_EQ(player().id(), kept);
  EXPECT_EQ(caption(), "HarrowickEngine - Lobby");
}

TEST_F(Lobby, the_player_walks_through_the_games_door_and_into_the_shop_door) {
  go("room_lobby");
  player().x = 240;
  player().y = 100;
  EXPECT_EQ(walk_out(rt::key::Up), 18 + 21) << "18 frames of walking to the door, 21 of the warp";
  EXPECT_EQ(room(), "room_games");

  go("room_lobby");
  player().x = 140;
  player().y = 100;
  // Only the destination matters for this door, so the frame count is dropped.
  walk_out(rt::key::Up);
  EXPECT_EQ(room(), "room_shop");
  // The flag holds the name of the room to return to, as a string and not as a room index.
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM), rt::Value(std::string("room_lobby")));
}

TEST_F(Lobby, the_save_point_heals_with_the_lobbys_own_words) {
  go("room_lobby");
  player().x = 330;
  player().y = 140;
  // The player must face up, towards the save point, for the confirm press to reach it.
  player().dir = 90;
  press({rt::key::Z});
  hw::ui_dialog* box = game->first<hw::ui_dialog>();
  ASSERT_NE(box, nullptr);
  // The box refers to its typer by instance id. If that instance is gone, the cast passes the null
  // on to the assertion.
  auto* typer = static_cast<hw::text_typer*>(game->find(box->_inst));
  ASSERT_NE(typer, nullptr);
  EXPECT_NE(typer->text().find("* Seeing this empty lobby..."), std::string::npos);
}

}  // namespace
}  // namespace test
