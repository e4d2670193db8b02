// The piece list and the pieces: the main rectangle, wrappers that make their pieces a frame or
// two late, loops that survive a destroyed piece, covers and their walls.
#include <cmath>
#include <numbers>

#include "battle/block.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_cover.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_rect.h"
#include "battle/board/board_roundrect.h"
#include "board_fixture.h"
#include "runtime/collision/collision.h"
#include "text/typer_services.h"

namespace test {
namespace {

using Board = BoardGame;

// Checks whether a point lies in at least one board piece, the question most of these tests ask
// after creating, moving or destroying pieces. Pieces register in a shared list whose entry 0 is
// the main rectangle, and the board's step brings the rectangle and the stored count up to date.
// Wrappers own pieces that they create one or two frames later, so tests step frames before they
// look. Destroying acts on the list at once, which leaves the count behind until the next board
// step.
bool union_contains(hw::Game& game, double x, double y) {
  bool inside = false;
  hw::for_each_board_piece(game, [&](std::size_t, hw::BoardPiece& p) { inside = inside || p.contains(x, y); });
  return inside;
}

// Destroys one instance in its step, after the board's step of that frame.
struct Destroyer : rt::Instance {
  // With no victim, or one that is already gone, find gives null and the step does nothing.
  rt::InstanceId victim = rt::kNoone;
  void on_step() override {
    if (rt::Instance* v = runtime().find(victim)) runtime().destroy(*v);
  }
};

TEST_F(Board, the_main_rectangle_is_entry_0_and_follows_the_board_each_step) {
  ASSERT_EQ(list().size(), 1u);
  EXPECT_EQ(list()[0], board->mainboard);
  board->x = 200;
  board->right = 10;
  frames(1);
  EXPECT_EQ(state().borderCount, 1);
  // The left extent is still 283, so x -83 is the left edge itself, which counts as inside. The
  // right edge is now at 210, so 211 is outside.
  EXPECT_TRUE(union_contains(game, 200 - 283, 320));
  EXPECT_FALSE(union_contains(game, 211, 320));
  auto* main = static_cast<hw::battle_board_extra*>(game.find(board->mainboard));
  // Two triangles are what four corners give; a repeated triangulation that added to the list
  // would show as a larger number.
  EXPECT_EQ(main->listDivideIndex.size(), 2u) << "resized, never triangulated again";
}

TEST_F(Board, a_destroyed_piece_leaves_the_list_at_once_and_loops_stop_at_its_real_end) {
  hw::battle_board_extra_circle* a = hw::Battle_CreateBoardExtraCircle(game, 100, 100, 10);
  hw::battle_board_extra_circle* b = hw::Battle_CreateBoardExtraCircle(game, 200, 100, 10);
  hw::battle_board_extra_circle* c = hw::Battle_CreateBoardExtraCircle(game, 300, 100, 10);
  frames(1);
  EXPECT_EQ(state().borderCount, 4);
  game.destroy(*b);
  EXPECT_EQ(list().size(), 3u);
  EXPECT_EQ(state().borderCount, 4) << "the count follows at the board's next step";
  // The stored count is still 4 while the list holds 3. Destroying c during entry 0 leaves the
  // main rectangle and a, so the loop has to check the real size and stop after index 1.
  std::vector<std::size_t> seen;
  hw::for_each_board_piece(game, [&](std::size_t i, hw::BoardPiece&) {
    seen.push_back(i);
    if (i == 0) game.destroy(*c);  // the list shrinks under the loop
  });
  EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(union_contains(game, 100, 100));

  // A piece destroyed after the board's step: the frame's drawing runs with the stale count.
  game.classes().add<Destroyer, rt::Instance>("test_destroyer");
  game.create<Destroyer>()->victim = a->id();
  // The board's step counts two pieces, then the destroyer removes a, so the rest of this frame
  // runs with a count of 2 and a list of 1.
  frames(1);
  EXPECT_EQ(list().size(), 1u);
  frames(1);
  EXPECT_EQ(state().borderCount, 1);
}

TEST_F(Board, a_rectangle_wrapper_makes_its_piece_one_frame_later_and_turns_by_its_speed) {
  // The extents are 10 up, 20 down, 30 left and 40 right, all different so that a swapped pair
  // would fail the probes below.
  hw::battle_board_extra_rect* w = hw::Battle_CreateBoardExtraRect(game, 200, 150, 10, 20, 30, 40, 0, 1);
  EXPECT_EQ(list().size(), 1u);
  frames(1);
  ASSERT_EQ(list().size(), 2u);
  auto* piece = static_cast<hw::battle_board_extra*>(game.find(w->rect));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(list()[1], piece->id());
  EXPECT_TRUE(piece->contains(200 - 30, 150 + 19.9));
  EXPECT_FALSE(piece->contains(200 + 41, 150));
  // The piece still has its starting angle in the frame it is made, and the speed of 1 adds up
  // from the next frame on.
  EXPECT_EQ(piece->rot, 0);
  frames(2);
  EXPECT_EQ(piece->rot, 2);
  // The wrapper takes its piece along at once, without a frame in between.
  game.destroy(*w);
  EXPECT_FALSE(piece->exists());
  EXPECT_EQ(list().size(), 1u);
}

TEST_F(Board, a_rounded_square_gets_its_circles_after_one_frame_and_its_rectangles_after_two) {
  hw::battle_board_extra_roundrect* r = hw::Battle_CreateBoardExtraRoundrect(game, 320, 120, 100, 20);
  frames(1);
  EXPECT_EQ(list().size(), 5u) << "main rectangle and four circles";
  frames(1);
  // One main rectangle, four circles and two rectangles make seven.
  ASSERT_EQ(list().size(), 7u);
  // The half size is 50, so 49 is inside and 51 outside. The corner circle's centre lies near
  // (349, 89) with radius 20: (360, 80) is about 14 away and inside, (365, 75) about 21 away and
  // outside.
  for (auto [x, y, inside] : {std::tuple{320.0, 120.0, true}, {369.0, 120.0, true}, {320.0, 71.0, true},
                              {360.0, 80.0, true}, {365.0, 75.0, false}, {371.0, 120.0, false}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    EXPECT_EQ(union_contains(game, x, y), inside);
  }
  auto* top_right = static_cast<hw::battle_board_extra_circle*>(game.find(r->circles[0]));
  // 30 is the half size less the radius. The factor is 1.414 and not the exact root of 2, so the
  // centre sits about 29.9955 px out on each axis, then 1 px is taken off both coordinates.
  EXPECT_NEAR(top_right->x, 320 + 30 * 1.414 * std::cos(std::numbers::pi / 4) - 1, 1e-9);
  EXPECT_NEAR(top_right->y, 120 - 30 * 1.414 * std::sin(std::numbers::pi / 4) - 1, 1e-9);
  game.destroy(*r);
  frames(1);
  EXPECT_EQ(list().size(), 1u);
  EXPECT_EQ(game.count(game.classes().find("battle_board_extra_rect")), 0);
}

TEST_F(Board, every_piece_kind_holds_a_probe_inside_and_limits_it_to_its_outline) {
  hw::battle_board_extra* poly = hw::Battle_CreateBoardExtra(game, 100, 100, 0.5);
  for (auto [x, y] : {std::pair{-120.0, -60.0}, {60.0, 120.0}, {60.0, -60.0}})
    hw::Battle_AddBoardExtraVertex(game, poly->id(), x, y);
  EXPECT_EQ(poly->listDivideIndex.size(), 1u);
  hw::Battle_CreateBoardExtraCircle(game, 500, 100, 30);
  hw::Battle_CreateBoardExtraRect(game, 400, 400, 20, 20, 20, 20, 45, 1);
  hw::Battle_CreateBoardExtraRoundrect(game, 200, 400, 60, 10);
  // The rounded square needs two frames for its rectangles, so three frames leave all kinds
  // complete.
  frames(3);
  // The terms are the main rectangle, the polygon, the circle, the turned rectangle, and the four
  // circles and two rectangles of the rounded square.
  ASSERT_EQ(list().size(), 1u + 1 + 1 + 1 + 6);
  const rt::Point probes[] = {{320, 320}, {100, 100}, {500, 100}, {400, 400}, {200, 400}};
  for (const rt::Point& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    int holding = 0;
    hw::for_each_board_piece(game, [&](std::size_t, hw::BoardPiece& piece) {
      // Several pieces can hold the same probe, as in the rounded square, and each one that does
      // is tested against its own outline.
      if (!piece.contains(p.x, p.y)) return;
      ++holding;
      const rt::Point edge = piece.limit(p.x, p.y);
      // A point just past the outline, away from the probe, lies outside that piece.
      const double dx = edge.x - p.x, dy = edge.y - p.y, d = std::hypot(dx, dy);
      // The distance is divided by below, so a limit equal to the probe must stop here. The ASSERT
      // leaves the callback only, and the loop goes on to the next piece.
      ASSERT_GT(d, 0);
      EXPECT_FALSE(piece.contains(edge.x + dx / d * 0.5, edge.y + dy / d * 0.5));
    });
    EXPECT_GE(holding, 1);
  }
}

TEST_F(Board, a_cover_places_its_four_walls_turned_by_the_angle_at_the_start_of_the_step) {
  hw::battle_board_cover* cover = hw::Battle_CreateBoardCover(game, 300, 200, 10, 20, 30, 40, 30, 2);
  EXPECT_EQ(cover->depth, -599);
  const double a = 30 * std::numbers::pi / 180;
  // Turns an offset counterclockwise on a screen whose y runs down: at 90 degrees, an offset to
  // the right points up.
  const auto turned = [&](double dx, double dy) {
    return rt::Point{300 + dx * std::cos(a) + dy * std::sin(a), 200 - dx * std::sin(a) + dy * std::cos(a)};
  };
  struct Wall {
    rt::Point corner;
    double xscale, yscale;
  };
  // The scales include a 5 px frame on both sides: 10 + 20 + 10 is 40 and 30 + 40 + 10 is 80. A
  // negative scale makes a wall reach back from its corner, and the first two walls are expected
  // to be equal.
  const Wall want[] = {{turned(-15, -35), 40, 80}, {turned(-15, -35), 40, 80}, {turned(-15, 40), 40, -70},
                       {turned(20, -35), -30, 80}};
  frames(1);
  // The step places the walls first and then adds the speed of 2, so the walls lag one frame
  // behind the cover's angle.
  EXPECT_EQ(cover->angle, 32);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* wall = static_cast<hw::block*>(game.find(cover->walls[i]));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->depth, -200);
    EXPECT_TRUE(wall->get_number("block_enabled"));
    EXPECT_NEAR(wall->x, want[i].corner.x, 1e-9);
    EXPECT_NEAR(wall->y, want[i].corner.y, 1e-9);
    EXPECT_EQ(wall->image_xscale, want[i].xscale);
    EXPECT_EQ(wall->image_yscale, want[i].yscale);
    EXPECT_EQ(wall->image_angle, 30);
  }
  frames(1);
  EXPECT_EQ(game.find(cover->walls[0])->image_angle, 32);
  game.destroy(*cover);
  EXPECT_EQ(game.count<hw::block>(), 0);
}

TEST_F(Board, cover_walls_are_solid_over_the_hole_and_its_frame_along_the_turn) {
  // With the frame, the cover reaches 25 px from its centre, and its turned corner about 35.4 px.
  // A point 34 px straight up is therefore covered, while (24, -24) lies about 33.9 px along a
  // turned side's normal and is free.
  hw::Battle_CreateBoardCover(game, 300, 200, 20, 20, 20, 20, 45);
  const rt::ClassId walls = game.classes().id_of<hw::block>();
  EXPECT_NE(rt::collision_point(game, 300, 200, walls), nullptr) << "the hole";
  EXPECT_NE(rt::collision_point(game, 300, 200 - 34, walls), nullptr) << "the frame at a turned corner";
  EXPECT_EQ(rt::collision_point(game, 300 + 24, 200 - 24, walls), nullptr) << "inside the unturned box, outside the turn";
}

// Switches to the board the way a glyph at the board's depth does, noting the targets.
struct BoardGlyphProbe : rt::Instance {
  bool began = false;
  // The start value -2 differs from the targets expected below, so a probe that was never drawn
  // fails the checks.
  int inside = -2, after = -2;
  void on_draw() override {
    const hw::TyperServices& typers = hw::game_of(*this).state<hw::TyperServices>();
    began = typers.begin_board_surface();
    inside = runtime().renderer().current_target();
    // The end call is paired with a begin that succeeded; without a board no target was switched,
    // so there is none to restore.
    if (began) typers.end_board_surface();
    after = runtime().renderer().current_target();
  }
};

TEST_F(Board, typers_draw_into_the_board_surface_only_while_a_board_exists) {
  game.classes().add<BoardGlyphProbe, rt::Instance>("test_board_glyph_probe");
  auto* probe = game.create_depth<BoardGlyphProbe>(0, 0, -500);
  frames(1);
  EXPECT_TRUE(probe->began);
  EXPECT_EQ(probe->inside, hw::Battle_GetBoardSurface(game));
  EXPECT_EQ(probe->after, rt::kApplicationSurface);
  game.destroy(*board);
  frames(1);
  EXPECT_FALSE(probe->began);
  EXPECT_EQ(probe->inside, rt::kApplicationSurface);
}

}  // namespace
}  // namespace test
