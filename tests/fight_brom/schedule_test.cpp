// The timeline's schedule, pinned: for every row's frame, the bullets made in that frame by class,
// the board pieces standing and the board's centre and half-sizes after it. And the two generator
// rules the table alone does not show.
#include <map>
#include <set>
#include <sstream>

#include "battle/board/battle_board.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_roundrect.h"
#include "bullets/blaster.h"
#include "bullets/battle_bullet_bone.h"
#include "tests/fight_brom/brom_rig.h"

namespace test {

namespace {

// Runs the timeline from frame 1500 to 10480 and compares what it makes with fixed expectations.
// The harness logs bullets by its own frame number, and run_timeline records the turn frame for
// each of those numbers, so that the two can be matched. The first test prints a line for each
// frame listed here and compares the whole table; the other two count one class of bullet per turn
// frame and check a rule between the listed rows.
constexpr double kRowFrames[] = {1500, 1580, 1640, 1680, 1720, 1760, 1800, 1840, 1890, 1940, 1960, 1970, 1980,
                                 1990, 2000, 2010, 2060, 2070, 2080, 2090, 2100, 2110, 2160, 2320, 2380, 3180,
                                 3800, 3860, 4120, 4720, 4780, 4900, 5550, 6280, 6340, 6381, 7140, 7180, 7221,
                                 7920, 8400, 8700, 8730, 9150, 9180, 9185, 9220, 10350, 10480};

// What the schedule pins of one frame.
std::string describe(hw::Game& g, int frame, const std::vector<MadeBullet>& made) {
  // The map sorts the class names, so the text does not depend on the order in which the bullets
  // were made.
  std::map<std::string, int> by_class;
  for (const MadeBullet& b : made)
    if (b.frame == frame) ++by_class[b.class_name];
  std::ostringstream out;
  out << "made";
  for (const auto& [name, n] : by_class) out << " " << name << "x" << n;
  // Both kinds of extra board piece are added into one number, so a swap of one kind for the other
  // would not show in the table.
  const int pieces = g.count(g.classes().id_of<hw::battle_board_extra_circle>()) +
                     g.count(g.classes().id_of<hw::battle_board_extra_roundrect>());
  out << " | pieces " << pieces;
  if (auto* board = g.first<hw::battle_board>())
    out << " | board " << board->x << " " << board->y << " " << board->up << " " << board->down << " "
        << board->left << " " << board->right;
  return out.str();
}

}  // namespace

class BromSchedule : public BromFight {
 protected:
  // Runs the whole timeline, the made bullets keyed by turn frame.
  void run_timeline(const std::function<void(double)>& each_frame = {}) {
    survive();
    // Frame 1500 has already run when the log is reset, so index 0 stands for 1500 and holds no
    // bullets; row 1500 therefore reads `made` with nothing after it. From there each harness
    // frame adds one entry: index 80 is frame 1580.
    to_frame(1500);
    run.reset_schedule();
    frame_of_index.push_back(timer());
    if (each_frame) each_frame(timer());
    ASSERT_TRUE(turn());
    // The callback comes after the frame has run, so it sees the board as that frame left it. The
    // last pass records 10480 itself, which the table needs for its final row.
    while (turn() && timer() < 10480) {
      run.frames(1);
      frame_of_index.push_back(timer());
      if (each_frame) each_frame(timer());
    }
  }
  // How many watched bullets were made in each turn frame after `from` and before `to`.
  std::map<double, int> made_per_frame(double from, double to) const {
    // Needs run_timeline to have run first, as it fills the index used here. Both bounds are
    // exclusive, and frames without a bullet get no entry, so a caller that loops over the result
    // checks only frames that made something.
    std::map<double, int> made;
    for (const MadeBullet& b : run.schedule()) {
      const double frame = frame_of_index[static_cast<std::size_t>(b.frame)];
      if (frame > from && frame < to) ++made[frame];
    }
    return made;
  }
  std::vector<double> frame_of_index;  // the turn frame of each harness frame since frame 1500
};

TEST_F(BromSchedule, every_row_of_the_timeline_makes_what_it_says) {
  std::ostringstream table;
  // The current frame's index is the size of the list less one, because run_timeline adds the
  // entry before it calls back. A listed frame that the timer skipped would leave its row out and
  // fail the comparison.
  run_timeline([&](double frame) {
    for (double row : kRowFrames)
      if (row == frame) table << frame << ": " << describe(game(), static_cast<int>(frame_of_index.size()) - 1,
                                                           run.schedule()) << "\n";
  });
  // The six board numbers are x, y, up, down, left and right, the last four being distances from
  // the centre. Row 4780 is thus a box 192 wide and 128 high around 320, 320. A distance can be
  // negative: in row 4120 the left edge lies at 144 + 296.533 = 440.533, right of the centre, and
  // the right edge at 560.
  EXPECT_EQ("\n" + table.str(), R"(
1500: made | pieces 0 | board 320 320 64 64 64 64
1580: made battle_bullet_bonex16 bone_boxx1 | pieces 0 | board 320 320 64 64 64 64
1640: made battle_bullet_bonex4 | pieces 0 | board 320 320 64 64 64 64
1680: made battle_bullet_bonex4 | pieces 0 | board 320 320 64 64 64 64
1720: made battle_bullet_bonex28 bone_boxx2 | pieces 0 | board 320 320 64 64 64 64
1760: made battle_bullet_bonex4 | pieces 0 | board 320 320 64 64 64 64
1800: made battle_bullet_bonex4 | pieces 0 | board 320 320 64 64 64 64
1840: made battle_bullet_blasterx3 | pieces 0 | board 320 320 64 64 64 64
1890: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
1940: made | pieces 0 | board 320 320 64 64 64 64
1960: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
1970: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
1980: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
1990: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2000: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2010: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2060: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2070: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2080: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2090: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2100: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2110: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2160: made | pieces 0 | board 320 320 64 64 64 64
2320: made battle_bullet_blasterx1 | pieces 0 | board 320 320 64 64 64 64
2380: made battle_bullet_bonex15 bone_boxx1 | pieces 0 | board 320 320 64 64 64 64
3180: made | pieces 0 | board 320 320 64 64 64 64
3800: made battle_bullet_bonex2 battle_platformx4 | pieces 0 | board 144 320 64 64 64 64
3860: made battle_bullet_bonex2 | pieces 0 | board 144 320 64 64 64 416
4120: made battle_bullet_bonex2 | pieces 0 | board 144 320 64 64 -296.533 416
4720: made battle_bullet_bonex2 | pieces 0 | board 320 320 64 64 240 240
4780: made battle_bullet_bonex23 battle_platformx2 bone_boxx1 | pieces 0 | board 320 320 64 64 96 96
4900: made | pieces 0 | board 320 320 64 64 96 96
5550: made | pieces 0 | board 320 320 64 64 96 96
6280: made | pieces 1 | board 320 320 64 64 96 96
6340: made | pieces 5 | board 320 320 64 64 64 64
6381: made battle_bullet_bonex1 bone_box_roundx1 oRoundBonex1 | pieces 1 | board 320 320 32 32 32 32
7140: made | pieces 1 | board 320 320 32 32 32 32
7180: made | pieces 1 | board 320 320 32 32 32 32
7221: made | pieces 0 | board 320 320 32 32 32 32
7920: made | pieces 0 | board 320 320 64 64 64 64
8400: made | pieces 1 | board 320 320 64 64 64 64
8700: made | pieces 5 | board 320 320 32 32 32 32
8730: made battle_bullet_beamx2 battle_bullet_bonex3 | pieces 5 | board 320 320 32 32 32 32
9150: made | pieces 5 | board 320 320 32 32 32 32
9180: made | pieces 0 | board 320 320 32 32 32 32
9185: made | pieces 0 | board 320 320 64 64 64 64
9220: made | pieces 0 | board 320 320 16 16 16 16
10350: made | pieces 0 | board 320 320 16 16 16 16
10480: made | pieces 0 | board 320 320 16 16 16 16
)") << table.str();
}

TEST_F(BromSchedule, set_b_soul_blasters_come_alone_between_6280_and_7919_and_in_pairs_otherwise) {
  // Set before the run, so that the log which made_per_frame counts is about blasters and the
  // other bullets do not raise the numbers.
  run.watch({"battle_bullet_blaster"});
  run_timeline();
  const std::map<double, int> per_frame = made_per_frame(5550, 8400);
  // Without a minimum the loop below would pass on an empty map.
  ASSERT_GT(per_frame.size(), 20u);
  for (const auto& [frame, n] : per_frame) EXPECT_EQ(n, frame >= 6280 && frame < 7920 ? 1 : 2) << "frame " << frame;
}

TEST_F(BromSchedule, set_b_twin_bones_follow_each_slam_by_30_frames_and_stop_with_the_slams) {
  run.watch({"battle_bullet_bone"});
  std::set<double> slams;
  run_timeline([&](double frame) {
    // A reading of 30 in `timer[5]` after a frame marks that frame as a slam, with the bones due
    // when the 30 frames are over. Only frames 7222 to 7919 are looked at.
    if (frame > 7221 && frame < 7920 && turn()->timer[5] == 30) slams.insert(frame);
  });
  // The window runs on to 8399, well past the last slam, so that bones made late would appear as
  // extra frames.
  const std::map<double, int> bones = made_per_frame(7221, 8400);
  ASSERT_GE(slams.size(), 12u);
  std::set<double> expected;
  for (double s : slams)
    if (s + 30 <= 7920) expected.insert(s + 30);
  std::set<double> got;
  for (const auto& [frame, n] : bones) {
    EXPECT_EQ(n, 4) << "two twin pairs at frame " << frame;
    got.insert(frame);
  }
  // Comparing whole sets catches both a slam without bones and bones without a slam.
  EXPECT_EQ(got, expected) << "a slam pending at 7920 makes nothing";
}

}  // namespace test
