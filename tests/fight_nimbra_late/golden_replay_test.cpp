// The whole Nimbra fight by script, from its encounter to the lobby: FIGHT in every menu, every
// bubble confirmed, fixed seed, the player undying. The state at every turn's end and at the
// credits is pinned; a commit that moves one of these sums says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "fight_nimbra_late/late_run.h"

namespace test {
namespace {

// Plays the fight once in mode 0 and once in mode 2 and compares state checksums with stored ones.
// play_whole_fight collects a sum per turn end and one at the credits, then leaves for the lobby.
// The test compares both, and listing prints the new sums in source form when they differ.
struct Replay {
  std::vector<std::uint64_t> turn_ends;
  std::uint64_t credits = 0;
  bool medal_before_input = false;
  std::string end_room;
};

Replay play_whole_fight(double mode) {
  LateRun run(1, mode);
  hw::Game& g = run.game();
  auto room = [&] { return g.room_name(g.room()); };
  play_nimbra_to_her_end(run);
  Replay out;
  // The medal and the credits sum are read before the key press below, which runs frames and would
  // change the state being summed.
  out.medal_before_input = g.global.passed[3];
  out.credits = run.checksum();
  run.press(rt::key::Z);
  run.frames_until([&] { return room() == "room_lobby"; }, 200);
  out.end_room = room();
  for (const TurnChecksum& t : run.turn_checksums()) out.turn_ends.push_back(t.sum);
  return out;
}

std::string listing(const Replay& r) {
  std::string s;
  // The longest text is the credits one: 8 + 2 + 16 + 3 characters and the terminator make 30
  // bytes.
  char buf[32];
  for (std::uint64_t v : r.turn_ends) {
    std::snprintf(buf, sizeof buf, "0x%016llxull, ", static_cast<unsigned long long>(v));
    s += buf;
  }
  std::snprintf(buf, sizeof buf, "credits 0x%016llxull", static_cast<unsigned long long>(r.credits));
  return s + buf;
}

struct Pinned {
  double mode;
  std::vector<std::uint64_t> turn_ends;
  std::uint64_t credits;
};

TEST(NimbraGoldenReplay, WholeFightFromItsEncounterToTheLobby) {
  // The sums are in turn order from turn 0. Those of turns 1 to 4 are equal in both modes, so a
  // change to only one row there means the modes have drifted apart.
  const std::vector<Pinned> pinned = {
      {0,
       {0x33628470fbfb878full, 0x0933c8810afe57a5ull, 0x3ece5efce3721ed0ull, 0x1072aa84f894987dull,
        0x6d92b8740994d8f8ull, 0x93c2a5441ba6bf55ull, 0xf1e617b6693bdb7bull, 0x066ba45a0411becdull,
        0x1dceaa6a2c23ec81ull, 0xf2c14fd0345d878aull, 0x60692a4ccead0287ull, 0x862c773d8156d708ull,
        0x15a4f429a90e3f43ull, 0xa3a1823a7b34f8bdull, 0xfb177403d5e408bdull, 0x452d4ab281636dfcull},
       0x7a5dbec370ccb465ull},
      {2,
       {0xcf2bac5107e63626ull, 0x0933c8810afe57a5ull, 0x3ece5efce3721ed0ull, 0x1072aa84f894987dull,
        0x6d92b8740994d8f8ull, 0xfeb77107c3688a61ull, 0xcea392c3934a0f5bull, 0x3626dbd0b4049ea3ull,
        0x0409d245f641f8a2ull, 0xfd54abda4cab93adull, 0xb8d93013ed6014d0ull, 0x267050d16f618432ull,
        0xf280b866515a6b1aull, 0xf372ef33b867cd72ull, 0x20ce4c4d1326273dull, 0x200dcee4296947d6ull},
       0xfa1033d368cd9fffull},
  };
  for (const Pinned& p : pinned) {
    const Replay r = play_whole_fight(p.mode);
    EXPECT_TRUE(r.medal_before_input);
    EXPECT_EQ(r.end_room, "room_lobby");
    // Checked apart from the sums so that a missing or extra turn shows as a count.
    EXPECT_EQ(r.turn_ends.size(), 16u) << "turns 0 to 15";
    // A non-fatal check, so one run prints the new sums for both modes.
    EXPECT_EQ(r.turn_ends, p.turn_ends) << "mode " << p.mode << ": " << listing(r);
    EXPECT_EQ(r.credits, p.credits) << "mode " << p.mode << ": " << listing(r);
  }
}

}  // namespace
}  // namespace test
