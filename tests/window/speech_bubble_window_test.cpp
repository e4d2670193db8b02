// The speech bubble's shape on screen: template 0 at (420, 120) over a grey backdrop.
#include "battle/battle_dialog_enemy.h"
#include "core/view/filled_rectangle.h"
#include "game_window_fixture.h"

namespace test {
namespace {

// The three channels are equal, so the backdrop's 0x808080 gives this grey whichever end red is
// stored at.
constexpr Rgb kGrey{128, 128, 128};

class SpeechBubbleWindow : public GameWindowTest {
 protected:
  // The backdrop is neither white nor black, so the bubble's fill and its outline can both be told
  // from what lies behind them. The hook's class has to be registered before an instance is
  // created.
  SpeechBubbleWindow() {
    game.classes().add<DrawHook, rt::Instance>("test_backdrop");
    game.create<DrawHook>()->draw = [](rt::Renderer& r) { hw::fill_rectangle(r, 0, 0, 639, 479, 0x808080, 1); };
  }
};

TEST_F(SpeechBubbleWindow, template_0_draws_a_white_box_right_of_the_anchor_with_the_spike_pointing_left) {
  game.create<hw::battle_dialog_enemy>(420, 120);
  frame();
  // Searching from y 130 down keeps the spike, centred at y 120, out of the box's left edge. The
  // top edge is sought separately, in a band that ends above the spike.
  const Box below_spike = find(kWhite, 400, 130, 630, 200);
  EXPECT_EQ(below_spike.left, 413);
  EXPECT_EQ(below_spike.right, 616);
  EXPECT_EQ(below_spike.bottom, 191);
  EXPECT_EQ(find(kWhite, 400, 80, 630, 110).top, 93);
  for (auto [x, y] : {std::pair{420, 100}, {609, 100}, {420, 184}, {609, 184}}) EXPECT_EQ(rgb(x, y), kWhite) << x << "," << y;
  EXPECT_EQ(rgb(500, 92), kBlack) << "top outline";
  EXPECT_EQ(rgb(500, 192), kBlack) << "bottom outline";
  EXPECT_EQ(rgb(412, 150), kBlack) << "left outline";
  EXPECT_EQ(rgb(617, 150), kBlack) << "right outline";
  EXPECT_EQ(rgb(500, 91), kGrey);
  EXPECT_EQ(rgb(412, 92), kGrey) << "the corners are rounded";

  // The search stops short of x 412, the outline's column, so only the spike's white counts. Rows
  // 112 and 128, for example, would sum to 240 and so be centred on 120.
  const Box spike = find(kWhite, 380, 100, 412, 140);
  EXPECT_EQ(spike.top + spike.bottom, 2 * 120) << "the spike is centred at the anchor's height";
  EXPECT_LT(spike.left, 400);
  EXPECT_EQ(rgb(397, 120), kBlack) << "its tip";
  EXPECT_EQ(rgb(405, 105), kGrey);
}

}  // namespace
}  // namespace test
