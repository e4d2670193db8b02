// Into a battle: the intro and its timing, the start at once, the room kept alive for the way
// back (or not), the temporary flags, and the intro that finds its encounter or player gone.
#include "battle/battle_ending.h"
#include "core/music/bgm.h"
#include "encounter_rig.h"
#include "text/text_typer.h"

namespace test {
namespace {

using EncounterStart = EncounterGame;

// The player stands at x 100 and the camera at 0, so (100 - 0) * 2 = 200.
constexpr double kSoulStartX = 200;  // (player x - camera x) * 2
// From y 80 with the camera at 0: (80 - 10 + 17 - 0) * 2 = 174.
constexpr double kSoulStartY = 174;  // (player y - 10 + 17 - camera y) * 2

rt::RoomId field(hw::Game& game) { return game.room_find("room_field"); }

TEST_F(EncounterStart, the_intro_blacks_out_flashes_three_times_flies_and_enters_the_battle_in_its_frames) {
  // The last three arguments make encounter 11 a quick one whose soul flies to (600, 20), away
  // from the default point.
  hw::Encounter_Set(*game, 11, -1, -1, -1, "", -1, true, true, true, 600, 20);
  struct Case {
    double id;
    int black_to_battle;
    bool pauses_room_music;
    double soul_x, soul_y;
  };
  // The quick encounter enters the battle 30 frames sooner, 46 instead of 76. Encounter 2 is the
  // one that leaves the room's music playing.
  for (const Case& c : {Case{0, 76, true, 48, 454}, Case{2, 76, false, 320, 320}, Case{11, 46, true, 600, 20}}) {
    SCOPED_TRACE(c.id);
    enter("room_field");
    const rt::InstanceId kept = marker();
    hw::BGM_Play(*game, 0, static_cast<rt::SoundId>(game->global.get_number("_bgm_bird")));
    // Emptied for each case, since the sound counts below are totals and would otherwise include
    // the previous case.
    parts.audio->played.clear();
    // The two flags ask for the intro and for no exclamation mark.
    ASSERT_TRUE(hw::Encounter_Start(*game, c.id, true, false));
    ASSERT_NE(intro(), nullptr);
    EXPECT_EQ(player_lock(), 0) << "the player freezes";
    frames(1);
    EXPECT_FALSE(intro()->_draw_black);
    frames(1);
    EXPECT_TRUE(intro()->_draw_black) << "2 frames after creation without exclamation mark";
    EXPECT_TRUE(intro()->_draw_player);
    EXPECT_EQ(intro()->_draw_soul_x, kSoulStartX);
    EXPECT_EQ(intro()->_draw_soul_y, kSoulStartY);
    EXPECT_EQ(hw::BGM_IsPaused(*game, 0), c.pauses_room_music);

    double last_x = 0, last_y = 0;
    int n = 0;
    // The room is tested first, so n is not raised once the battle is entered and equals the
    // frames run since the black. The limit keeps a stuck intro from looping forever.
    while (room() == "room_field" && n++ < 200) {
      // Read before the frame runs, because the intro is gone after the room change. What remains
      // is the soul's last drawn position, which must be its exact destination.
      if (intro()) last_x = intro()->_draw_soul_x, last_y = intro()->_draw_soul_y;
      frames(1);
    }
    EXPECT_EQ(n, c.black_to_battle);
    EXPECT_EQ(room(), "room_battle");
    EXPECT_EQ(last_x, c.soul_x);
    EXPECT_EQ(last_y, c.soul_y);
    EXPECT_EQ(played("snd_cut"), 3);
    EXPECT_EQ(played("snd_encounter_soul_move"), 1);
    EXPECT_EQ(temp_flag(hw::FLAG_TEMP::ENCOUNTER), rt::Value(c.id));
    EXPECT_EQ(temp_flag(hw::FLAG_TEMP::BATTLE_ROOM), rt::Value(std::string("room_field")));
    EXPECT_TRUE(game->room_persistent(field(*game)));

    ASSERT_TRUE(hw::Battle_End(*game));
    frames(1);
    ASSERT_EQ(room(), "room_field");
    // The marker has the same instance id, so the room was kept and not built again.
    EXPECT_EQ(marker(), kept) << "found as it was left";
    EXPECT_EQ(player_lock(), 1) << "the player moves again";
    // Clearing this matters for the next case too: its enter() relies on the room being built
    // anew.
    EXPECT_FALSE(game->room_persistent(field(*game))) << "kept alive for one visit";
    EXPECT_EQ(count("encounter_anim"), 0);
  }
}

TEST_F(EncounterStart, the_exclamation_mark_shows_over_the_head_for_its_30_to_40_frames_before_the_black) {
  ASSERT_TRUE(hw::Encounter_Start(*game, 0));
  frames(1);
  rt::Instance* mark = game->first(game->classes().find("exclamation"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->x, 100);
  EXPECT_EQ(mark->y, 70) << "at the player's y less the sprite's height";
  // The time varies from run to run, so it is read from the mark and the frames below are counted
  // from it.
  const int time = static_cast<int>(mark->get_number("time"));
  EXPECT_GE(time, 30);
  EXPECT_LE(time, 40);
  EXPECT_EQ(played("snd_exclamation"), 1);
  // One frame has already run, so this makes `time` frames in total. With a time of 30 the black
  // must be absent after frame 30 and present after frame 31.
  frames(time - 1);
  EXPECT_FALSE(intro()->_draw_black);
  frames(1);
  EXPECT_TRUE(intro()->_draw_black);
}

TEST_F(EncounterStart, without_a_player_the_battle_starts_at_once_and_a_second_start_keeps_the_return_room) {
  enter("room_empty");
  const rt::InstanceId kept = marker();
  hw::BGM_Play(*game, 0, static_cast<rt::SoundId>(game->global.get_number("_bgm_bird")));
  // The defaults ask for an intro, but with no player there is none: flags and music are already
  // set when the call returns, and the room changes in the next frame.
  ASSERT_TRUE(hw::Encounter_Start(*game, 0));
  EXPECT_EQ(count("encounter_anim"), 0);
  EXPECT_TRUE(hw::BGM_IsPaused(*game, 0));
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::ENCOUNTER), rt::Value(0.0));
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::BATTLE_ROOM), rt::Value(std::string("room_empty")));
  frames(1);
  ASSERT_EQ(room(), "room_battle");

  // Started from inside the battle room. The encounter flag changes but the return room stays
  // room_empty; otherwise Battle_End would lead back into the battle.
  ASSERT_TRUE(hw::Encounter_Start(*game, 3));
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::ENCOUNTER), rt::Value(3.0));
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::BATTLE_ROOM), rt::Value(std::string("room_empty")));
  EXPECT_FALSE(game->room_persistent(game->room()));
  frames(1);
  ASSERT_TRUE(hw::Battle_End(*game));
  frames(1);
  EXPECT_EQ(room(), "room_empty");
  // The second start did not cost the first room its kept state.
  EXPECT_EQ(marker(), kept);
}

TEST_F(EncounterStart, rooms_entered_anew_are_not_kept_alive_but_still_returned_to) {
  for (const char* name : {"room_games", "room_logo_intro"}) {
    SCOPED_TRACE(name);
    enter(name);
    const rt::InstanceId left = marker();
    ASSERT_TRUE(hw::Encounter_Start(*game, 0));
    EXPECT_FALSE(game->room_persistent(game->room()));
    frames(1);
    ASSERT_EQ(room(), "room_battle");
    EXPECT_EQ(temp_flag(hw::FLAG_TEMP::BATTLE_ROOM), rt::Value(std::string(name)));
    ASSERT_TRUE(hw::Battle_End(*game));
    frames(1);
    EXPECT_EQ(room(), name);
    EXPECT_NE(marker(), left) << "entered anew";
  }
}

TEST_F(EncounterStart, an_unknown_id_is_refused_and_changes_nothing) {
  // The flags are saved first and compared afterwards, so the test does not depend on what they
  // hold at this point.
  const rt::Value encounter = temp_flag(hw::FLAG_TEMP::ENCOUNTER);
  const rt::Value battle_room = temp_flag(hw::FLAG_TEMP::BATTLE_ROOM);
  EXPECT_FALSE(hw::Encounter_Start(*game, 99));
  EXPECT_EQ(count("encounter_anim"), 0);
  EXPECT_EQ(player_lock(), 1);
  frames(2);
  EXPECT_EQ(room(), "room_field");
  EXPECT_FALSE(game->room_persistent(field(*game)));
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::ENCOUNTER), encounter);
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::BATTLE_ROOM), battle_room);
}

TEST_F(EncounterStart, the_intro_ends_without_a_battle_when_its_player_or_encounter_is_gone) {
  for (bool player_gone : {true, false}) {
    SCOPED_TRACE(player_gone);
    enter("room_field");
    ASSERT_TRUE(hw::Encounter_Start(*game, 0, true, false));
    // Two ways to lose what the intro needs: its player is destroyed, or the whole encounter table
    // is emptied.
    if (player_gone) game->destroy(*player());
    else hw::Encounter_Uninit(*game);
    frames(1);
    EXPECT_EQ(count("encounter_anim"), 0);
    // With the player destroyed there is no instance to read the lock from.
    if (!player_gone) {
      EXPECT_EQ(player_lock(), 1) << "the lock is released";
    }
    // A full intro takes 2 + 76 = 78 frames from its creation, so a battle still pending would
    // have started by now.
    frames(80);
    EXPECT_EQ(room(), "room_field");
    EXPECT_FALSE(game->room_persistent(field(*game)));
  }
}

TEST_F(EncounterStart, a_text_starts_an_encounter_without_intro_or_exclamation_unless_it_asks) {
  struct Case {
    const char* markup;
    int intros, marks;
  };
  // The first option must be the word true: 1 does not bring the intro, and without the intro the
  // exclamation option has no effect.
  for (const Case& c : {Case{"{encounter 2}", 0, 0}, Case{"{encounter 2 1 true}", 0, 0},
                        Case{"{encounter 2 true false}", 1, 0}, Case{"{encounter 2 true true}", 1, 1}}) {
    SCOPED_TRACE(c.markup);
    enter("room_field");
    game->create<hw::text_typer>(0, 0)->set_text(c.markup);
    frames(2);  // the intro puts its mark up in its first step
    EXPECT_EQ(count("encounter_anim"), c.intros);
    EXPECT_EQ(count("exclamation"), c.marks);
    if (c.intros == 0) {
      EXPECT_EQ(temp_flag(hw::FLAG_TEMP::ENCOUNTER), rt::Value(2.0)) << "started at once";
    }
    // Lets an intro run to its end, so the next case does not enter the field in the middle of
    // one.
    frames_until_room("room_battle");
  }
}


}  // namespace
}  // namespace test
