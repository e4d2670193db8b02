// Golden replays of the whole fight from placement to the battle's end, by script, with a fixed
// seed and the player undying: state checksums every 500 frames, with and without the skip.
#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/battle.h"
#include "tests/fight_brom/brom_rig.h"

namespace test {

class BromReplay : public BromFight {
 protected:
  std::vector<std::uint64_t> sums;
  int frame = 0;
  int music_to_turn = -1;  // begin steps from the music's start to the turn's frame 0

  void step() {
    run.frames(1);
    look();
  }
  void press(int key) {
    run.press(key);
    frame += 1;  // the key's frame, too early for a checksum or the turn's start
    look();
  }
  void look() {
    ++frame;
    if (music_to_turn < 0 && timer() == 0) music_to_turn = static_cast<int>(std::lround(enemy()->music.audio * 60));
    if (frame % 500 == 0) sums.push_back(run.checksum());
  }
  // The whole fight: the timeline, the closing speech, the button, the kill sequence.
  void play(bool skip) {
    survive();
    while (turn() && timer() < 10480) {
      if (skip && timer() == 10) press(kC);
      else step();
    }
    ASSERT_TRUE(turn());
    for (int i = 0; i < 10 && bubbles() == 0; ++i) step();
    confirm_all();
    for (int i = 0; i < 241; ++i) step();
    put_soul_on_button();
    step();
    press(rt::key::Z);
    for (int i = 0; i < 400 && bubbles() == 0; ++i) step();
    confirm_all();
    for (int i = 0; i < 1000 && hw::battle_of(game()); ++i) step();
  }
  void confirm_all() {
    for (int n = 0; n < 400 && bubbles() > 0; ++n) {
      press(rt::key::Z);
      for (int i = 0; i < 10; ++i) step();
    }
  }
  std::string listed() const {
    std::string out;
    char buf[32];
    for (std::uint64_t s : sums) {
      std::snprintf(buf, sizeof buf, "%016llx\n", static_cast<unsigned long long>(s));
      out += buf;
    }
    return out;
  }
};

TEST_F(BromReplay, the_whole_fight_replays_to_its_pinned_checksums) {
  play(false);
  EXPECT_EQ(hw::battle_of(game()), nullptr) << "the battle ended";
  std::printf("frames from the music's start to turn frame 0: %d; whole fight %d frames\n", music_to_turn, frame);
  EXPECT_EQ("\n" + listed(), R"(
82ee3c146af101e5
82ee3c146af101e5
82ee3c146af101e5
94699bfc2e1a4d06
2a467954dad00e98
0a954700a9574081
edc54f527e2469f6
3dd1a4cad59dc63e
7579aa4c73c642ef
58b38a7e5886c665
46d4df5879763f1e
1529d065eaf22292
0dee0f41d4bcdb62
a09c1cdab81bd313
e5f1a58e56edc767
d7f131afa20cdced
bdadead6d6f5f441
e2ba76e3531ade43
e1a9e8637543390f
f5f74624c5f9fefd
4bc1a695e5ec2210
97844fddd5ca5e7d
ec830edefc3e52d6
ec830edefc3e52d6
)") << listed();
}

TEST_F(BromReplay, the_whole_fight_with_the_skip_replays_to_its_pinned_checksums) {
  play(true);
  EXPECT_EQ(hw::battle_of(game()), nullptr) << "the battle ended";
  std::printf("with the skip: whole fight %d frames\n", frame);
  EXPECT_EQ("\n" + listed(), R"(
a37447d3f06869f7
2a467954dad00e98
0a954700a9574081
a1911f1407d43e2a
4649ba04c87006d7
977e695f9502c48e
1b647b319c0911ab
9d4fb90b4002dc22
a40fe83eb5c56f72
bb6a4d8b13b205ee
97e5f37472a4ed54
e5f1a58e56edc767
d4b84abf1746163f
5640cd0b2113cd57
e2ba76e3531ade43
b79800b1654eb77f
9fb6eaab7f9ef159
4bc1a695e5ec2210
97844fddd5ca5e7d
ec830edefc3e52d6
ec830edefc3e52d6
)") << listed();
}

}  // namespace test
