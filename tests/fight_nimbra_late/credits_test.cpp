// The Nimbra credits: the medal on disk before any input, the instant credits, one fade for any
// number of confirms, and the slot reloaded into the lobby with the medal kept.
#include "core/flags/flag_store.h"
#include "core/lists/item_list.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/view/fader.h"
#include "fight_nimbra_late/late_run.h"
#include "fights/nimbra/nimbra_end.h"
#include "text/text_typer.h"
#include "world/world_fixture.h"

namespace test {
namespace {

constexpr int kZ = 90;
constexpr int kSlot = 2;

struct NimbraCredits : WorldGame {
  rt::Value quen;

  // A saved slot at LV 3 and 17 HP with one item, then the fight's changes in memory only.
  void enter_credits_after_fight() {
    boot_and_settle();
    frames(31);  // the world has left its first room
    hw::Game& g = *game;
    quen = rt::Value(double(g.classes().find("item_quen")));
    hw::Player_SetLv(g, 3);
    hw::Player_SetHp(g, 17);
    hw::Item_Set(g, 0, quen);
    hw::Player_Save(g, kSlot);
    hw::Player_SetLv(g, 19);
    hw::Player_SetHp(g, 1);
    hw::Item_Set(g, 0, rt::Value(double(g.classes().find("item_tollan"))));
    if (auto* veil = g.first<hw::fader>()) veil->alpha = 1;  // the final blow's black
    g.audio().set_sound_gain(menu_music(), 0);                // as the games screen left it
    g.room_goto(g.room_find("room_nimbra_end"));
    frames(1);
  }
  hw::nimbra_end& credits() { return *game->first<hw::nimbra_end>(); }
  rt::SoundId menu_music() { return static_cast<rt::SoundId>(game->global.get_number("_bgm_bromdate", -1)); }
};

TEST_F(NimbraCredits, MedalIsOnDiskAndCreditsTypedInTheFirstFrame) {
  enter_credits_after_fight();
  ASSERT_EQ(room(), "room_nimbra_end");
  EXPECT_NE(file_text("file2.ini").find("3=1"), std::string::npos);
  EXPECT_TRUE(game->global.passed[3]);
  EXPECT_EQ(game->first<hw::fader>()->alpha, 0);
  ASSERT_GE(menu_music(), 0);
  EXPECT_TRUE(game->audio().is_sound_playing(menu_music()));
  EXPECT_EQ(game->audio().sound_gain(menu_music()), 1);
  frames(1);
  EXPECT_EQ(renderer.window_caption(), "Emberlay");
  auto* typer = static_cast<hw::text_typer*>(game->find(credits().typer));
  ASSERT_NE(typer, nullptr);
  EXPECT_NE(typer->text().find("{instant true}"), std::string::npos);
  EXPECT_NE(typer->text().find("Nimbra Fight Phase 1"), std::string::npos);
  EXPECT_EQ(credits().temp, 0);
}

TEST_F(NimbraCredits, FirstConfirmFadesAndTheSlotComesBackInTheLobby) {
  enter_credits_after_fight();
  press({kZ});  // down in this frame: the fade and the 70-frame timer start
  EXPECT_EQ(credits().temp, 1);
  frames(20);
  press({kZ});  // a second confirm changes nothing
  frames(70 - 24);
  ASSERT_EQ(room(), "room_nimbra_end") << "one frame before the timer";
  EXPECT_GT(game->first<hw::fader>()->alpha, 0.99);
  frames(2);
  ASSERT_EQ(room(), "room_lobby");
  hw::Game& g = *game;
  EXPECT_EQ(game->first<hw::fader>()->alpha, 0);
  EXPECT_EQ(hw::Player_GetLv(g), 3);
  EXPECT_EQ(hw::Player_GetHp(g), 17);
  EXPECT_EQ(hw::Item_Get(g, 0), quen);
  EXPECT_TRUE(g.global.passed[3]);
}

}  // namespace
}  // namespace test
