// The whole chain around the fight, headless by script: the lead-in scene in room_core_brom, the
// battle, the room found again as it was left, the exit through the credits to the lobby; and a
// death given up, after which a new visit starts the fight again.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/battle.h"
#include "battle/encounter/encounter_anim.h"
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "overworld/brom_core/lead_in.h"
#include "overworld/characters/char_player.h"
#include "overworld/gameover/gameover.h"
#include "runtime/backend/headless_audio.h"
#include "tests/fight_brom/brom_rig.h"
#include "text/dialog_queue.h"

namespace test {

namespace {
// Plays the story around the fight by script, holding or pressing keys and waiting on what the
// game shows. BromScene boots the game and enters the room, and its helpers chain up: walk into
// the trigger, confirm the pages, wait for the battle's turn. The tests then follow the three ways
// on: the scene's own timing, a won fight through the credits to the lobby, and a death followed
// by a new visit.
constexpr int kUp = rt::key::Up;
}  // namespace

class BromScene : public BromRig {
 protected:
  void SetUp() override {
    run.boot();
    enter("room_core_brom");
  }
  std::string room() { return game().room_name(game().room()); }
  void enter(const std::string& name) {
    game().room_goto(game().room_find(name));
    run.frames(2);
  }
  hw::char_player* player() { return hw::find_char_player(game()); }
  bool scene() { return game().first<hw::obj_brom_core>() != nullptr; }
  bool dialog_open() { return game().count(game().classes().find("ui_dialog")) > 0 || !hw::Dialog_IsEmpty(game()); }
  hw::trigger_brom_core* lead_in_trigger() { return game().first<hw::trigger_brom_core>(); }
  // Walks up until the scene starts; the frames it took.
  int walk_into_trigger() {
    // The key stays down until the scene's object exists or 400 frames have passed, and is
    // released either way so that no later step walks on. Callers take a result below 400 as
    // success.
    game().input().simulate_press(kUp);
    const int n = run.frames_until([&] { return scene(); }, 400);
    game().input().simulate_release(kUp);
    return n;
  }
  // Confirms the lead-in's pages until the encounter's intro starts; false when it never does.
  bool confirm_until_encounter() {
    // Each round is a press of two frames plus eight more, so the limit is about 600 frames. The
    // encounter is looked for before each press, so no further confirm is sent once its intro has
    // been seen.
    for (int n = 0; n < 60; ++n) {
      if (game().first<hw::encounter_anim>()) return true;
      EXPECT_EQ(hw::battle_of(game()), nullptr);
      run.press(rt::key::Z);
      run.frames(8);
    }
    return game().first<hw::encounter_anim>() != nullptr;
  }
  bool in_battle() { return hw::battle_of(game()) != nullptr; }
  // The whole lead-in, to the battle's turn.
  bool into_the_fight() {
    walk_into_trigger();
    // The first page opens 120 frames after the trigger; 125 leaves a small margin before the
    // confirms begin.
    run.frames(125);
    if (!confirm_until_encounter()) return false;
    run.frames_until([&] { return in_battle() && turn(); }, 600);
    return turn() != nullptr;
  }
};

TEST_F(BromScene, the_room_starts_at_level_13_with_the_player_facing_up) {
  EXPECT_EQ(hw::Player_GetLv(game()), 13);
  EXPECT_EQ(hw::Player_GetHp(game()), hw::Player_GetHpMax(game()));
  EXPECT_EQ(player()->dir, 90);
}

TEST_F(BromScene, the_lead_in_pans_speaks_and_starts_the_encounter_after_the_last_confirm) {
  ASSERT_LT(walk_into_trigger(), 400);
  hw::camera* cam = game().first<hw::camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FALSE(player()->moveable);
  EXPECT_EQ(cam->target, rt::kNoone);
  EXPECT_EQ(game().first<hw::obj_brom_core>()->y, 180);
  // The pan is measured from the camera's height at the trigger: 60 frames of waiting, then 130
  // pixels up in 60 frames. After 90 frames that is 30 / 60 * 130 = 65 pixels, and the tolerance
  // of 2.2 is about one frame's movement, 130 / 60.
  const double y0 = cam->y;
  run.frames(60);
  EXPECT_EQ(cam->y, y0) << "the pan waits 60 frames";
  run.frames(30);
  EXPECT_NEAR(cam->y, y0 - 65, 2.2) << "half way, linearly";
  run.frames(29);
  EXPECT_FALSE(dialog_open()) << "119 frames after the trigger";
  run.frames(1);
  EXPECT_NEAR(cam->y, y0 - 130, 0.01);
  EXPECT_TRUE(dialog_open()) << "the page opens 120 frames after the trigger";
  ASSERT_TRUE(confirm_until_encounter());
  EXPECT_FALSE(game().first<hw::encounter_anim>()->_exclam);
  bool given_back = false;
  // Stops as soon as the scene's object is gone, because the player's flags below must be read
  // while the room still exists; the room check ends the loop if the battle takes over first.
  for (int n = 0; n < 40 && !given_back && room() == "room_core_brom"; ++n) {
    run.frames(1);
    given_back = !scene();
  }
  EXPECT_TRUE(given_back) << "the scene ends 20 frames after the encounter";
  EXPECT_TRUE(player()->moveable);
  EXPECT_TRUE(player()->_moveable_dialog);
}

TEST_F(BromScene, after_the_battle_the_room_is_as_left_and_the_exit_leads_through_the_credits_to_the_lobby) {
  ASSERT_TRUE(into_the_fight());
  to_button_in_box();
  put_soul_on_button();
  run.frames(1);
  run.press(rt::key::Z);
  run.frames_until([&] { return bubbles() > 0; }, 600);
  confirm_bubbles();
  run.frames_until([&] { return room() == "room_core_brom"; }, 1000);
  ASSERT_EQ(room(), "room_core_brom");
  EXPECT_TRUE(lead_in_trigger()->_triggered) << "the kept room keeps its latch";
  EXPECT_EQ(hw::Player_GetLv(game()), 14) << "room start, not the creation code, runs on return";
  EXPECT_FALSE(scene());
  run.frames(30);  // the fader clears again on its own

  auto& played = static_cast<rt::HeadlessAudio&>(game().audio()).played;
  // Emptied so that the cut sound found below belongs to this walk to the exit and not to the
  // fight.
  played.clear();
  game().input().simulate_press(kUp);
  run.frames_until([&] { return !played.empty() && played.back() == "snd_cut"; }, 600);
  game().input().simulate_release(kUp);
  EXPECT_EQ(game().first<hw::fader>()->alpha, 1) << "black at once";
  EXPECT_EQ(run.frames_until([&] { return room() == "room_core_brom_end"; }, 100), 30);

  // The save file is read from disk before any key is pressed in the end room, which shows that
  // entering the room is enough to write the medal.
  const int slot = hw::Flag_GetSaveSlot(game());
  std::ifstream ini("file" + std::to_string(slot) + ".ini");
  std::stringstream text;
  text << ini.rdbuf();
  EXPECT_NE(text.str().find("[passed]"), std::string::npos);
  EXPECT_NE(text.str().find("2="), std::string::npos) << "medal 2 written before any input:\n" << text.str();
  EXPECT_TRUE(game().global.passed[2]);

  run.press(rt::key::Z);  // the confirm's frame and one more
  run.frames(20);
  run.press(rt::key::Z);  // a second confirm changes nothing
  // Of the 70 frames, 23 have already gone: one left over from the first press, 20 of waiting and
  // two for the second press. The remaining 47 would differ if the second confirm restarted the
  // count.
  EXPECT_EQ(run.frames_until([&] { return room() == "room_lobby"; }, 200), 70 - 23) << "70 frames after the confirm";
  EXPECT_TRUE(game().global.passed[2]) << "the reload keeps the medal";
}

TEST_F(BromScene, a_death_given_up_leaves_the_fight_to_start_again_on_the_next_visit) {
  ASSERT_TRUE(into_the_fight());
  hw::Player_SetHp(game(), 0);
  hw::Player_SetKR(game(), 0);
  run.frames_until([&] { return room() == "room_gameover"; }, 60);
  ASSERT_EQ(room(), "room_gameover");
  // The choice is made only once the game over object exists and its `temp1` reads 1; choice 1 is
  // the one that gives up.
  run.frames_until([&] { return game().first<hw::gameover>() && game().first<hw::gameover>()->temp1 == 1; }, 600);
  hw::Gameover_Choose(game(), 1);
  run.frames_until([&] { return room() != "room_gameover"; }, 600);
  enter("room_core_brom");
  // Unlike the return after a won battle, where the latch stays set, this visit must find it
  // clear, or the walk below could not start the scene.
  EXPECT_FALSE(lead_in_trigger()->_triggered) << "the room is made anew";
  EXPECT_LT(walk_into_trigger(), 400);
}

}  // namespace test
