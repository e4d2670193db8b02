// A cleared fight's medal goes into the current slot's INI mirror at once, beside what it held.
#include <gtest/gtest.h>

#include "core/flags/flag_store.h"
#include "fights/common/medal.h"
#include "runtime/files/ini_file.h"
#include "support/fight_harness.h"

namespace test {
namespace {

TEST(MedalRecord, medal_3_in_slot_4_adds_one_key_and_keeps_the_rest) {
  FightRun run;
  run.boot();
  hw::Game& g = run.game();
  rt::IniFile before;
  before.set("static", "name", std::string("Ada"));
  before.set("passed", "2", 1.0);
  before.set("item", "0", std::string("item_quen"));
  ASSERT_TRUE(before.save("file4.ini"));
  hw::Flag_SetSaveSlot(g, 4);
  ASSERT_TRUE(hw::record_medal(g, hw::FIGHT_ID::NIMBRA));
  EXPECT_TRUE(g.global.passed[3]);
  rt::IniFile after;
  ASSERT_TRUE(after.load("file4.ini"));
  EXPECT_EQ(after.get_number("passed", "3", 0), 1);
  before.set("passed", "3", 1.0);
  EXPECT_EQ(after.text(), before.text());
}

}  // namespace
}  // namespace test
