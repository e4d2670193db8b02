/*
 * These tests check four small helpers: colour lookup by name, random draws with excluded values,
 * weekday names, and running a named operation on an instance. The first two need no game and
 * compare returned values directly. The other two build a bare headless game, since the weekday
 * comes from the platform's date and the operations are reached through instance ids.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game.h"
#include "core/util/colours.h"
#include "core/util/random_except.h"
#include "core/util/validate_objects.h"
#include "core/util/weekday.h"
#include "runtime/backend/headless.h"

namespace {

TEST(Colours, names_match_exactly_and_anything_else_is_white) {
  struct Case {
    const char* name;
    int colour;
  };
  // Colours are packed with red in the lowest byte: orange is 4235519 = 0x40A0FF, so red 255,
  // green 160, blue 64. White, 16777215, is the fallback, and "Red" getting it shows that case
  // matters.
  for (const Case& c : {Case{"red", 255}, Case{"Red", 16777215}, Case{"grey", 8421504}, Case{"gray", 8421504},
                        Case{"orange", 4235519}, Case{"lime", 65280}, Case{"yellow", 65535}, Case{"", 16777215}})
    EXPECT_EQ(hw::GetColorFromString(c.name), c.colour) << c.name;
}

TEST(RandomExcept, draws_avoid_excluded_values_and_give_up_when_nothing_is_left) {
  rt::Random random(7);
  // With 0 and 2 excluded, 1 is the one value left, so the result does not depend on the seed.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(hw::irandom_range_except(random, 0, 2, {0, 2}), 1);
  EXPECT_FALSE(hw::irandom_range_except(random, 3, 3, {3}).has_value());
  // A range of zero width makes a real-valued draw predictable.
  EXPECT_EQ(hw::random_range_except(random, 0.5, 0.5, {2}), 0.5);
  EXPECT_FALSE(hw::random_range_except(random, 0.5, 0.5, {0.5}).has_value());
}

TEST(Weekday, names_in_both_languages_and_error_outside) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  parts.platform->date = rt::Date{.year = 2026, .month = 12, .day = 30, .weekday = 3};
  hw::Game game(std::move(parts.backends), hw::Boot::Bare);
  EXPECT_EQ(hw::GetWeekday(game, 0), "Sunday");
  EXPECT_EQ(hw::GetWeekday(game, 7), "ERROR");
  // A fraction is an error too; it is not rounded to a neighbouring day.
  EXPECT_EQ(hw::GetWeekday(game, 2.5), "ERROR");
  // NaN compares false with every number, so a check for "below 0 or above 6" alone would let it
  // through.
  EXPECT_EQ(hw::GetWeekday(game, std::numeric_limits<double>::quiet_NaN()), "ERROR");
  EXPECT_EQ(hw::GetWeekday(game), "Wednesday") << "no argument names today";
  game.global.language = 1;
  EXPECT_EQ(hw::GetWeekday(game, 6), "周六");
}

}  // namespace

namespace {

struct plain : rt::Instance {};

// Logs the calls in order, so one comparison shows which operations ran and with what angle.
struct mover : rt::Instance, hw::ValidatedMotion {
  std::vector<std::string> calls;
  void _move() override { calls.push_back("move"); }
  void _stop() override { calls.push_back("stop"); }
  void _lerp(double angle) override { calls.push_back("lerp " + std::to_string(static_cast<int>(angle))); }
};

TEST(ValidateObjects, check_runs_the_named_operation_on_instances_that_offer_them) {
  hw::Game game(rt::make_headless_backends().backends, hw::Boot::Bare);
  game.classes().add<mover, rt::Instance>("test_mover");
  game.classes().add<plain, rt::Instance>("test_plain");
  game.start();
  mover* m = game.create<mover>();
  // The angle 90 goes along with all four commands, but "lerp" alone logs it; "jump" names no
  // operation and must leave no entry.
  for (const char* command : {"move", "stop", "lerp", "jump"}) hw::check(game, m->id(), command, 90);
  EXPECT_EQ(m->calls, (std::vector<std::string>{"move", "stop", "lerp 90"}));
  // The id is copied first because the instance must not be touched after it is destroyed.
  rt::InstanceId gone = m->id();
  game.destroy(*m);
  hw::check(game, gone, "move");
  hw::check(game, game.create<plain>()->id(), "move");  // offers none: nothing happens
}

}  // namespace
