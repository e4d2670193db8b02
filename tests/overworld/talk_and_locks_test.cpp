// Talking to the character in front, and the seven locks that stop walking, talking and menus.
#include <cmath>
#include <string>

#include "core/util/by_name.h"

#include "overworld/overworld_rig.h"
#include "text/dialog_queue.h"

namespace {

using rt::key::Right;
using rt::key::Z;

using PlayerTalk = test::OverworldGame;

// The player at (200, 200) with its 20 x 30 sprite; a 2 px probe half a pixel inside or outside
// one edge of the facing's rectangle, centred along the other axis.
TEST_F(PlayerTalk, a_probe_just_inside_each_edge_is_talked_to_and_one_just_outside_is_not) {
  enter();
  struct Edges {
    double dir, left, top, right, bottom;
  };
  const Edges rects[] = {{90, 195, 175, 205, 195}, {270, 195, 200, 205, 210}, {180, 175, 192, 200, 198},
                         {0, 200, 192, 220, 198}};
  for (const Edges& r : rects) {
    // A probe's position is its top left corner, so the -1 centres its 2 px. For direction 90 that
    // gives x = (195 + 205) / 2 - 1 = 199.
    const double mid_x = (r.left + r.right) / 2 - 1, mid_y = (r.top + r.bottom) / 2 - 1;
    struct Probe {
      const char* edge;
      double x, y;
      bool talks;
    };
    // The near edges subtract the probe's width as well: with left = 195, x = 193.5 covers up to
    // 195.5 and reaches in by half a pixel, while 192.5 ends at 194.5. At the right and bottom the
    // position itself is the probe's near side.
    const Probe probes[] = {
        {"left in", r.left - 1.5, mid_y, true},  {"left out", r.left - 2.5, mid_y, false},
        {"right in", r.right - 0.5, mid_y, true}, {"right out", r.right + 0.5, mid_y, false},
        {"top in", mid_x, r.top - 1.5, true},    {"top out", mid_x, r.top - 2.5, false},
        {"bottom in", mid_x, r.bottom - 0.5, true}, {"bottom out", mid_x, r.bottom + 0.5, false},
    };
    for (const Probe& p : probes) {
      SCOPED_TRACE(std::to_string(r.dir) + " " + p.edge);
      clear_room();
      hw::char_player* player = make_player(200, 200);
      player->dir = r.dir;
      test::TalkProbe* probe = make_probe(p.x, p.y);
      frames(1);
      press({Z});
      EXPECT_EQ(probe->talks, p.talks ? 1 : 0);
      EXPECT_EQ(player->dir, r.dir);
      if (p.talks) {
        // fmod keeps the answer below 360: facing 270 gives 450, which becomes 90, and facing 180
        // gives 0 rather than 360.
        EXPECT_EQ(probe->dir, std::fmod(r.dir + 180, 360)) << "the talked-to character turns to the player";
      }
    }
  }
}

TEST_F(PlayerTalk, in_debug_mode_a_confirm_outlines_the_talk_rectangle_in_red_for_that_frame) {
  enter();
  make_player(200, 200)->dir = 90;
  auto outlines = [&] {
    int n = 0;
    for (const rt::RecordedRectangle& r : renderer.rectangles)
      if (r.outline && r.colour == 255 && r.x1 == 195 && r.y1 == 175 && r.x2 == 205 && r.y2 == 195) ++n;
    return n;
  };
  press({Z});
  EXPECT_EQ(outlines(), 0) << "only in debug mode";
  game->global.debug = true;
  // The key stays down over two frames, so the second frame has it held without a new press. The
  // zero there also relies on renderer.rectangles holding the latest frame only.
  hold(Z);
  frames(1);
  EXPECT_EQ(outlines(), 1);
  frames(1);
  EXPECT_EQ(outlines(), 0) << "held is not pressed";
  release(Z);
}

TEST_F(PlayerTalk, the_confirm_that_closes_a_dialog_box_starts_no_talk_whichever_was_made_first) {
  enter();
  for (bool box_first : {false, true}) {
    SCOPED_TRACE(box_first ? "box made before the player" : "player made before the box");
    clear_room();
    if (box_first) {
      hw::Dialog_Add(*game, "hi");
      hw::Dialog_Start(*game);
    }
    hw::char_player* player = make_player(200, 200);
    // The probe covers (199, 203) to (201, 205), inside the talk rectangle for direction 270.
    test::TalkProbe* probe = make_probe(199, 203);
    if (!box_first) {
      hw::Dialog_Add(*game, "hi");
      hw::Dialog_Start(*game);
    }
    frames(30);
    // Without an open box here, the checks after the confirm would prove nothing.
    ASSERT_EQ(count("ui_dialog"), 1);
    EXPECT_FALSE(player->get_number("can_move"));
    press({Z});
    frames(2);
    EXPECT_EQ(count("ui_dialog"), 0);
    EXPECT_EQ(probe->talks, 0);
    EXPECT_TRUE(player->can_move);
  }
}

TEST_F(PlayerTalk, each_lock_alone_stops_walking_talking_the_menu_and_the_quit_dialog) {
  enter();
  // The first pass closes no lock and is the control: it shows that walking, talking and both
  // screens work in this setup, so the zeros in the other seven passes come from the lock.
  for (const char* lock : {"", "moveable", "_moveable_dialog", "_moveable_menu", "_moveable_save", "_moveable_box",
                           "_moveable_warp", "_moveable_encounter"}) {
    SCOPED_TRACE(*lock ? lock : "all open");
    const bool open = *lock == '\0';
    clear_room();
    // Screens left over from the pass before have to go, because an open one would keep the menu
    // and the quit dialog shut and look like a closed lock.
    game->for_each(game->classes().find("ui_menu"), [&](rt::Instance& i) { game->destroy(i); });
    game->for_each(game->classes().find("ui_esc"), [&](rt::Instance& i) { game->destroy(i); });
    hw::char_player* player = make_player(200, 200);
    test::TalkProbe* probe = make_probe(199, 203);
    if (!open) player->set_field(lock, 0.0);
    hold_for({Right}, 5);
    idle(2);
    EXPECT_EQ(player->x, open ? 212 : 200);
    // The walk took an unlocked player to 212. Position and facing are set again so that the probe
    // lies in the 270 rectangle, x 195 to 205 and y 200 to 210.
    player->x = 200;
    player->dir = 270;
    press({Z});
    EXPECT_EQ(probe->talks, open ? 1 : 0);
    press({rt::key::Esc});
    EXPECT_EQ(count("ui_esc"), open ? 1 : 0);
    // The quit dialog must be gone before C is pressed, or it would block the menu in the control
    // pass too.
    game->for_each(game->classes().find("ui_esc"), [&](rt::Instance& i) { game->destroy(i); });
    EXPECT_EQ(player->locks_open(), open) << "the quit dialog gives its lock back when it goes";
    press({rt::key::C});
    EXPECT_EQ(count("ui_menu"), open ? 1 : 0);
  }
}

TEST_F(PlayerTalk, a_lock_that_closes_mid_walk_leaves_one_more_frame_of_two_pixels) {
  enter();
  hw::char_player* player = make_player(100, 100);
  hold(Right);
  hold(rt::key::Shift);
  frames(5);
  const double before = player->x;
  // Both keys stay held, so the stop can only come from the lock. Of the three frames that follow,
  // one still moves the player by 2 px and the others add nothing.
  player->_moveable_menu = false;
  frames(3);
  EXPECT_EQ(player->x, before + 2);
}

TEST_F(PlayerTalk, an_open_screen_keeps_the_menu_and_the_quit_dialog_shut) {
  enter();
  make_player(200, 200);
  hw::create_by_name(*game, "ui_esc", -100);
  press({rt::key::C});
  EXPECT_EQ(count("ui_menu"), 0);
}

}  // namespace
