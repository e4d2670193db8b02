// The quit dialog: its choices, the sounds it holds, and the fade out of the game.
#include <string>
#include <vector>

#include "core/view/fader.h"
#include "overworld/menus/ui_esc.h"
#include "overworld/menu_rig.h"

namespace {

using namespace test::keys;

// Each test opens the quit dialog over two voices of one sound, one running and one already
// paused, and then drives it by keys or by setting its state. The dialog pauses the running voice,
// locks the player's menu movement, and undoes both when it is closed. Leaving takes two confirms,
// one to ask and one to start the fade, and after that the tests count frames: 30 to black, 30
// more until the game ends or the title menu comes.
struct Quit : test::MenuRig {
  rt::SoundId music = -1;
  rt::VoiceId playing = -1, paused_by_others = -1;

  // The room music playing and another sound paused by someone else, then the dialog opened by Esc.
  hw::ui_esc& open() {
    // A second call in one test keeps the running game and starts two new voices in it.
    if (!game) stand();
    music = game->audio().find_sound("snd_menu_switch");
    playing = game->audio().play(music, rt::kMusicPriority, true);
    paused_by_others = game->audio().play(music, rt::kMusicPriority, true);
    // Must come before Esc, so that the dialog finds this voice paused already and has to tell it
    // from the one it pauses itself.
    game->audio().pause(paused_by_others);
    key(rt::key::Esc);
    hw::ui_esc* dialog = game->first<hw::ui_esc>();
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(game->audio().is_paused(playing));
    EXPECT_FALSE(player->_moveable_menu);
    return *dialog;
  }
  // Needs a living fader, as the result is dereferenced unchecked.
  hw::fader& veil() { return *game->first<hw::fader>(); }
  std::size_t confirms() const { return std::count(sounds().begin(), sounds().end(), "snd_menu_confirm"); }
};

TEST_F(Quit, up_on_return_and_down_on_quit_game_are_silent_and_move_nothing) {
  hw::ui_esc& dialog = open();
  const std::size_t before = sounds().size();
  key(kUp);
  EXPECT_EQ(dialog.choice, hw::ESC_CHOICE::RETURN);
  EXPECT_EQ(sounds().size(), before);
  key(kDown);
  key(kDown);
  // Two steps lead from Return to Quit Game, each with one sound; the third press below is at the
  // end and adds none.
  EXPECT_EQ(sounds().size(), before + 2);
  key(kDown);
  EXPECT_EQ(dialog.choice, hw::ESC_CHOICE::QUIT_GAME);
  EXPECT_EQ(sounds().size(), before + 2);
}

TEST_F(Quit, return_or_cancel_close_it_resuming_only_what_it_paused) {
  for (int closing : {kConfirm, kCancel}) {
    SCOPED_TRACE(closing == kConfirm ? "Return" : "cancel");
    open();
    key(closing);
    EXPECT_EQ(count("ui_esc"), 0);
    EXPECT_FALSE(game->audio().is_paused(playing)) << "the room music plays on";
    EXPECT_TRUE(game->audio().is_paused(paused_by_others)) << "a sound others paused stays paused";
    EXPECT_TRUE(player->_moveable_menu);
  }
}

TEST_F(Quit, cancel_and_confirm_in_one_frame_close_it_once_and_nothing_runs_after) {
  hw::ui_esc& dialog = open();
  const std::size_t before = confirms();
  // Taken now because the dialog is gone after the press, and its fields with it.
  const rt::InstanceId typer = dialog.inst;
  // Both keys go down in the same frame: cancel wins, and the confirm must not act on the dialog
  // it closed.
  press({kCancel, kConfirm});
  EXPECT_EQ(count("ui_esc"), 0);
  EXPECT_EQ(confirms(), before) << "the confirm of a closed dialog plays nothing";
  EXPECT_FALSE(game->exists(typer));
  EXPECT_TRUE(game->audio().is_paused(paused_by_others));
  EXPECT_TRUE(player->_moveable_menu);
}

TEST_F(Quit, quit_game_fades_30_frames_holds_black_30_more_and_ends_the_game) {
  hw::ui_esc& dialog = open();
  key(kDown);
  key(kDown);
  key(kConfirm);
  EXPECT_EQ(dialog.screen, hw::ESC_SCREEN::CONFIRMING) << "one confirm only asks";
  EXPECT_EQ(veil().alpha, 0);
  key(kCancel);
  EXPECT_EQ(dialog.screen, hw::ESC_SCREEN::CHOOSING);
  // Cancel went back one screen but kept the choice, so this confirm asks about Quit Game again.
  key(kConfirm);
  // Held by hand to know exactly which frame starts the fade; the counts below run from there.
  hold(kConfirm);
  frames(1);  // the confirm that starts the fade
  release(kConfirm);
  EXPECT_TRUE(dialog.temp1);
  frames(15);
  EXPECT_NEAR(veil().alpha, 15.0 / 30, 1e-9);
  press({kCancel});  // no effect once fading; two frames
  // 15 frames, 2 for the cancel and 12 here make 29, one short of black.
  frames(12);
  EXPECT_LT(veil().alpha, 1);
  EXPECT_EQ(dialog.screen, hw::ESC_SCREEN::CONFIRMING);
  frames(1);
  EXPECT_EQ(veil().alpha, 1);
  EXPECT_FALSE(dialog.temp);
  // Frame 59 after the start; the next one is the 60th and ends the game.
  frames(29);
  EXPECT_FALSE(game->game_ended()) << "black for 30 frames first";
  frames(1);
  EXPECT_TRUE(game->game_ended());
}

TEST_F(Quit, a_fader_retargeted_meanwhile_does_not_keep_it_from_leaving) {
  hw::ui_esc& dialog = open();
  // Set directly to skip the menu steps, so one confirm starts the fade.
  dialog.choice = hw::ESC_CHOICE::QUIT_GAME;
  dialog.screen = hw::ESC_SCREEN::CONFIRMING;
  hold(kConfirm);
  frames(1);
  release(kConfirm);
  frames(5);
  // Comes in at frame 5 with a value of 0.5; the 25 frames after it reach frame 30, where the veil
  // must be fully black all the same.
  hw::Fader_Fade(*game, -1, 0.5, 5);  // someone else's fade
  frames(25);
  EXPECT_EQ(veil().alpha, 1) << "black at frame 30 whatever the fader was told";
  frames(30);
  EXPECT_TRUE(game->game_ended());
}

TEST_F(Quit, back_to_menu_stops_every_sound_and_goes_to_the_title_menu) {
  hw::ui_esc& dialog = open();
  // One step down from Return is the choice between it and Quit Game.
  key(kDown);
  key(kConfirm);
  key(kConfirm);
  EXPECT_TRUE(dialog.temp1);
  // The same 30 frames of fade and 30 of black as for quitting.
  frames(60);
  EXPECT_EQ(room(), "room_menu");
  EXPECT_FALSE(game->audio().is_playing(playing)) << "the sound it paused is stopped too";
  // The fader has to be clear again, or the title menu would stay hidden behind black.
  EXPECT_EQ(veil().alpha, 0);
  EXPECT_FALSE(game->game_ended());
}

}  // namespace
