/*
 * Checks a save slot as the player meets it: saving, loading, checkpoints, medals, and copying,
 * moving or deleting slots. A slot consists of a static and an info file under flag/<slot> and a
 * mirror in ini form, file<slot>.ini. A load takes the static table first and then lays the
 * mirror's usable values over it, so many tests damage or delete one of the two and see what the
 * other supplies. Tests usually change the values in memory between save and load, so that a pass
 * cannot come from values that were simply left there.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "core/player/player_stats.h"
#include "core/save/ini_mirror.h"
#include "core/save/ini_mirror_keys.h"
#include "core/save/player_save.h"
#include "core/save/slot_files.h"
#include "flags/game_fixture.h"
#include "runtime/files/files.h"
#include "runtime/files/ini_file.h"

using namespace hw;
namespace files = rt::files;

// Adds raw access to a slot's mirror, so tests can check its exact text or replace it with text
// the game would not write.
struct SaveSlot : test::GameFixture {
  // A missing mirror reads as an empty string, so comparing with expected text fails plainly
  // instead of reading an empty optional.
  std::string ini_text(int slot) { return files::read_file(ini_GetPath(slot)).value_or(""); }
  void write_ini(int slot, const std::string& text) { ASSERT_TRUE(files::write_file(ini_GetPath(slot), text)); }
  void empty_bag() {
    // The bag has eight places, and -1 marks an empty one.
    for (int i = 0; i < 8; ++i) Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::ITEM + i, -1.0);
  }
};

TEST_F(SaveSlot, LevelAndExpSurviveASaveAndLoad) {
  Player_SetLv(game, 19);
  Player_SetExp(game, 122730);
  ASSERT_TRUE(Player_Save(game, 2));
  // Both values are overwritten so that 19 and 122730 can only come from slot 2.
  Player_SetLv(game, 1);
  Player_SetExp(game, 0);
  ASSERT_TRUE(Player_Load(game, 2));
  EXPECT_EQ(Player_GetLv(game), 19);
  EXPECT_EQ(Player_GetExp(game), 122730);
}

TEST_F(SaveSlot, NewGameRoundTripKeepsInvAndAbsentExpAsZero) {
  ASSERT_TRUE(Player_Save(game, 0));
  // With the static table emptied, everything checked below must have been restored by the load.
  // EXP was absent when saved, so it has to come back as 0.
  Flag_Clear(game, FLAG_TYPE::STATIC);
  ASSERT_TRUE(Player_Load(game, 0));
  EXPECT_EQ(Player_GetInv(game), 0);
  EXPECT_EQ(Player_GetExp(game), 0);
  EXPECT_EQ(Player_GetName(game), "Player");
  EXPECT_EQ(Item_Get(game, 0), rt::Value(cls("item_quen")));
  EXPECT_EQ(Item_GetWeapon(game), rt::Value(cls("item_knife")));
  EXPECT_EQ(Phone_Get(game, 0), rt::Value(-1.0));  // -4 entries come back as -1
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::NAME), rt::Value(std::string("Player")));
}

TEST_F(SaveSlot, FreshMirrorHasItsSectionsAndKeysInOrder) {
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::ROOM, std::string("room_lobby"));
  // A name made of digits must be written in quotes; without them the mirror would hold the number
  // 123.
  Player_SetName(game, "123");
  ASSERT_TRUE(Player_Save(game, 1));
  std::string text = ini_text(1);
  const char* in_order[] = {"[static]",
                            "room=\"room_lobby\"",
                            "name=\"123\"",
                            "exp=0",
                            "lv=1",
                            "hp_max=20",
                            "hp=20",
                            "atk=10",
                            "def=10",
                            "spd=2",
                            "inv=0",
                            "battle_menu_fight_obj=\"battle_menu_fight_knife\"",
                            "gold=0",
                            "shop_host=-4",
                            "[item]",
                            "0=\"item_quen\"",
                            "7=\"item_cake\"",
                            "weapon=\"item_knife\"",
                            "armor=\"item_locket\"",
                            "[phone]",
                            "[box]",
                            "0=\"item_tollan\"",
                            "19=\"\"",
                            "[passed]",
                            "6=0"};
  // Each search starts where the previous piece was found, so a key written too early is missed
  // and fails the test. Sections matter here because short keys such as 0 occur in more than one
  // of them.
  std::size_t at = 0;
  for (const char* piece : in_order) {
    std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << " after " << at << " in\n" << text;
    at = found;
  }
  Player_SetName(game, "x");
  ASSERT_TRUE(Player_Load(game, 1));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME), rt::Value(std::string("123")));
}

TEST_F(SaveSlot, SavingKeepsKeysTheGameDoesNotWrite) {
  // The file has a section the game does not know, an unknown key inside a section it does know,
  // and a stale hp. Saving must merge into it: the first two survive and hp goes from 3 to 20.
  write_ini(4, "[mods]\nsecret=\"42\"\n[static]\nnote=7\nhp=3\n");
  Flag_SetSaveSlot(game, 4);
  ASSERT_TRUE(ini_Save(game));
  rt::IniFile ini;
  ASSERT_TRUE(ini.load(ini_GetPath(4)));
  EXPECT_EQ(ini.get("mods", "secret"), rt::Value(std::string("42")));
  EXPECT_EQ(ini.get("static", "note"), rt::Value(7.0));
  EXPECT_EQ(ini.get("static", "hp"), rt::Value(20.0));
}

TEST_F(SaveSlot, BagOfThreeComesBackPacked) {
  empty_bag();
  Item_Add(game, cls("item_apple"));
  Item_Add(game, cls("item_cake"));
  Item_Add(game, cls("item_vuz"));
  ASSERT_TRUE(Player_Save(game, 5));
  Flag_Custom(game);
  ASSERT_TRUE(Player_Load(game, 5));
  EXPECT_EQ(Item_Get(game, 2), rt::Value(cls("item_vuz")));
  // Places 3 to 7 stay empty after the load, so the three items sit at 0 to 2 with no gaps and
  // nothing left over from another bag.
  for (int i = 3; i < 8; ++i) EXPECT_EQ(Item_Get(game, i), rt::Value(-1.0));
}

TEST_F(SaveSlot, CheckpointLeavesTheCurrentSlot) {
  Flag_SetSaveSlot(game, 3);
  Player_SetHp(game, 7);
  game.global.passed[2] = true;
  // The checkpoint is kept as slot 10, but writing it must neither switch the current slot from 3
  // nor touch that slot's files.
  ASSERT_TRUE(Save_WriteCheckpoint(game));
  EXPECT_EQ(Flag_GetSaveSlot(game), 3);
  EXPECT_TRUE(files::file_exists("file10.ini"));
  EXPECT_TRUE(files::file_exists("flag/10/static"));
  EXPECT_TRUE(files::file_exists("flag/10/info"));
  EXPECT_FALSE(files::file_exists("file3.ini"));

  // Health and the medal are both undone in memory, so the load has to bring back flags and medals
  // alike.
  Player_SetHp(game, 1);
  game.global.passed[2] = false;
  ASSERT_TRUE(Save_LoadCheckpoint(game));
  EXPECT_EQ(Flag_GetSaveSlot(game), 3);
  EXPECT_EQ(Player_GetHp(game), 7);
  EXPECT_TRUE(game.global.passed[2]);

  // An ordinary save to slot 10 does make it current, which is the difference from
  // Save_WriteCheckpoint.
  ASSERT_TRUE(Player_Save(game, 10));
  EXPECT_EQ(Flag_GetSaveSlot(game), 10);
  Save_DeleteCheckpoint(game);
  EXPECT_FALSE(files::file_exists("file10.ini"));
  EXPECT_FALSE(files::directory_exists("flag/10"));
}

TEST_F(SaveSlot, MedalInANeverSavedSlotWipesNothing) {
  Flag_SetSaveSlot(game, 6);
  ASSERT_TRUE(ini_RecordMedal(game, 4));
  EXPECT_TRUE(game.global.passed[4]);
  // Recording a medal writes that one key and no others. Had it written the whole mirror, a slot
  // that was never saved would now look like a real save.
  EXPECT_EQ(ini_text(6), "[passed]\n4=1\n");
  // A slot with only a medal is in between: it does not count as a save, but it is not free
  // either, since it has a file.
  EXPECT_FALSE(Save_SlotExists(game, 6));
  EXPECT_FALSE(Save_SlotIsFree(game, 6));
  // Index 7 is out of range; 6 is still a valid medal, as the [passed] section of a fresh mirror
  // shows.
  EXPECT_FALSE(ini_RecordMedal(game, 7));

  ASSERT_TRUE(Player_Load(game, 6));  // the fights that end in credits reload the slot
  // There is no static file and the mirror has no item keys, so the load leaves the bag, armor and
  // box in memory as they were.
  EXPECT_EQ(Item_Get(game, 0), rt::Value(cls("item_quen")));
  EXPECT_EQ(Item_GetArmor(game), rt::Value(cls("item_locket")));
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::STATIC, FLAG_STATIC::BOX), rt::Value(cls("item_tollan")));
  EXPECT_TRUE(game.global.passed[4]);
  EXPECT_FALSE(game.global.passed[0]);
}

TEST_F(SaveSlot, LostMirrorKeepsWhatTheStaticFileHolds) {
  ASSERT_TRUE(Player_Save(game, 7));
  ASSERT_TRUE(files::file_delete(ini_GetPath(7)));
  // Bag and name are changed first, so the cake and "Player" must come from the static file alone.
  empty_bag();
  Player_SetName(game, "other");
  ASSERT_TRUE(Player_Load(game, 7));
  EXPECT_EQ(Item_Get(game, 7), rt::Value(cls("item_cake")));
  EXPECT_EQ(Player_GetName(game), "Player");
}

TEST_F(SaveSlot, SlotWithoutFilesIsReportedAndHasNoMedals) {
  Player_SetHp(game, 3);
  game.global.passed[2] = true;  // another slot's medal must not follow into this one
  // A failed load still makes slot 8 current and clears the medals, but it leaves the other flags
  // as they were, here health at 3.
  EXPECT_FALSE(Player_Load(game, 8));
  EXPECT_EQ(Flag_GetSaveSlot(game), 8);
  EXPECT_EQ(Player_GetHp(game), 3);
  EXPECT_EQ(Item_Get(game, 0), rt::Value(cls("item_quen")));
  EXPECT_FALSE(game.global.passed[2]);
  EXPECT_EQ(static_flag(FLAG_STATIC::ROOM), rt::Value(game.room_name(0)));  // absent, so the read default
}

TEST_F(SaveSlot, DamagedMirrorIsReadDefensively) {
  ASSERT_TRUE(Player_Save(game, 1));
  // The text mixes broken lines and stray bytes with good keys. A bad line must not stop the
  // reading, since hp=12 and the medal further down are still expected to arrive.
  write_ini(1,
            "garbage line without equals\n\x01\xff\xfe[static\n[static]\nlv=\"high\"\nhp=12\nname=77\n"
            "battle_menu_fight_obj=\"item_apple\"\nshop_host=123456\n[item]\n0=\"no_such_class\"\n1=\"phone\"\n"
            "2=\"item_cake\"\nweapon=5\n[passed]\n1=1\n3=\"yes\"\n");
  // Level 4 exists only in memory, so reading 1 afterwards shows that the fallback is the static
  // file and not the value from before the load.
  Player_SetLv(game, 4);
  int logged = files::logged_problem_count();
  ASSERT_TRUE(Player_Load(game, 1));
  EXPECT_GT(files::logged_problem_count(), logged);
  EXPECT_EQ(Player_GetLv(game), 1);  // wrong type: the static file's value stands
  EXPECT_EQ(Player_GetHp(game), 12);
  // An unquoted name is read as a number and turned back into text, so 77 is not refused.
  EXPECT_EQ(Player_GetName(game), "77");
  // The class exists but is no fight menu object, so the key is refused. It becomes -1 rather than
  // keeping the static file's value as lv does.
  EXPECT_EQ(static_flag(FLAG_STATIC::BATTLE_MENU_FIGHT_OBJ), rt::Value(-1.0));
  EXPECT_EQ(static_flag(FLAG_STATIC::SHOP_HOST), rt::Value(-4.0));  // never a stale handle
  EXPECT_EQ(Item_Get(game, 0), rt::Value(cls("item_cake")));  // the refused entries packed away
  // The damaged [item] section does not name an apple; it comes from the static file's bag and
  // moves up once the refused entries are gone.
  EXPECT_EQ(Item_Get(game, 1), rt::Value(cls("item_apple")));
  EXPECT_EQ(Item_GetWeapon(game), rt::Value(-1.0));
  EXPECT_TRUE(game.global.passed[1]);
  // Only a number counts as a medal, so the text "yes" reads as not cleared.
  EXPECT_FALSE(game.global.passed[3]);
}

TEST_F(SaveSlot, DamagedStaticFileFallsBackToTheMirror) {
  ASSERT_TRUE(Player_Save(game, 2));
  ASSERT_TRUE(files::write_line("flag/2/static", R"({"0":"Play)"));
  // Health 9 is in memory only, so 20 must come from the mirror now that the static file is cut
  // short.
  Player_SetHp(game, 9);
  ASSERT_TRUE(Player_Load(game, 2));
  EXPECT_EQ(Player_GetHp(game), 20);
  EXPECT_EQ(Player_GetName(game), "Player");
}

// Every file and folder under the working directory, with the files' contents.
std::map<std::string, std::string> working_tree() {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    // Folders get a marker and unreadable files a question mark, so a file turned into a folder,
    // or the reverse, also shows up as a difference.
    tree[entry.path().string()] = entry.is_directory() ? "<folder>" : files::read_file(entry.path().string()).value_or("?");
  }
  return tree;
}

TEST_F(SaveSlot, AFailedSaveLeavesEveryFileOfTheSlotAsItWas) {
  // Pairs a label for failure messages with an action that makes one of the slot's files
  // impossible to write.
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const auto block = [](const std::string& path) {
    // The existing file has to go first, because a folder cannot be created at a path that a file
    // occupies.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/x");  // a folder, not empty, where a file belongs
  };
  const Case cases[] = {
      {"a file in place of the flag folder", [] { std::filesystem::remove_all("flag"); files::write_line("flag", "x"); }},
      {"a folder in place of the mirror", [&] { block(ini_GetPath(1)); }},
      {"a folder in place of the static file", [&] { block("flag/1/static"); }},
      {"a folder in place of the info file", [&] { block("flag/1/info"); }},
  };
  for (const Case& c : cases) {
    // Each case starts without the slot's files; remove_all is needed because the case before may
    // have left a folder, or a plain file, in their place.
    std::filesystem::remove_all("flag");
    std::filesystem::remove_all(ini_GetPath(1));
    Player_SetGold(game, 5);
    ASSERT_TRUE(Player_Save(game, 1)) << c.what;
    c.damage();
    // The picture is taken after the damage and before the failing save, so it includes the
    // obstacle itself.
    const auto before = working_tree();
    // Gold 9 differs from the saved 5, so any file the failed save managed to replace would differ
    // from the picture. A temporary left behind would show as an extra entry.
    Player_SetGold(game, 9);
    int logged = files::logged_problem_count();
    EXPECT_FALSE(Player_Save(game, 1)) << c.what;
    EXPECT_GT(files::logged_problem_count(), logged) << c.what;
    EXPECT_EQ(working_tree(), before) << c.what;
  }
}

TEST_F(SaveSlot, EveryFailedWriteIsReported) {
  // A folder at the mirror's path makes the write fail, and both functions that write the mirror
  // must return false.
  ASSERT_TRUE(files::directory_create(ini_GetPath(1)));
  Flag_SetSaveSlot(game, 1);
  EXPECT_FALSE(ini_Save(game));
  EXPECT_FALSE(ini_RecordMedal(game, 0));
}

TEST_F(SaveSlot, CopyMoveAndDeleteFollowTheSlotRules) {
  Flag_Set(game, FLAG_TYPE::DYNAMIC, 1, 1.0);
  ASSERT_TRUE(Player_Save(game, 0));
  // Player_Save does not write the dynamic table, so it is saved separately, into slot 0, which
  // the save before has made current.
  ASSERT_TRUE(Flag_Save(game, FLAG_TYPE::DYNAMIC));
  EXPECT_TRUE(Save_SlotExists(game, 0));
  EXPECT_TRUE(Save_SlotIsFree(game, 1));
  ASSERT_TRUE(Save_CopySlot(game, 0, 1));
  EXPECT_TRUE(files::file_exists("file1.ini"));
  EXPECT_TRUE(files::file_exists("flag/1/static"));
  EXPECT_TRUE(files::file_exists("flag/1/info"));
  // A copy takes the mirror, the static and the info file, but not the dynamic one.
  EXPECT_FALSE(files::file_exists("flag/1/dynamic"));
  ASSERT_TRUE(Save_MoveSlot(game, 1, 2));
  EXPECT_TRUE(Save_SlotIsFree(game, 1));
  EXPECT_TRUE(Save_SlotExists(game, 2));
  // Moving also makes the destination the current slot.
  EXPECT_EQ(Flag_GetSaveSlot(game), 2);
  // Slot 1 was emptied by the move, so there is nothing to copy and the call is refused.
  EXPECT_FALSE(Save_CopySlot(game, 1, 3));
  Save_DeleteSlot(game, 2);
  EXPECT_TRUE(Save_SlotIsFree(game, 2));

  // Only both files missing refuse: a slot holding only a medal copies what it has, and the
  // target keeps nothing of its own old files.
  Flag_SetSaveSlot(game, 4);
  ASSERT_TRUE(ini_RecordMedal(game, 1));
  // Slot 5 gets a full save first, so the move has old files to replace.
  ASSERT_TRUE(Player_Save(game, 5));
  ASSERT_TRUE(Save_MoveSlot(game, 4, 5));
  // The target's mirror is replaced and not merged, otherwise the full save's sections would still
  // be there. Its old static file must go too, or a load would mix two slots.
  EXPECT_EQ(ini_text(5), "[passed]\n1=1\n");
  EXPECT_TRUE(files::directory_exists("flag/5"));
  EXPECT_FALSE(files::file_exists("flag/5/static"));
  EXPECT_TRUE(Save_SlotIsFree(game, 4));
}

TEST_F(SaveSlot, ShopTalkStateTravelsWithTheSlotAndHandlesDoNot) {
  // Text in this flag is talk state and is saved; a number is a handle that means nothing in a
  // later run. The same flag is therefore tested with both kinds.
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, std::string(R"({"shop_host_test":2})"));
  ASSERT_TRUE(Player_Save(game, 3));
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, 17.0);  // a handle of this run
  ASSERT_TRUE(Player_Load(game, 3));
  EXPECT_EQ(static_flag(FLAG_STATIC::SHOP_HOST), rt::Value(std::string(R"({"shop_host_test":2})")));

  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::SHOP_HOST, 17.0);
  ASSERT_TRUE(Player_Save(game, 4));
  ASSERT_TRUE(Player_Load(game, 4));
  // The saved 17 comes back as -4, the value a new game has, so no later code can follow an old
  // handle.
  EXPECT_EQ(static_flag(FLAG_STATIC::SHOP_HOST), rt::Value(-4.0));
}

TEST_F(SaveSlot, StaticFileWithWrongTypesKeepsWhatItCanRead) {
  ASSERT_TRUE(Player_Save(game, 5));
  ASSERT_TRUE(files::file_delete(ini_GetPath(5)));
  // The true, the array and the key "oops" are dropped one by one, while the string in slot 4 and
  // the -2 in slot 59 are kept.
  ASSERT_TRUE(files::write_line("flag/5/static", R"({"3":true,"4":"strong","37":[1],"59":-2,"oops":1})"));
  Player_SetHp(game, 11);
  ASSERT_TRUE(Player_Load(game, 5));
  EXPECT_EQ(Player_GetHp(game), 20);                         // dropped from the file, so the mirror's default
  EXPECT_EQ(static_flag(FLAG_STATIC::ATK), rt::Value(std::string("strong")));  // a string stays a string
  // The accessor needs a number, so it gives 0 for the text "strong" that the flag still holds.
  EXPECT_EQ(Player_GetAtk(game), 0);
  EXPECT_EQ(Player_GetKR(game), -2);
  // The static file was readable and replaced the whole table, so its missing item slots are
  // empty. A slot without a static file would have kept the bag in memory.
  EXPECT_EQ(Item_Get(game, 0), rt::Value(-1.0));
}

// Every numeric key of the mirror: a value no finite double holds is damage, and the static
// file's value stands (a medal reads as not cleared).
TEST_F(SaveSlot, MirrorNumbersThatAreNotFiniteKeepTheStaticValue) {
  // With all medals set beforehand, a false after the load must come from the bad mirror value.
  for (int i = 0; i < kFightCount; ++i) game.global.passed[i] = true;
  for (const MirrorKey& k : kMirrorKeys) {
    // Every numeric key gets 7 in the static file, so one expected value serves them all when the
    // mirror's number is refused.
    if (k.kind == MirrorKind::Number) Flag_Set(game, FLAG_TYPE::STATIC, k.slot, 7.0);
  }
  ASSERT_TRUE(Player_Save(game, 1));
  for (const MirrorKey& k : kMirrorKeys) {
    if (k.kind != MirrorKind::Number && k.kind != MirrorKind::Medal) continue;
    // The last spelling is an ordinary number that overflows a double; the others name a value
    // that is not finite.
    for (const char* bad : {"nan", "inf", "-inf", "+infinity", "1e999"}) {
      const std::string where = std::string(k.section) + "." + std::string(k.key) + "=" + bad;
      // The mirror is replaced by this one key, so the problem logged comes from it and no earlier
      // bad value lingers.
      write_ini(1, "[" + std::string(k.section) + "]\n" + std::string(k.key) + "=" + bad + "\n");
      int logged = files::logged_problem_count();
      ASSERT_TRUE(Player_Load(game, 1)) << where;
      EXPECT_GT(files::logged_problem_count(), logged) << where;
      if (k.kind == MirrorKind::Medal) {
        // For a medal key the slot field is an index into the passed array, not a flag slot.
        EXPECT_FALSE(game.global.passed[k.slot]) << where;
      } else {
        EXPECT_EQ(static_flag(k.slot), rt::Value(7.0)) << where;
      }
    }
  }
}
