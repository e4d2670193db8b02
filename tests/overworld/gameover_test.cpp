// The game-over screen headless: its timeline, then Retry and Give Up as the question's closing
// command starts them.
#include <string>

#include "core/flags/flag_store.h"
#include "core/lists/item_list.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/view/fader.h"
#include "overworld/gameover/gameover.h"
#include "overworld/gameover/gameover_shard.h"
#include "overworld/overworld_rig.h"
#include "text/text_typer.h"

namespace {

using hw::FLAG_TEMP::GAMEOVER_X;
using hw::FLAG_TEMP::GAMEOVER_Y;
// Frames from the end of `die()` until the question's typer exists. `answer()` relies on it, so a
// change to the screen's timeline has to be matched here.
constexpr int kQuestionFrame = 260;

// Each test starts in a test room that holds one probe. The probe's id later tells a room that was
// kept from one that was built again.
struct GameOver : test::OverworldGame {
  GameOver() { enter({{.class_name = "test_talk_probe"}}); }

  void set_temp(int slot, const rt::Value& v) { hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, slot, v); }
  // Leaves the room for the screen; its controller is made at the end of that frame, frame 0.
  void die() {
    // The switch happens during the next frame, hence the single step before the check. A failed
    // assertion returns from this helper only, and the calling test goes on.
    game->room_goto(game->room_find("room_gameover"));
    frames(1);
    ASSERT_EQ(room(), "room_gameover");
  }
  hw::gameover& screen() { return *game->first<hw::gameover>(); }
  rt::SoundId music() { return hw::gameover_music(*game); }
  // Runs to the question and answers it.
  void answer(int choice) {
    // Has to follow `die()` directly, because the wait is counted from frame 0 of the screen.
    // Choice 0 is Retry and 1 is Give Up.
    frames(kQuestionFrame);
    hw::Gameover_Choose(*game, choice);
  }
  // A battle that starts from the test room keeps it alive and returns to it.
  void battle_from_test_room() {
    set_temp(hw::FLAG_TEMP::BATTLE_ROOM, std::string(test::kTestRoom));
    game->set_room_persistent(game->room(), true);
  }
  // The break sounds played since `from` sounds had been played.
  std::vector<std::string> breaks_since(std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < sounds().size(); ++i)
      if (sounds()[i].starts_with("snd_break")) out.push_back(sounds()[i]);
    return out;
  }
  // Gives -1 when the current room holds no probe.
  rt::InstanceId probe() { return game->first<test::TalkProbe>() ? game->first<test::TalkProbe>()->id() : -1; }
};

TEST_F(GameOver, the_timeline_breaks_the_soul_moves_it_fades_in_and_asks) {
  set_temp(GAMEOVER_X, 100.0);
  set_temp(GAMEOVER_Y, 60.0);
  die();
  // What must hold at the end of one frame. `sound` names the break sound played in exactly that
  // frame, null for none.
  struct Row {
    int frame;
    int soul;
    double x, y;  // -1: anywhere on the way
    const char* sound;
    bool music, question;
  };
  // Rows stand on both sides of a change: 39 and 40 for the break, 159 and 160 for the arrival and
  // the music, 259 and 260 for the question. Row 99 pins the broken soul to its starting place,
  // and row 159 leaves the position open because the soul is moving.
  const Row rows[] = {
      {39, hw::GAMEOVER_SOUL::WHOLE, 100, 60, nullptr, false, false},
      {40, hw::GAMEOVER_SOUL::BROKEN, 100, 60, "snd_break_0", false, false},
      {99, hw::GAMEOVER_SOUL::BROKEN, 100, 60, nullptr, false, false},
      {159, hw::GAMEOVER_SOUL::BROKEN, -1, -1, nullptr, false, false},
      {160, hw::GAMEOVER_SOUL::BROKEN, 320, 300, nullptr, true, false},
      {259, hw::GAMEOVER_SOUL::BROKEN, 320, 300, nullptr, true, false},
      {kQuestionFrame, hw::GAMEOVER_SOUL::BROKEN, 320, 300, nullptr, true, true},
  };
  int frame = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    // Stops one frame short, so that only the sounds of the row's own frame are compared. For the
    // first row this runs 38 frames and then 1; from 39 to 40 it runs 0 and then 1.
    frames(r.frame - 1 - frame);
    const std::size_t before = sounds().size();
    frames(1);
    frame = r.frame;
    EXPECT_EQ(screen().temp, r.soul);
    if (r.x >= 0) {
      EXPECT_DOUBLE_EQ(screen().soulx, r.x);
      EXPECT_DOUBLE_EQ(screen().souly, r.y);
    }
    EXPECT_EQ(breaks_since(before), r.sound ? std::vector<std::string>{r.sound} : std::vector<std::string>{});
    EXPECT_EQ(game->audio().is_sound_playing(music()), r.music);
    EXPECT_EQ(count("text_typer"), r.question ? 1 : 0);
  }
  EXPECT_DOUBLE_EQ(screen().image_alpha, 1);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Don't give up...");
  auto* typer = game->first<hw::text_typer>();
  EXPECT_EQ(typer->x, 200);
  EXPECT_EQ(typer->y, 320);
  EXPECT_EQ(typer->depth, screen().depth - 1);
  EXPECT_EQ(typer->text(),
            "{color `white`}{speed 5}{font 1}{scale 2}{voice 1}Don't give up...&&  {choice 0} Retry          "
            "{choice 1} Give Up{instant false}{choice `CHOICE`}{pause}{choice_retry}{end}");
}

TEST_F(GameOver, in_chinese_the_question_and_the_caption_are_chinese) {
  game->global.language = 1;
  die();
  frames(kQuestionFrame);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - 不要放弃希望...");
  auto* typer = game->first<hw::text_typer>();
  ASSERT_NE(typer, nullptr);
  EXPECT_EQ(typer->x, 220);
  EXPECT_EQ(typer->text(),
            "{color `white`}{speed 5}{font 0}{scale 2}{speed 8}{voice 1}不要放弃希望...&& {choice 0}重试     "
            "{choice 1}放弃{instant false}{choice `CHOICE`}{pause}{choice_retry}{end}");
}

TEST_F(GameOver, retry_from_slot_3_mends_the_soul_and_restarts_the_battle_from_its_checkpoint) {
  hw::Flag_SetSaveSlot(*game, 3);
  // The checkpoint holds 15 HP and the live value then drops to 0, so the 15 read at the end can
  // only come from the checkpoint.
  hw::Player_SetHp(*game, 15);
  ASSERT_TRUE(hw::Save_WriteCheckpoint(*game));
  hw::Player_SetHp(*game, 0);
  set_temp(hw::FLAG_TEMP::ENCOUNTER, 0.0);
  battle_from_test_room();
  die();
  EXPECT_EQ(screen().soulx, 320) << "without the position flags";
  EXPECT_EQ(screen().souly, 240);
  answer(0);
  EXPECT_EQ(game->first<hw::fader>()->color, 0);
  // The answer's own timeline starts here: the soul mends on frame 30 and the battle room opens on
  // frame 140 (29 + 1 + 109 + 1).
  frames(29);
  EXPECT_EQ(screen().temp, hw::GAMEOVER_SOUL::BROKEN);
  const std::size_t before = sounds().size();
  frames(1);
  EXPECT_EQ(screen().temp, hw::GAMEOVER_SOUL::WHOLE);
  EXPECT_EQ(breaks_since(before), std::vector<std::string>{"snd_break_0"});
  frames(109);
  EXPECT_DOUBLE_EQ(game->first<hw::fader>()->alpha, 1) << "black from frame 100 of the answer";
  EXPECT_EQ(game->audio().sound_gain(music()), 0) << "the music faded out";
  frames(1);
  EXPECT_EQ(room(), "room_battle");
  EXPECT_EQ(hw::Flag_GetSaveSlot(*game), 3);
  EXPECT_EQ(hw::Player_GetHp(*game), 15);
  EXPECT_TRUE(game->room_persistent(game->room_find(test::kTestRoom))) << "the battle still returns there";
}

TEST_F(GameOver, give_up_without_a_save_shatters_the_soul_and_sends_the_player_to_the_menu) {
  hw::Flag_SetSaveSlot(*game, 5);
  die();
  answer(1);
  // Counted from the answer, the soul shatters on frame 40 and the menu opens on frame 140 (39 + 1
  // + 99 + 1).
  frames(39);
  EXPECT_EQ(count("gameover_shard"), 0);
  frames(1);
  EXPECT_EQ(screen().temp, hw::GAMEOVER_SOUL::NONE);
  // The list from 0 also holds the first break of the opening timeline, so only the last entry
  // belongs to the shattering.
  EXPECT_EQ(breaks_since(0).back(), "snd_break_1");
  ASSERT_EQ(count("gameover_shard"), 6);
  game->each<hw::gameover_shard>([&](hw::gameover_shard& shard) {
    // One step of 0.01 gravity changes the length of a speed of 6 by at most 0.01, whatever the
    // angle. The tolerance is just above that.
    EXPECT_NEAR(shard.speed(), 6, 0.011);
    EXPECT_EQ(shard.gravity, 0.01);
    EXPECT_EQ(static_cast<int>(shard.gravity_direction) % 90, 0);
    EXPECT_EQ(shard.depth, screen().depth - 1);
  });
  frames(99);
  EXPECT_EQ(count("gameover_shard"), 0) << "each has left the room";
  frames(1);
  EXPECT_EQ(room(), "room_menu");
  const std::vector<std::string> shown = captions();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "You have no save file,\nnow you have been sent back to menu.");
}

TEST_F(GameOver, give_up_reloads_the_saved_slot_in_a_room_built_anew_or_the_lobby_for_an_unknown_room) {
  const double cake = game->classes().find("item_cake");
  for (const char* stored : {test::kTestRoom, "room_nowhere"}) {
    SCOPED_TRACE(stored);
    // The second pass begins in the room where the first one ended, so both passes go back to the
    // test room first.
    game->room_goto(game->room_find(test::kTestRoom));
    frames(1);
    hw::Player_SetHp(*game, 17);
    hw::Item_Set(*game, 0, cake);
    // The room flag is set before saving so that the slot stores it. The second name matches no
    // room, which leads to the lobby.
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ROOM, std::string(stored));
    ASSERT_TRUE(hw::Player_Save(*game, 2));
    // The live HP and bag are spoiled after the save, so 17 HP and the cake can only come back
    // from the slot.
    hw::Player_SetHp(*game, 0);
    hw::Item_Set(*game, 0, -1.0);
    // Taken before the room is left. The room is marked persistent next, so returning to it
    // without clearing that mark would bring back this same id.
    const rt::InstanceId kept_probe = probe();
    battle_from_test_room();
    die();
    answer(1);
    frames(140);
    EXPECT_EQ(room(), std::string(stored) == test::kTestRoom ? test::kTestRoom : "room_lobby");
    EXPECT_EQ(hw::Player_GetHp(*game), 17);
    EXPECT_EQ(rt::as_number(hw::Item_Get(*game, 0)), cake);
    EXPECT_FALSE(game->room_persistent(game->room_find(test::kTestRoom)));
    if (room() == test::kTestRoom) {
      EXPECT_NE(probe(), -1);
      EXPECT_NE(probe(), kept_probe) << "the room left for the battle is built anew";
    }
  }
}

TEST_F(GameOver, every_visit_sets_the_music_back_to_full_gain) {
  die();
  answer(1);
  // The fade has ended by frame 70, while the room change comes only on frame 140. The second
  // `die()` therefore enters the screen from itself with the gain at 0.
  frames(70);
  ASSERT_EQ(game->audio().sound_gain(music()), 0);
  die();
  EXPECT_EQ(game->audio().sound_gain(music()), 1);
}

}  // namespace
