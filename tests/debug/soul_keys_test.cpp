// The debug keys in a battle: the soul rows, where the last matching row wins, and S, which slams
// a blue soul, does nothing with a green one and opens the save dialog with any other.
#include "battle/soul_rig.h"

namespace {

namespace key = rt::key;

struct SoulKeys : test::SoulGame {
  void SetUp() override {
    turn_with("battle_soul_red");
    game->global.debug = true;
  }
  std::string soul_class() { return game->classes().name_of(soul().class_id()); }
};

TEST_F(SoulKeys, numpad_rows_pick_the_soul_and_the_last_matching_row_wins) {
  struct Case {
    int pressed;
    std::initializer_list<int> held;
    const char* soul;
  };
  const int np = key::Numpad0;
  for (const Case& c : {Case{np + 4, {}, "battle_soul_yellow"}, Case{np + 2, {np + 1}, "battle_soul_blue_aqua"},
                        Case{np + 3, {np + 2}, "battle_soul_aqua_orange"},
                        Case{np + 3, {np + 4, np + 2}, "battle_soul_yellow_aqua_orange"},
                        Case{np + 0, {}, "battle_soul_red"}}) {
    press({c.pressed}, c.held);
    EXPECT_EQ(soul_class(), c.soul) << c.soul;
  }
}

TEST_F(SoulKeys, s_saves_unless_the_soul_is_blue_or_green) {
  struct Case {
    const char* soul;
    int save_dialogs;
  };
  for (Case c : {Case{"battle_soul_blue", 0}, Case{"battle_soul_green", 0}, Case{"battle_soul_red", 1}}) {
    make_soul(c.soul, 320, 320);
    frames(1);
    press({key::S});
    EXPECT_EQ(count("ui_save"), c.save_dialogs) << c.soul;
  }
}

}  // namespace
