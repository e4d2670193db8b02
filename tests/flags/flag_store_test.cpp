/*
 * Exercises a game's flag tables in memory, as single lines of text and as files on disk. Tests on
 * the Flags fixture start from a bare game whose flags Flag_Init has just set up in a fresh
 * working directory, so relative paths such as flag/settings are the files Flag_Save and Flag_Load
 * use. The FlagFile tests need no game and drive the text conversion directly. Damage comes in two
 * grades throughout: a broken line is refused whole and the table stays, while a bad entry costs
 * only itself.
 */
#include <bit>
#include <cmath>
#include <limits>

#include "core/flags/flag_file.h"
#include "flags/game_fixture.h"
#include "runtime/files/files.h"
#include "runtime/random.h"

using namespace hw;
using test::GameFixture;

using Flags = GameFixture;

// EXP has no new-game value: it reads 0 without a default and 1 when the caller passes 1. The
// static_flag helper passes -999 as its default, so a -4 seen through it is really stored and not
// a sign of an absent slot.
TEST_F(Flags, NewGameValuesAndAbsentSlots) {
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME), rt::Value(std::string("Player")));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::EXP), rt::Value(0.0));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::EXP, 1.0), rt::Value(1.0));
  EXPECT_EQ(static_flag(FLAG_STATIC::ITEM + 0), rt::Value(cls("item_quen")));
  EXPECT_EQ(static_flag(FLAG_STATIC::ITEM + 7), rt::Value(cls("item_cake")));
  EXPECT_EQ(static_flag(FLAG_STATIC::BOX + 7), rt::Value(cls("item_qeb")));
  EXPECT_EQ(static_flag(FLAG_STATIC::BOX + 8), rt::Value(-4.0));
  EXPECT_EQ(static_flag(FLAG_STATIC::SHOP_HOST), rt::Value(-4.0));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::BATTLE_ROOM), rt::Value(-1.0));
  EXPECT_EQ(Flag_GetSaveSlot(game), 0);

  // Running Flag_Custom over a table already in use must leave EXP at 500.
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::EXP, 500.0);
  Flag_Custom(game);
  EXPECT_EQ(static_flag(FLAG_STATIC::EXP), rt::Value(500.0));
}

TEST_F(Flags, TablesComeIntoBeingOnFirstWrite) {
  // Flag_Clear returns whether the table existed, which makes it the probe for creation in this
  // test.
  EXPECT_FALSE(Flag_Clear(game, FLAG_TYPE::DEMO));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::DEMO, 0, 7.0), rt::Value(7.0));
  EXPECT_FALSE(Flag_Clear(game, FLAG_TYPE::DEMO));  // reading created nothing
  Flag_Set(game, FLAG_TYPE::DYNAMIC, 42, std::string("x"));
  EXPECT_EQ(Flag_GetRaw(game, FLAG_TYPE::DYNAMIC), R"({"42":"x"})");
  EXPECT_TRUE(Flag_Clear(game, FLAG_TYPE::DYNAMIC));
  EXPECT_EQ(Flag_GetRaw(game, FLAG_TYPE::DYNAMIC), "{}");
  // Flag_GetRaw, unlike Flag_Get, does create a missing table, which is why the Flag_Clear after
  // it succeeds.
  EXPECT_EQ(Flag_GetRaw(game, FLAG_TYPE::DEMO), "{}");
  EXPECT_TRUE(Flag_Clear(game, FLAG_TYPE::DEMO));
  EXPECT_TRUE(Flag_Uninit(game));
  EXPECT_FALSE(Flag_Clear(game, FLAG_TYPE::STATIC));  // every table is gone
}

TEST_F(Flags, SavePaths) {
  std::string wd = rt::files::working_directory();
  Flag_SetSaveSlot(game, 3);
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::STATIC), wd + "/flag/3/static");
  // An explicit slot argument wins over the current slot, 3. Settings are shared by all slots, so
  // their path has no slot number.
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::STATIC, 10), wd + "/flag/10/static");
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::DYNAMIC), wd + "/flag/3/dynamic");
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::INFO), wd + "/flag/3/info");
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::SETTINGS), wd + "/flag/settings");
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::DEMO), wd + "/flag/demo/3");
  EXPECT_EQ(Flag_GetSavePath(game, FLAG_TYPE::TEMP), "");
  // An unknown type gets an empty path just as TEMP does, and a table without a path can be
  // neither saved nor loaded.
  EXPECT_EQ(Flag_GetSavePath(game, 6), "");
  EXPECT_FALSE(Flag_Save(game, FLAG_TYPE::TEMP));
  EXPECT_FALSE(Flag_Load(game, FLAG_TYPE::TEMP));
}

TEST(FlagFile, RoundTripIsBitExactAndKeepsKinds) {
  rt::Random random(7);
  FlagTable table;
  // Two 32-bit draws joined into one 64-bit pattern reach NaNs, denormals and extreme exponents
  // that ordinary numbers would miss. The fixed seed makes a failure repeatable.
  for (int i = 0; i < 200; ++i) {
    auto bits = (static_cast<std::uint64_t>(random.integer(0xFFFFFFFFll)) << 32) | random.integer(0xFFFFFFFFll);
    table[i] = std::bit_cast<double>(bits);
  }
  // Negative zero equals zero under ==, so only the bit comparison below notices a lost sign. The
  // slot number is negative to cover such keys too.
  table[-5] = -0.0;
  table[300] = std::numeric_limits<double>::infinity();
  table[301] = 9999999999.0;
  table[302] = std::numeric_limits<double>::denorm_min();
  // Strings that look like numbers must come back as strings, not as 123.0 or 100000.0.
  table[400] = std::string("123");
  table[401] = std::string("1e5");
  table[402] = std::string("");
  table[403] = std::string("ünïcödé \"quotes\" \\ and\nline");
  std::string line = flag_table_to_line(table);
  // A table is stored as one line, so the newline inside slot 403 has to be escaped.
  ASSERT_EQ(line.find('\n'), std::string::npos);
  auto back = flag_table_from_line(line);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), table.size());
  for (const auto& [slot, value] : table) {
    const rt::Value& got = back->at(slot);
    ASSERT_EQ(got.index(), value.index()) << slot;
    if (rt::is_number(value)) {
      double a = std::get<double>(value), b = std::get<double>(got);
      // A NaN only has to stay a NaN; its payload bits may change.
      if (std::isnan(a)) {
        EXPECT_TRUE(std::isnan(b)) << slot;
      } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << slot;
      }
    } else {
      EXPECT_EQ(got, value) << slot;
    }
  }
}

TEST(FlagFile, DamagedLinesAreReadDefensively) {
  EXPECT_FALSE(flag_table_from_line(R"({"0":"Play)"));  // truncated
  EXPECT_FALSE(flag_table_from_line("[1,2]"));
  EXPECT_FALSE(flag_table_from_line(""));
  int skipped = 0;
  auto t = flag_table_from_line(R"({"1":5,"x":1,"2":true,"3":null,"4":[1],"5":{"number":"big"},"6":"ok","7.5":1})",
                                &skipped);
  ASSERT_TRUE(t);
  // The six are the key x, the true, the null, the array, the unknown number word and the key 7.5.
  // Entries 1 and 6 survive.
  EXPECT_EQ(skipped, 6);
  EXPECT_EQ(*t, (FlagTable{{1, 5.0}, {6, std::string("ok")}}));

  // A number no double holds damages its own entry only; one that rounds to zero still reads.
  t = flag_table_from_line(R"({"1":1e999,"2":"1e999","3":-2.5E+400,"4":{"number":1e999},"5":1e-999,"6":7})", &skipped);
  ASSERT_TRUE(t);
  // Slots 1, 3 and 4 overflow. The count was 6 before this call, so it is set afresh and not added
  // to.
  EXPECT_EQ(skipped, 3);
  EXPECT_EQ(*t, (FlagTable{{2, std::string("1e999")}, {5, 0.0}, {6, 7.0}}));
}

TEST_F(Flags, NonFiniteNumbersInAFileAreDamageAndOnlyTheirEntriesAreLost) {
  ASSERT_TRUE(rt::files::directory_create("flag"));
  ASSERT_TRUE(rt::files::write_line(
      "flag/settings", R"({"4":{"number":"nan"},"5":{"number":"inf"},"6":0.25,"7":{"number":"-inf"},"8":1e999})"));
  int logged = rt::files::logged_problem_count();
  ASSERT_TRUE(Flag_Load(game, FLAG_TYPE::SETTINGS));
  EXPECT_GT(rt::files::logged_problem_count(), logged);
  // Four of the five entries are dropped, yet the load succeeds with slot 6.
  EXPECT_EQ(Flag_GetRaw(game, FLAG_TYPE::SETTINGS), R"({"6":0.25})");
  // In memory the line still carries them, for a table that is not read from outside.
  ASSERT_TRUE(Flag_SetRaw(game, FLAG_TYPE::TEMP, R"({"1":{"number":"inf"}})"));
  EXPECT_TRUE(std::isinf(Flag_GetNumber(game, FLAG_TYPE::TEMP, 1)));
}

TEST_F(Flags, SaveAndLoadReplaceTheWholeTable) {
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME, 0.35);
  ASSERT_TRUE(Flag_Save(game, FLAG_TYPE::SETTINGS));
  EXPECT_TRUE(rt::files::file_exists("flag/settings"));
  // BORDER is set after the save, so its absence after the load shows that loading replaces the
  // table and does not merge into it.
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::BORDER, 3.0);
  ASSERT_TRUE(Flag_Load(game, FLAG_TYPE::SETTINGS));
  EXPECT_FALSE(Flag_Has(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::BORDER));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME), rt::Value(0.35));

  Flag_Set(game, FLAG_TYPE::INFO, FLAG_INFO::NAME, std::string("kept"));
  EXPECT_FALSE(Flag_Load(game, FLAG_TYPE::INFO));  // no file
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::NAME), rt::Value(std::string("kept")));
}

TEST_F(Flags, DamagedFileKeepsTheTableAndIsLogged) {
  ASSERT_TRUE(rt::files::directory_create("flag"));
  // The line breaks off after a key, so even the readable 0.5 for slot 6 is not taken and the 0.9
  // in memory stands.
  ASSERT_TRUE(rt::files::write_line("flag/settings", R"({"6":0.5,"7":)"));
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME, 0.9);
  int logged = rt::files::logged_problem_count();
  EXPECT_FALSE(Flag_Load(game, FLAG_TYPE::SETTINGS));
  EXPECT_GT(rt::files::logged_problem_count(), logged);
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME), rt::Value(0.9));
  EXPECT_FALSE(Flag_SetRaw(game, FLAG_TYPE::SETTINGS, "garbage"));
}

TEST_F(Flags, UnwritableFolderIsReported) {
  // A plain file named flag keeps the folder from being created, whatever rights the test runs
  // with.
  ASSERT_TRUE(rt::files::write_line("flag", "a file where the folder should be"));
  EXPECT_FALSE(Flag_Save(game, FLAG_TYPE::STATIC));
  EXPECT_FALSE(Flag_Save(game, FLAG_TYPE::SETTINGS));
}
