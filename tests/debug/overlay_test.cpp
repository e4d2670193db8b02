// The debug overlay: the coloured DEBUG word and the state lines, only while debug mode is on.
#include <algorithm>
#include <string>

#include "core/player/player_stats.h"
#include "debug/debug_rig.h"

namespace {

using test::DebugGame;

struct Overlay : DebugGame {
  // Returns the first recorded text with this beginning, or null. The pointer leads into the
  // renderer's own list, so use it before running another frame.
  const rt::RecordedText* drawn(const std::string& start) {
    auto it = std::find_if(renderer.texts.begin(), renderer.texts.end(),
                           [&](const rt::RecordedText& t) { return t.text.starts_with(start); });
    return it == renderer.texts.end() ? nullptr : &*it;
  }
};

TEST_F(Overlay, draws_the_word_and_the_state_lines_while_on) {
  hw::Player_SetHp(*game, 7);
  hw::Player_SetHpMax(*game, 20);
  frames(1);
  const rt::RecordedText* d = drawn("D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->colours[0], 255);
  EXPECT_EQ(d->y, 15);
  // G begins a text of its own, apart from the D, which is how the two can have different colours:
  // 255 is red and 4235519 orange.
  ASSERT_NE(drawn("G"), nullptr);
  EXPECT_EQ(drawn("G")->colours[0], 4235519);
  ASSERT_NE(drawn("HP:[7/20]"), nullptr);
  EXPECT_EQ(drawn("HP:[7/20]")->y, 155);
  ASSERT_NE(drawn("Current Room:"), nullptr);
  EXPECT_NE(drawn("Current Room:")->text.find("(" + room() + ")"), std::string::npos);
  EXPECT_NE(drawn("Current Language:English"), nullptr);
  EXPECT_EQ(drawn("Undead Mode"), nullptr);
  // With KR on, the HP line changes its form: 7 HP, 3 KR and a maximum of 20 read "7(+3)/20".
  game->global.kr = true;
  hw::Player_SetKR(*game, 3);
  press({rt::key::Home});
  EXPECT_NE(drawn("HP(+KR):[7(+3)/20]"), nullptr);
  EXPECT_NE(drawn("Undead Mode"), nullptr);
  press({rt::key::Insert});
  EXPECT_EQ(drawn("Current Room:"), nullptr);
}

}  // namespace
