// The save summary as the title menu shows it, read from info files in a scratch folder.
#include <gtest/gtest.h>

#include "core/flags/flag_store.h"
#include "core/save/save_summary.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

TEST(SaveSummaryTime, minutes_and_two_digit_seconds) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // Minutes are never turned into hours: 3600 s is 60:00 and 600000 s is 10000:00. Fractions are
  // cut, not rounded, so 59.9 stays 0:59, and a negative time counts as zero.
  for (const Case& c : {Case{0, "0:00"}, Case{125, "2:05"}, Case{3600, "60:00"}, Case{59.9, "0:59"},
                        Case{600000, "10000:00"}, Case{-3, "0:00"}})
    EXPECT_EQ(hw::Save_FormatTime(c.seconds), c.shown) << c.seconds;
}

struct SaveSummary : MenuGame {
  SaveSummary() { boot_and_settle(); }
  // Writes the info file alone, without the rest of a slot. The info flags are cleared first, so
  // that no value of an earlier slot gets into the file.
  void write_info(int slot, const rt::Value& name, double lv, double time, const std::string& room) {
    using namespace hw;
    Flag_Clear(*game, FLAG_TYPE::INFO);
    Flag_Set(*game, FLAG_TYPE::INFO, FLAG_INFO::NAME, name);
    Flag_Set(*game, FLAG_TYPE::INFO, FLAG_INFO::LV, lv);
    Flag_Set(*game, FLAG_TYPE::INFO, FLAG_INFO::TIME, time);
    Flag_Set(*game, FLAG_TYPE::INFO, FLAG_INFO::ROOM, room);
    ASSERT_TRUE(Flag_Save(*game, FLAG_TYPE::INFO, Flag_GetSavePath(*game, FLAG_TYPE::INFO, slot)));
  }
  // The order matters: Save_LoadInfo takes no slot and reads the current one, and the summary is
  // made from what it loaded. The hw:: is needed because the fixture has the same name.
  hw::SaveSummary summary_of(int slot) {
    hw::Flag_SetSaveSlot(*game, slot);
    hw::Save_LoadInfo(*game);
    return hw::Save_GetSummary(*game, 0.0);
  }
};

TEST_F(SaveSummary, a_saved_slot_shows_name_level_time_and_room) {
  write_info(2, "Velk", 7, 125, "room_lobby");
  const hw::SaveSummary s = summary_of(2);
  EXPECT_EQ(s.name, "Velk");
  EXPECT_EQ(s.level, "LV 7");
  EXPECT_EQ(s.time, "2:05");
  EXPECT_EQ(s.room, "Lobby");
}

TEST_F(SaveSummary, a_slot_without_info_shows_empty_even_after_another_slot_was_read) {
  write_info(0, "Velk", 7, 3600, "room_lobby");
  // Fills the info flags from slot 0 first; without this, leftovers could not show up in slot 4.
  ASSERT_EQ(summary_of(0).time, "60:00");
  const hw::SaveSummary s = summary_of(4);
  EXPECT_EQ(s.name, std::nullopt) << "nothing of slot 0 is left over";
  EXPECT_EQ(s.level, "LV 0");
  EXPECT_EQ(s.time, "0:00");
  EXPECT_EQ(s.room, "{room_name_missing}") << "the title menu's empty room line";
  // Nothing is loaded in between: the second argument alone picks the text for a missing room.
  EXPECT_EQ(hw::Save_GetSummary(*game, -1.0).room, "--") << "another screen's default";
}

TEST_F(SaveSummary, a_name_holding_markup_types_literally_on_the_menu) {
  save_slot(*game, 0, "{script x}", 3, 10, "room_lobby");
  reenter_menu();
  // The braces are escaped, so the typer shows them instead of running a command. The backslashes
  // make no glyphs and neither does the space, which leaves 9.
  EXPECT_EQ(text_of(menu()._inst_name), "\\{script x\\}");
  EXPECT_EQ(glyph_colours(menu()._inst_name).size(), std::string("{scriptx}").size())
      << "every sign but the space is a glyph";
}

}  // namespace
}  // namespace test
