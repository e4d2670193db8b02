#include <gtest/gtest.h>

#include "core/game.h"
#include "core/util/colours.h"
#include "core/util/random_except.h"
#include "core/util/weekday.h"
#include "runtime/backend/headless.h"

namespace {

TEST(Colours, names_match_exactly_and_anything_else_is_white) {
  struct Case {
    const char* name;
    int colour;
  };
  for (const Case& c : {Case{"red", 255}, Case{"Red", 16777215}, Case{"grey", 8421504}, Case{"gray", 8421504},
                        Case{"orange", 4235519}, Case{"lime", 65280}, Case{"yellow", 65535}, Case{"", 16777215}})
    EXPECT_EQ(hw::GetColorFromString(c.name), c.colour) << c.name;
}

TEST(RandomExcept, integer_draw_avoids_excluded_and_gives_up_when_nothing_is_left) {
  rt::Random random(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(hw::irandom_range_except(random, 0, 2, {0, 2}), 1);
  EXPECT_FALSE(hw::irandom_range_except(random, 3, 3, {3}).has_value());
}

TEST(Weekday, names_in_both_languages_and_error_outside) {
  hw::Game game(rt::make_headless_backends().backends, hw::Boot::Bare);
  EXPECT_EQ(hw::GetWeekday(game, 0), "Sunday");
  EXPECT_EQ(hw::GetWeekday(game, 7), "ERROR");
  EXPECT_EQ(hw::GetWeekday(game, 2.5), "ERROR");
  EXPECT_NE(hw::GetWeekday(game), "ERROR");
  game.global.language = 1;
  EXPECT_EQ(hw::GetWeekday(game, 6), "周六");
}

}  // namespace
