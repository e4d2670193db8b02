// The game-selection screen in a real window: the card frame's grey, yellow and white, and a
// cleared fight's medal beside its title.
#include "frontend/games/obj_game_selection.h"
#include "window/screen_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kGrey{128, 128, 128}, kYellowTint{255, 255, 0}, kMedalGold{255, 220, 80};

class GamesWindow : public ScreenWindowTest<> {
 protected:
  GamesWindow() {
    open("room_games");
    point(630, 470);
  }
  void point(double x, double y) {
    game.input().mouse_move(x, y);
    frames(1);
  }
  void right_to(int entry) {
    auto& c = *game.first<hw::obj_game_selection>();
    while (c.choice < entry) {
      c.move(1);
      frames(1);
    }
    frames(17);
  }
  // The card frame's left edge, four pixels wide, at the card's middle height.
  Rgb frame_edge() const { return rgb(221, 200); }
};

TEST_F(GamesWindow, the_card_frame_is_grey_when_disabled_yellow_when_hovered_and_white_otherwise) {
  EXPECT_EQ(frame_edge(), kGrey) << "the shop entry";
  right_to(2);
  EXPECT_EQ(frame_edge(), kWhite);
  point(320, 200);
  EXPECT_EQ(frame_edge(), kYellowTint);
}

TEST_F(GamesWindow, a_cleared_fight_shows_its_medal_beside_its_title) {
  right_to(2);
  EXPECT_TRUE(find(kMedalGold, 0, 330, 640, 390).empty());
  game.global.passed[3] = true;
  frames(1);
  const Box medals = find(kMedalGold, 0, 330, 640, 390);
  ASSERT_FALSE(medals.empty());
  EXPECT_LT(medals.left, 200);
  EXPECT_GT(medals.right, 440);
}

}  // namespace
}  // namespace test
