// What the screen's typers say in each state, in both languages; the description panel's ride;
// the way out with its fade, and the room's own music back.
#include "core/music/bgm.h"
#include "core/view/fader.h"
#include "shop/shop_rig.h"

namespace {

using namespace test;

// Reads what the shop's typers show after given keys, then follows the description panel and the
// exit fade frame by frame. The texts come from a table run in language 0 and language 1, with a
// new visit for each row. The last two tests depend on exact frame counts, so extra frames before
// a sample would shift their numbers.
struct ScreenTexts : ShopGame {
  void open_probe(double language) {
    // Set before the shop opens, so the texts made on entry are already in this language.
    game->global.language = language;
    bag({"test_ware_40", "test_ware_5", "test_ware_120"});
    set_gold(50);
    open(kProbeShop);
    finish_line();
    frames(1);
  }
};

struct TextCase {
  const char* what;
  double language;
  std::vector<int> keys;
  // A pointer to the member, not an id: the id is read after the keys, when the screen may have
  // replaced or removed its typer.
  rt::InstanceId hw::shop::*typer;
  std::string text;
};

TEST_F(ScreenTexts, each_state_shows_its_texts_in_both_languages) {
  using hw::shop;
  // Prices are padded to the widest one, 120, so 5 gets two spaces and 40 gets one.
  const std::string ware_list = "  5G - Ware5&{font 1} 40G - Ware40&{font 1}120G - Ware120&{font 1}  5G - Ware5&{font 1}";
  // The sell prices are 40 / 5 = 8, 5 / 5 = 1 and 120 / 5 = 24, padded to two digits. Slots 0 and
  // 2 fill the left column and slot 1 the right. The empty rows keep their line breaks, so Exit
  // stays on the fifth line however few items there are. A "-" means that the typer does not
  // exist.
  const TextCase cases[] = {
      {"menu keeper line", 0, {}, &shop::_typer_left, "* Probe menu"},
      {"menu", 0, {}, &shop::_typer_right, "  Buy&  Sell&  Talk&  Exit"},
      {"menu zh", 1, {}, &shop::_typer_right, "  购买&  售卖&  聊天&  退出"},
      {"gold", 0, {}, &shop::_typer_state_0, "50G"},
      {"bag count", 0, {}, &shop::_typer_state_1, "3/8"},
      {"wares, prices right-aligned", 0, {kZ}, &shop::_typer_left, ware_list + "Exit"},
      {"wares zh", 1, {kZ}, &shop::_typer_left, ware_list + "退出"},
      {"before a choice", 0, {kZ}, &shop::_typer_right, "Before"},
      {"description", 0, {kZ, kDown}, &shop::_typer_info, "About 40"},
      {"no description on Exit", 0, {kZ, kUp}, &shop::_typer_info, "-"},
      {"purchase question", 0, {kZ, kDown, kZ}, &shop::_typer_right, "Buy it for&40G?& Yes& No"},
      {"purchase question zh", 1, {kZ, kDown, kZ}, &shop::_typer_right, "用40G来&购买吗?& 是& 否"},
      {"after a purchase", 0, {kZ, kZ, kZ}, &shop::_typer_right, "After"},
      {"too little gold", 0, {kZ, kDown, kDown, kZ}, &shop::_typer_right, "Poor"},
      {"sell grid left", 0, {kDown, kZ}, &shop::_typer_left, " 8G - Ware40&{font 1}24G - Ware120&{font 1}&{font 1}&{font 1}Exit"},
      {"sell grid right", 0, {kDown, kZ}, &shop::_typer_right, " 1G - Ware5&{font 1}&{font 1}&{font 1}&{font 1}"},
      {"sell gold", 0, {kDown, kZ}, &shop::_typer_state_0, "{color `yellow`}(50G)"},
      {"no bag count in Sell", 0, {kDown, kZ}, &shop::_typer_state_1, "-"},
      {"sale question", 0, {kDown, kZ, kZ}, &shop::_typer_left, "Sell it for 8G?&&  Yes                  No"},
      {"sale question zh", 1, {kDown, kZ, kZ}, &shop::_typer_left, "用8G来卖出吗?&&  是                   否"},
      {"topics beside", 0, {kDown, kDown, kZ}, &shop::_typer_right, "Topics"},
      {"topics zh", 1, {kDown, kDown, kZ}, &shop::_typer_left,
       "{color `white`}1&{color `white`}2&{color `white`}3&{color `white`}4&{color `white`}退出"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    open_probe(c.language);
    for (int k : c.keys) key(k);
    EXPECT_EQ(text(screen().*c.typer), c.text);
    leave_now();
  }
}

TEST_F(ScreenTexts, the_description_panel_rises_in_ten_frames_and_sinks_on_exit) {
  open_probe(0);
  // Pressed by hand because key() runs a second frame for the release, and the first step of the
  // panel would then pass before sampling starts.
  hold(kZ);
  frames(1);
  release(kZ);
  std::vector<double> rising;
  for (int i = 0; i < 11; ++i) {
    frames(1);
    rising.push_back(screen().buy_info_inst_y);
  }
  // The panel moves 8 a frame from 120 to 40, 80 / 8 = 10 frames; the eleventh sample shows that
  // it stops there.
  EXPECT_EQ(rising, (std::vector<double>{112, 104, 96, 88, 80, 72, 64, 56, 48, 40, 40}));
  EXPECT_EQ(game->find(screen()._typer_info)->y, 50);  // the text rides with the panel

  // Up from the first ware wraps to Exit, which has no description.
  hold(kUp);
  frames(1);
  release(kUp);
  EXPECT_FALSE(game->exists(screen()._typer_info));  // the text goes at once
  std::vector<double> sinking;
  for (int i = 0; i < 11; ++i) {
    frames(1);
    sinking.push_back(screen().buy_info_inst_y);
  }
  EXPECT_EQ(sinking, (std::vector<double>{48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 120}));
}

// Leaving fades to black and the shop's music out over 50 frames, then fades into the lobby,
// where the lobby's own track plays on from where it was.
TEST_F(ScreenTexts, exit_fades_out_and_the_room_gets_its_music_back) {
  hw::Game& g = *game;
  const auto lobby_track = static_cast<rt::SoundId>(g.global.get_number("_bgm_menu_summer"));
  const auto shop_track = static_cast<rt::SoundId>(g.global.get_number("_bgm_shop"));
  hw::BGM_Play(g, 0, lobby_track);
  // The lobby track must be well past its start, or a restart from 0 could not be told from a
  // resumed track within the tolerance of 0.6 below.
  frames(120);
  const double lobby_position = g.audio().position(hw::BGM_GetID(g, 0));
  ASSERT_GT(lobby_position, 1.5);

  open(0);
  ASSERT_EQ(hw::BGM_GetAudio(g, 0), shop_track);
  keys({kUp, kZ});
  finish_line();
  frames(1);
  ASSERT_EQ(screen()._state, hw::SHOP_STATE::LEAVING);
  // About half of the 50 frames of fading, so the veil and the music's gain should both be near
  // 0.5.
  frames(24);
  auto* veil = g.first<hw::fader>();
  EXPECT_NEAR(veil->alpha, 0.5, 0.1);
  EXPECT_NEAR(g.audio().gain(hw::BGM_GetID(g, 0)), 0.5, 0.1);
  // This passes the end of the fade-out, so the room change has happened and the fade-in is under
  // way.
  frames(30);
  ASSERT_EQ(room(), "room_lobby");
  EXPECT_EQ(hw::BGM_GetAudio(g, 0), lobby_track);
  EXPECT_FALSE(g.audio().is_sound_playing(shop_track));
  EXPECT_NEAR(g.audio().position(hw::BGM_GetID(g, 0)), lobby_position, 0.6);
  // Enough for the fade-in to finish. `veil` still points to the fader found in the shop, which
  // has lived through the room change.
  frames(25);
  EXPECT_EQ(veil->alpha, 0);
  EXPECT_NEAR(g.audio().gain(hw::BGM_GetID(g, 0)), 1, 0.01);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Shop");  // the lobby sets its own on entry
}

}  // namespace
