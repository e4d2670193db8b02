// Beams and line bombs in a real window: drawn over the board's edge, not clipped to it, in the
// tint of their type; a line bomb's lines reach every screen edge.
#include <cmath>
#include <numbers>

#include "bullets/beam.h"
#include "bullets/bomb.h"
#include "core/util/by_name.h"
#include "window/game_window_fixture.h"

namespace test {
namespace {

class BlasterWindowTest : public GameWindowTest {
 protected:
  BlasterWindowTest() { hw::create_by_name(game, "battle_board", 0); }
};

// A beam pointing right from inside the board runs on past its right edge (603) to the screen's.
TEST_F(BlasterWindowTest, a_beam_over_the_board_edge_is_unclipped_in_its_type_tint_green_for_heal) {
  struct Row {
    double type;
    Rgb colour;
  };
  for (const Row& row : {Row{1, {20, 196, 255}}, Row{2, {248, 148, 29}}, Row{3, {0, 255, 0}}}) {
    SCOPED_TRACE(row.type);
    auto* beam = game.create<hw::battle_bullet_beam>(450, 320);
    beam->image_angle = 90;
    beam->xscale = 1;
    beam->type = row.type;
    frame();
    EXPECT_EQ(rgb(500, 320), row.colour) << "inside the board";
    EXPECT_EQ(rgb(625, 320), row.colour) << "beyond the board's edge";
    EXPECT_EQ(rgb(639, 320), row.colour) << "to the screen's edge";
    game.destroy(*beam);
  }
}

// From near the top-left corner every line that enters the screen reaches the edge it heads for,
// the far corner included.
TEST_F(BlasterWindowTest, a_crossing_bombs_lines_reach_the_screen_edges) {
  auto* bomb = game.create<hw::battle_bullet_line_bomb>(10, 10);
  bomb->timer[1] = -1;
  bomb->type = 1;
  bomb->crossing = 2;
  bomb->width = 6;
  bomb->angle = -std::atan2(470.0, 630.0) * 180 / std::numbers::pi;  // towards the far corner
  bomb->beam_alpha = 1;
  frame();
  const Rgb aqua{0, 255, 255};
  int edges = 0;
  for (double turn : {0.0, 90.0, 45.0, -45.0, 180.0, 270.0, 225.0, 135.0}) {
    const double d = (bomb->angle + turn) * std::numbers::pi / 180;
    double px = 10, py = 10;
    while (px + std::cos(d) >= 0 && px + std::cos(d) < 640 && py - std::sin(d) >= 0 && py - std::sin(d) < 480) {
      px += std::cos(d);
      py -= std::sin(d);
    }
    if (std::hypot(px - 10, py - 10) < 20) continue;  // leaves the screen at once
    SCOPED_TRACE(turn);
    ++edges;
    const int ex = static_cast<int>(std::round(px - 2 * std::cos(d)));
    const int ey = static_cast<int>(std::round(py + 2 * std::sin(d)));
    EXPECT_EQ(rgb(ex, ey), aqua) << ex << "," << ey;
  }
  EXPECT_EQ(edges, 3) << "the rays that head into the screen";
}

}  // namespace
}  // namespace test
