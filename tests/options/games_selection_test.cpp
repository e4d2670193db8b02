// The game-selection screen: the entry records, browsing by key, the launch and its timings,
// the pointer and the title card.
#include <gtest/gtest.h>

#include "core/flags/flag_constants.h"
#include "core/flags/flag_store.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/game_selection_pieces.h"
#include "frontend/games/obj_game_selection.h"
#include "options/options_fixture.h"

namespace test {
namespace {

using Sounds = std::vector<std::string>;
// Key code the tests use to start the shown card.
constexpr int kZ = 90;

// Opens the selection screen with room_core_brom added to the game, because entry 1 launches into
// that room. The pointer is parked so that hovering cannot select a card or play a sound during
// the key tests.
struct Games : OptionsGame {
  Games() {
    open("room_games", [](hw::Game& g) { g.add_room({.name = "room_core_brom"}); });
    point(630, 470);  // away from every piece
  }
  void point(double x, double y) {
    platform.queue([x, y](rt::Runtime& r) { r.input().mouse_move(x, y); });
    frames(1);
  }
  hw::obj_game_selection& selection() { return screen<hw::obj_game_selection>(); }
  // Looks the card up anew at each call, since browsing replaces it. The result is used without a
  // check, so a current card must exist.
  hw::obj_game& card() { return static_cast<hw::obj_game&>(*game->find(selection().gameobj)); }
  void chinese(bool on) { game->global.language = on ? 1 : 0; }
  // Down for exactly one frame.
  void tap_key(int code) {
    hold(code);
    frames(1);
    release(code);
  }
  // Moves right only, so an entry at or before the current one causes no move. Entries above 4
  // must not be asked for: Right is refused at 4 and the loop would not end. The 16 frames let the
  // last 15-frame slide finish.
  void browse_to(int entry) {
    while (selection().choice < entry) key(keys::kRight);
    frames(16);
  }
};

// Compares whole title strings, including their font and scale marks. Entries 5 and -2 lie outside
// the list: they get an empty name with the start hint, count as enabled and have no picture.
TEST_F(Games, every_entry_gives_its_title_hint_picture_and_medals_in_both_languages) {
  struct Case {
    int entry;
    bool chinese, medal;
    std::string title;
    bool enabled;
    double scale;
  };
  const std::string start = "[font_menu]\n[[Z/Enter] or Click with cursor to Start";
  const std::string start_chs = "[font_menu]\n[[Z/Enter][font_chs]或者使用光标点击来开始";
  // Pieces shared by the expected titles: p opens each of them, and m stands on both sides of a
  // passed entry's name, on each line when the name has two.
  const std::string p = "[scale,2][font_menu]", m = "[spr_medal]";
  const Case cases[] = {
      {-1, false, false, p + "Shop[font_menu]\nNot available yet", false, 1},
      {-1, true, false, p + "[font_chs]商店[font_menu]\n[font_chs]尚未开放", false, 1},
      {0, false, true, p + m + "Tollan Fight" + m + "[font_menu]\nNot available yet", false, 0.95},
      {1, true, false, p + "Mirefall: Kiln Tryst Brom[font_chs]战" + start_chs, true, 0.95},
      {2, false, true, p + m + "Emberlay Nimbra Fight Remake" + m + start, true, 1},
      {2, true, true, p + m + "Emberlay Nimbra[font_chs]战 重制版" + m + start_chs, true, 1},
      {3, false, true,
       p + m + "Ravu was hit with rock in Ostrel Vey" + m + "\n" + m +
           "then think she is kv2 and then held double gunsVexa" + m + start,
       true, 0.65},
      {3, true, false,
       p + "Ravu[font_chs]在[font_menu]Ostrel Vey[font_chs]被石头撅了\n然后她认为自己是[font_menu]kv2[font_chs]"
           "然后化身[font_menu]Vexa[font_chs]掏双枪" + start_chs,
       true, 0.65},
      {4, false, false, p + "Vosk Brom x Zhel Velk Fight[font_menu]\nNot available yet", false, 0.95},
      {5, false, true, p + start, true, 1},
      {-2, true, true, p + start_chs, true, 1},
  };
  for (const Case& c : cases) {
    chinese(c.chinese);
    // Marks every fight as passed or none, so one flag per case decides whether medals are
    // expected.
    game->global.passed.fill(c.medal);
    const hw::GameSelectionInfo info = hw::GameSelectionGetInfo(*game, c.entry);
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(info.title, c.title);
    EXPECT_EQ(info.enabled, c.enabled);
    EXPECT_EQ(info.picture_scale, c.scale);
    EXPECT_EQ(info.phases, 0);
    // Entries -1 to 4 have a picture; any other number gives -4.
    EXPECT_EQ(info.picture >= 0, c.entry >= -1 && c.entry <= 4);
    if (c.entry > 4 || c.entry < -1) {
      EXPECT_EQ(info.picture, -4);
    }
  }
  chinese(false);
  game->global.passed.fill(true);
  // Even with everything passed, only entry 4's first phase title carries a medal. The second has
  // none, and entry 2's first phase title is just the style prefix.
  EXPECT_EQ(hw::GameSelectionGetInfo(*game, 4).phase_titles[0], p + m + "Phase 1");
  EXPECT_EQ(hw::GameSelectionGetInfo(*game, 4).phase_titles[1], p + "Phase 2");
  EXPECT_EQ(hw::GameSelectionGetInfo(*game, 2).phase_titles[0], p);
}

TEST_F(Games, a_disabled_phase_disables_the_entry_and_without_a_controller_phase_0_is_read) {
  selection().phase = 1;
  EXPECT_TRUE(hw::GameSelectionGetInfo(*game, 2).enabled) << "entry 2's slots are all open";
  selection().phase = 3;
  EXPECT_TRUE(hw::GameSelectionGetInfo(*game, 3).enabled);
  selection().phase = 1;
  // Phases are counted from 0, so index 1 is the one titled Phase 2.
  EXPECT_FALSE(hw::GameSelectionGetInfo(*game, 4).phase_enabled[1]);
  // With the controller destroyed and another room entered, the info call has no screen to read
  // its choice and phase from. It must then behave as if entry -1 had been asked for.
  game->destroy(selection());
  frames(1);
  enter("room_core_brom");
  EXPECT_EQ(hw::GameSelectionGetInfo(*game).title, hw::GameSelectionGetInfo(*game, -1).title) << "choice -1, phase 0";
}

// Covers both ends of the list, -1 and 4, the keys that lead nowhere, and a confirm on the
// disabled shop. A refused key plays snd_hurt, but once a launch is under way keys are ignored
// without a sound.
TEST_F(Games, keys_move_between_entries_with_sounds_and_are_refused_while_launching) {
  struct Case {
    int choice, key;
    bool starting;
    int after;
    Sounds sounds;
  };
  const Case cases[] = {
      {-1, keys::kLeft, false, -1, {"snd_hurt"}},       {-1, keys::kRight, false, 0, {"snd_menu_confirm"}},
      {4, keys::kRight, false, 4, {"snd_hurt"}},        {2, keys::kLeft, false, 1, {"snd_menu_confirm"}},
      {2, keys::kUp, false, 2, {"snd_hurt"}},           {2, keys::kDown, false, 2, {"snd_hurt"}},
      {4, keys::kRight, true, 4, {}},                   {1, keys::kLeft, true, 1, {}},
      {-1, keys::kEnter, false, -1, {"snd_hurt"}},
  };
  for (const Case& c : cases) {
    // The room is entered again for each case, because choice and starting are then written
    // straight into the controller and must not carry over.
    enter("room_games");
    selection().choice = c.choice;
    selection().starting = c.starting;
    SCOPED_TRACE(testing::Message() << c.choice << " key " << c.key << " starting " << c.starting);
    EXPECT_EQ(sounds_of([&] { key(c.key); }), c.sounds);
    EXPECT_EQ(selection().choice, c.after);
  }
  EXPECT_EQ(count("obj_game_selection_arrow_up"), 1);
  EXPECT_EQ(game->renderer().window_caption(), "HarrowickEngine - Games Selection");
}

TEST_F(Games, the_new_card_slides_in_over_15_frames_and_starts_once_its_alpha_is_1) {
  browse_to(1);
  tap_key(keys::kRight);  // to entry 2, the Nimbra fight
  // Ids are kept here and not references, because the outgoing card is destroyed during this test
  // and only an id can still be asked about afterwards.
  const rt::InstanceId incoming = selection().gameobj;
  const rt::InstanceId outgoing = selection().gameobj_previous;
  frames(7);
  hw::obj_game& in = card();
  // Partway through, the card is between its entry side and the middle at 320, and its alpha is
  // between 0 and 1. The confirm below must therefore be ignored without a sound.
  EXPECT_GT(in.x, 320);
  EXPECT_LT(in.x, 600);
  EXPECT_GT(in.image_alpha, 0);
  EXPECT_LT(in.image_alpha, 1);
  EXPECT_TRUE(sounds_of([&] { tap_key(kZ); }).empty()) << "a sliding card never starts";
  EXPECT_FALSE(selection().starting);
  frames(7);
  EXPECT_EQ(in.x, 320);
  EXPECT_EQ(in.image_alpha, 1);
  // The card already stands in place while the controller still counts the slide as running. The
  // confirm that follows succeeds, so starting depends on the card's alpha and not on this flag.
  EXPECT_TRUE(selection().changing) << "the slide-end timer has not fired";
  EXPECT_TRUE(game->exists(outgoing));
  EXPECT_EQ(sounds_of([&] { tap_key(kZ); }), Sounds{"snd_save"});
  EXPECT_TRUE(selection().starting);
  EXPECT_TRUE(card().selected);
  // The timer still to fire must not swap or drop the card that is being launched.
  EXPECT_EQ(selection().gameobj, incoming);
  frames(2);
  EXPECT_FALSE(game->exists(outgoing)) << "removed when the slide-end timer fired";
  EXPECT_EQ(count("obj_game"), 1);
}

// Two moves five frames apart, from -1 to 0 to 1. The card of entry 0 turns from incoming to
// outgoing before it has arrived, and after the slide only entry 1's card may be left.
TEST_F(Games, a_move_mid_slide_sends_the_incoming_card_out_from_the_middle) {
  tap_key(keys::kRight);
  frames(5);
  const rt::InstanceId first = selection().gameobj;
  tap_key(keys::kRight);
  EXPECT_EQ(selection().gameobj_previous, first);
  EXPECT_EQ(selection().choice, 1);
  frames(16);
  EXPECT_FALSE(game->exists(first)) << "it faded out and was removed";
  EXPECT_FALSE(selection().changing);
  EXPECT_EQ(card().x, 320);
  EXPECT_EQ(count("obj_game"), 1);
}

TEST_F(Games, cancel_leaves_for_the_lobby_at_40_frames_and_a_start_at_50) {
  tap_key(keys::kShift);
  EXPECT_TRUE(selection().starting && selection().quit);
  // A second cancel and a move are both ignored during the countdown, and each tap takes one frame
  // of it.
  EXPECT_TRUE(sounds_of([&] { tap_key(keys::kShift); tap_key(keys::kRight); }).empty());
  // The three taps used 3 frames, so 36 more make 39, one short of the 40 needed. The two frames
  // after that pass the limit.
  frames(36);
  EXPECT_EQ(room(), "room_games");
  frames(2);
  EXPECT_EQ(room(), "room_lobby");

  for (const auto& [entry, target] : {std::pair{1, "room_core_brom"}, std::pair{2, "room_logo_emberlay"}}) {
    enter("room_games");
    browse_to(entry);
    tap_key(kZ);
    // The confirm tap is frame 1, so this reaches 49 of 50 and the room must not have changed yet.
    // Two more frames reach 51.
    frames(48);
    EXPECT_EQ(room(), "room_games") << entry;
    frames(2);
    EXPECT_EQ(room(), target);
  }
}

TEST_F(Games, the_title_card_starts_the_nimbra_encounter_on_confirm_from_its_first_frame) {
  EXPECT_EQ(sounds_of([&] { enter("room_logo_emberlay"); }), Sounds{"snd_logo"});
  // Pressed right after entering, with no frames in between, so a delay before input is accepted
  // would fail the test.
  tap_key(kZ);
  frames(2);
  EXPECT_EQ(game->renderer().window_caption(), "Emberlay");
  // The -1 passed last differs from the expected 3, so a flag that was not set cannot pass for the
  // right encounter.
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::ENCOUNTER, -1), 3);
}

TEST_F(Games, the_pointer_keeps_its_window_point_and_a_refused_warp_is_ignored) {
  // Scale and offset make a window point differ from its room point. A warp sent in room
  // coordinates would therefore miss 440, 210.
  game->screen_mapping() = {.scale_x = 2, .scale_y = 2, .offset_x = 40, .offset_y = 10};
  platform.queue([](rt::Runtime& r) { r.input().mouse_move(440, 210); });
  frames(1);
  // Drops the warps recorded so far, so the single one expected below belongs to this entry.
  platform.mouse_warps_to.clear();
  enter("room_games");
  ASSERT_EQ(platform.mouse_warps_to.size(), 1u);
  EXPECT_EQ(platform.mouse_warps_to[0].x, 440);
  EXPECT_EQ(platform.mouse_warps_to[0].y, 210);
  // The platform now refuses to move the pointer, and the input must keep reporting the old window
  // position.
  platform.mouse_warps = false;
  enter("room_games");
  EXPECT_EQ(game->input().mouse_window().x, 440);
}

TEST_F(Games, hovering_the_card_highlights_it_and_a_click_starts_it) {
  browse_to(2);
  EXPECT_EQ(sounds_of([&] {
              platform.queue([](rt::Runtime& r) { r.input().mouse_move(330, 210); });
              frames(1);
            }),
            Sounds{"snd_menu_switch"});
  EXPECT_TRUE(card().selected);
  // Press and release arrive in the same frame, and the click must still count.
  platform.queue([](rt::Runtime& r) {
    r.input().mouse_button(rt::MouseButton::Left, true);
    r.input().mouse_button(rt::MouseButton::Left, false);
  });
  frames(1);
  EXPECT_TRUE(selection().starting);
  // Moves the pointer off the card after the launch has begun. Before a launch this would be a
  // normal leave; now the highlight has to stay.
  platform.queue([](rt::Runtime& r) { r.input().mouse_move(10, 10); });
  frames(1);
  EXPECT_TRUE(card().selected) << "leaving is refused while launching";
}

TEST_F(Games, the_music_is_back_at_full_volume_on_return_and_a_phone_has_no_space_background) {
  const rt::SoundId music = hw::game_selection_music(*game);
  // The gain calls below need a real sound, so a negative id ends the test here.
  ASSERT_GE(music, 0);
  EXPECT_EQ(count("obj_effect_space"), 1);
  // Silences the music as it would be after a fade, so that a gain of 1 after entering again must
  // have been restored by the screen.
  game->audio().set_sound_gain(music, 0);
  // Set before the room is entered, because the screen decides on its background while it is being
  // built.
  platform.phone = true;
  enter("room_games");
  EXPECT_EQ(game->audio().sound_gain(music), 1);
  EXPECT_EQ(count("obj_effect_space"), 0);
}

}  // namespace
}  // namespace test
