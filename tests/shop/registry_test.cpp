// The shop registry, entering a shop and coming back, and shops that cannot open.
#include "core/world/world_seams.h"
#include "overworld/shop/shop_registry.h"
#include "overworld/shop/shop_travel.h"
#include "runtime/files/files.h"
#include "shop/shop_rig.h"
#include "text/text_typer.h"

namespace {

using test::ShopGame;

// These tests call the registry functions directly first, then go through Shop_Start, the typer's
// shop command and Shop_End, and judge the result by the current room and the temporary flags.
// Entering stores the room to come back to in SHOP_ROOM and the shop's id in SHOP, and leaving
// reads SHOP_ROOM again. A room change needs a frame to take effect, so each check of the room
// follows a call of frames.
TEST_F(ShopGame, the_registry_answers_by_id_and_refuses_negative_ids) {
  hw::Game& g = *game;
  const double stream = g.global.get_number("_bgm_shop", -1);
  ASSERT_GE(stream, 0);
  // The id is valid, so shop 7 exists, although its host, background and music are strings and
  // each getter answers -1 for them.
  hw::Shop_Set(g, 7, std::string("not a class"), std::string("no picture"), std::string("no stream"));
  struct Row {
    double id;
    bool exists;
    double host, bgm, background;
  };
  for (const Row& r : {Row{0, true, cls("shop_host_test"), stream, -4},   // -4 is a number: passed through
                       Row{7, true, -1, -1, -1},                           // values that are no numbers
                       Row{5, false, -1, -1, -1}}) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(hw::Shop_IsExists(g, r.id), r.exists);
    EXPECT_EQ(hw::Shop_GetHost(g, r.id), r.host);
    EXPECT_EQ(hw::Shop_GetBGM(g, r.id), r.bgm);
    EXPECT_EQ(hw::Shop_GetBackground(g, r.id), r.background);
  }
  EXPECT_FALSE(hw::Shop_Set(g, -1, cls("shop_host_test"), -4.0));
  EXPECT_FALSE(hw::Shop_IsExists(g, -1));
  // Init after Uninit brings back the built-in shop 0 but not the probe shop, which the fixture
  // had added by hand.
  EXPECT_TRUE(hw::seams::Shop_Uninit(g));
  EXPECT_FALSE(hw::Shop_IsExists(g, 0));
  hw::seams::Shop_Init(g);
  EXPECT_TRUE(hw::Shop_IsExists(g, 0));
  EXPECT_FALSE(hw::Shop_IsExists(g, test::kProbeShop));
}

TEST_F(ShopGame, an_unknown_shop_changes_nothing_and_shop_0_opens_on_its_menu) {
  EXPECT_FALSE(hw::Shop_Start(*game, 9));
  frames(1);
  EXPECT_EQ(room(), "room_lobby");
  // The default of -1 comes back, so the refused start wrote no return room.
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM, -1.0), rt::Value(-1.0));

  ASSERT_TRUE(hw::Shop_Start(*game, 0));
  // No frame has run since Shop_Start, so the flags and the persistent lobby are its own work and
  // not the shop room's.
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM), rt::Value(std::string("room_lobby")));
  EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP), rt::Value(0.0));
  EXPECT_TRUE(game->room_persistent(game->room_find("room_lobby")));
  frames(2);
  ASSERT_EQ(room(), "room_shop");
  EXPECT_EQ(screen()._state, hw::SHOP_STATE::MENU);  // no greeting
  EXPECT_EQ(text(screen()._typer_left), "* LOL");
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Shop");
  EXPECT_EQ(game->bgm.slots[0].audio, game->global.get_number("_bgm_shop"));
}

TEST_F(ShopGame, the_typer_command_enters_a_shop_by_number_only) {
  auto* typer = game->create<hw::text_typer>(0, 0);
  // A quoted word is no number and shop 5 is not registered, so the text runs past both commands
  // and the room stays.
  typer->set_text("{instant true}{shop `zero`}a{shop 5}b");
  frames(2);
  EXPECT_EQ(room(), "room_lobby");
  typer = game->create<hw::text_typer>(0, 0);
  typer->set_text("{instant true}{shop 0}");
  frames(2);
  EXPECT_EQ(room(), "room_shop");
}

TEST_F(ShopGame, a_stored_room_that_names_nothing_returns_to_the_lobby) {
  open();
  // The flag is overwritten after entry, which shows that Shop_End looks the room up on leaving.
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP_ROOM, std::string("room_gone"));
  hw::Shop_End(*game);
  frames(1);
  EXPECT_EQ(room(), "room_lobby");
}

// A keeper whose ware is no item, or whose topic is no topic, is reported and the shop is left.
TEST_F(ShopGame, a_keeper_with_a_bad_ware_or_topic_is_reported_and_left) {
  for (const char* keeper : {"test_keeper_bad_ware", "test_keeper_bad_topic"}) {
    SCOPED_TRACE(keeper);
    // Both keepers take id 3 in turn; the second can be entered because the first round ended in
    // the lobby.
    hw::Shop_Set(*game, 3, cls(keeper), -4.0);
    const int problems = rt::files::logged_problem_count();
    open(3);
    frames(1);
    EXPECT_EQ(room(), "room_lobby");
    EXPECT_GT(rt::files::logged_problem_count(), problems);
  }
}

}  // namespace
