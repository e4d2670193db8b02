// Turns 0 to 5 played from the encounter in debug mode (where the player cannot die, and turn 0
// comes without its greeting), with a fixed seed:
// FIGHT whenever the menu shows, every bubble confirmed as it comes. Each turn's end state is
// pinned; a change that moves a sum must say why.
#include <cstdio>

#include "nimbra_rig.h"

namespace test {
namespace {

using NimbraGolden = NimbraTest;

TEST_F(NimbraGolden, turns_0_to_5_replay_to_their_pinned_checksums) {
  start(kNormal);
  run.frames_until(
      [&] {
        if (hw::Battle_GetTurnNumber(game()) == 6 && run.state() == hw::BATTLE_STATE::MENU) return true;
        if (run.state() == hw::BATTLE_STATE::MENU) {
          run.fight();
        } else if (game().first<hw::battle_dialog_enemy>()) {
          run.press(rt::key::Z);
        }
        return false;
      },
      20000);
  const auto& sums = run.turn_checksums();
  const std::uint64_t pinned[] = {3702667464450738063u, 663094026714372005u,  4525659115794603728u,
                                  1185197140034754685u, 7895575905250367736u, 10647254180997545813u};
  ASSERT_EQ(sums.size(), std::size(pinned));
  for (std::size_t i = 0; i < sums.size(); ++i) {
    EXPECT_EQ(sums[i].turn, static_cast<double>(i + 1));
    EXPECT_EQ(sums[i].sum, pinned[i]) << "turn " << i << ": " << sums[i].sum;
  }
}

}  // namespace
}  // namespace test
