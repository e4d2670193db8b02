// The encounter table: the game's encounters in both languages, the writer's defaults, the
// getters' defaults for an absent id, and the table's end.
#include "battle/encounter/encounter_table.h"
#include "core/util/language.h"
#include "encounter_rig.h"

namespace test {
namespace {

using EncounterTable = EncounterGame;

TEST_F(EncounterTable, the_game_encounters_stand_in_slot_1_with_their_music_flags_and_soul_points) {
  const hw::Game& g = *game;
  // Ids 0 to 6 share their settings except 2, which has no flee option, leaves the room's music on
  // and puts the soul at (320, 320). Enemy slots 0 and 2 are empty in all of them.
  for (double id = 0; id <= 6; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(hw::Encounter_IsExists(g, id));
    EXPECT_EQ(hw::Encounter_GetEnemy(g, id, 0), -1);
    EXPECT_EQ(hw::Encounter_GetEnemy(g, id, 2), -1);
    EXPECT_FALSE(hw::Encounter_IsQuick(g, id));
    EXPECT_EQ(hw::Encounter_IsMenuMercyFleeEnabled(g, id), id != 2);
    EXPECT_EQ(hw::Encounter_IsPauseBGM(g, id), id != 2);
    EXPECT_EQ(hw::Encounter_GetSoulX(g, id), id == 2 ? 320 : 48);
    EXPECT_EQ(hw::Encounter_GetSoulY(g, id), id == 2 ? 320 : 454);
  }
  EXPECT_FALSE(hw::Encounter_IsExists(g, 7));
  EXPECT_EQ(hw::Encounter_GetEnemy(g, 1, 1), g.classes().find("battle_enemy_tollan"));
  EXPECT_EQ(hw::Encounter_GetEnemy(g, 3, 1), g.classes().find("battle_enemy_nimbra"));
  EXPECT_EQ(hw::Encounter_GetBGM(g, 1), game->global.get_number("_bgm_tollan"));
  // The line above could also hold for two equal invalid ids; this shows that the music really
  // exists.
  EXPECT_GE(hw::Encounter_GetBGM(g, 1), 0);
  EXPECT_EQ(hw::Encounter_GetBGM(g, 3), game->global.get_number("_bgm_nimbra"));
  EXPECT_EQ(hw::Encounter_GetBGM(g, 6), game->global.get_number("_bgm_draxel"));
  // -1 stands for no music of its own.
  for (double id : {0, 2, 4, 5}) EXPECT_EQ(hw::Encounter_GetBGM(g, id), -1) << id;
  EXPECT_EQ(hw::Encounter_GetMenuDialog(g, 3), "* A familiar figure stands in&  front of you.");
  EXPECT_EQ(hw::Encounter_GetMenuDialog(g, 2), "");
}

TEST_F(EncounterTable, a_language_switch_rebuilds_the_texts_in_place_and_keeps_other_ids) {
  // Id 9 is outside the game's own range and must survive the rebuild with its text.
  ASSERT_TRUE(hw::Encounter_Set(*game, 9, -1, -1, -1, "* own"));
  // The entry's address is kept to show later that the switch rewrites the entry where it stands;
  // a replaced entry would leave pointers like this one dangling.
  const hw::EncounterEntry* tollan = &game->state<hw::EncounterTable>().entries.at(1);
  const std::string draxel = hw::Encounter_GetMenuDialog(*game, 6);
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 0), "* test battle");
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 1), "* Now you have no way out.");

  ASSERT_TRUE(hw::Language_Set(*game, 1));
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 0), "* 测试战斗");
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 1), "* 现在你已无路可逃。");
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 3), "* 一个熟悉的身影站在你面前。");
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 6), draxel) << "one line in both languages";
  EXPECT_EQ(&game->state<hw::EncounterTable>().entries.at(1), tollan) << "the same entry";
  EXPECT_EQ(hw::Encounter_GetMenuDialog(*game, 9), "* own");
}

TEST_F(EncounterTable, set_replaces_all_ten_values_and_unpassed_ones_take_their_defaults) {
  const rt::ClassId cls = game->classes().find("marker");
  // These values differ from the defaults, so anything left over after the shorter call below
  // would show.
  ASSERT_TRUE(hw::Encounter_Set(*game, 8, cls, cls, cls, "* full", 5, false, false, true, 1, 2));
  EXPECT_EQ(hw::Encounter_GetEnemy(*game, 8, 2), cls);
  EXPECT_EQ(hw::Encounter_GetBGM(*game, 8), 5);
  EXPECT_TRUE(hw::Encounter_IsQuick(*game, 8));
  EXPECT_EQ(hw::Encounter_GetSoulY(*game, 8), 2);

  // Slot 1 gets a class while slots 0 and 2 are passed as -1, and everything after the text is
  // left to its default: no music, flee and pause on, soul at (48, 454).
  ASSERT_TRUE(hw::Encounter_Set(*game, 8, -1, cls, -1, "* short"));
  const hw::Game& g = *game;
  EXPECT_EQ(hw::Encounter_GetEnemy(g, 8, 0), -1);
  EXPECT_EQ(hw::Encounter_GetEnemy(g, 8, 1), cls);
  EXPECT_EQ(hw::Encounter_GetEnemy(g, 8, 2), -1);
  EXPECT_EQ(hw::Encounter_GetMenuDialog(g, 8), "* short");
  EXPECT_EQ(hw::Encounter_GetBGM(g, 8), -1);
  EXPECT_TRUE(hw::Encounter_IsMenuMercyFleeEnabled(g, 8));
  EXPECT_TRUE(hw::Encounter_IsPauseBGM(g, 8));
  EXPECT_FALSE(hw::Encounter_IsQuick(g, 8)) << "written without the flag: false";
  EXPECT_EQ(hw::Encounter_GetSoulX(g, 8), 48);
  EXPECT_EQ(hw::Encounter_GetSoulY(g, 8), 454);

  // Ids below 0 are refused, and the refused call leaves no entry behind.
  EXPECT_FALSE(hw::Encounter_Set(*game, -1, -1, -1, -1, "* below 0"));
  EXPECT_FALSE(hw::Encounter_IsExists(g, -1));
}

TEST_F(EncounterTable, an_absent_id_or_slot_reads_the_defaults_and_the_end_empties_the_table) {
  // With the table emptied, id 0, which the game had defined, must read the same as 42, which it
  // never did.
  hw::Encounter_Uninit(*game);
  for (double id : {0.0, 42.0}) {
    SCOPED_TRACE(id);
    const hw::Game& g = *game;
    EXPECT_FALSE(hw::Encounter_IsExists(g, id));
    EXPECT_EQ(hw::Encounter_GetEnemy(g, id, 1), -1);
    EXPECT_EQ(hw::Encounter_GetMenuDialog(g, id), "");
    EXPECT_EQ(hw::Encounter_GetBGM(g, id), -1);
    EXPECT_TRUE(hw::Encounter_IsPauseBGM(g, id));
    EXPECT_TRUE(hw::Encounter_IsMenuMercyFleeEnabled(g, id));
    EXPECT_TRUE(hw::Encounter_IsQuick(g, id)) << "absent: quick, unlike the writer's default";
    EXPECT_EQ(hw::Encounter_GetSoulX(g, id), 48);
    EXPECT_EQ(hw::Encounter_GetSoulY(g, id), 454);
  }
  // A start looks its id up in the table, so it fails once the table is empty.
  EXPECT_FALSE(hw::Encounter_Start(*game, 0));
  hw::Encounter_Init(*game);
  const rt::ClassId cls = game->classes().find("marker");
  // All three enemy slots are filled, so the -1 read from slots 3 and -1 comes from the range
  // check and not from an empty slot.
  hw::Encounter_Set(*game, 0, cls, cls, cls, "");
  EXPECT_EQ(hw::Encounter_GetEnemy(*game, 0, 3), -1);
  EXPECT_EQ(hw::Encounter_GetEnemy(*game, 0, -1), -1);
}

}  // namespace
}  // namespace test
