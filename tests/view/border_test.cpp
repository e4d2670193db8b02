/*
 * Checks how the game picture is placed inside its border, which border pictures stay loaded and
 * how one fades into the next. The layout is tested as plain arithmetic; the other tests call the
 * Border_ functions and read the outcome from the border instance, the renderer and the screen
 * mapping. Setting a picture moves the current one from _sprite to _sprite_previous, and a fading
 * change runs _alpha from 0 to 1, after which the previous slot empties. The fade advances with
 * game steps, so the tests count frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/view/frame_layout.h"
#include "core/view/room_markers.h"
#include "view/view_rig.h"

namespace test {
namespace {

struct BorderTest : ViewRig, ::testing::Test {
  // ViewRig is a base class, so its game has already started when these members look up their
  // pictures.
  rt::SpriteId simple = hw::Border_Get_Sprite(game, 1);
  rt::SpriteId sepia = hw::Border_Get_Sprite(game, 2);
  rt::SpriteId rad = hw::Border_Get_Sprite(game, 3);

  // What the border holds loaded must be exactly what its two slots show.
  std::vector<rt::SpriteId> shown() {
    std::vector<rt::SpriteId> out;
    // A negative slot is empty. A picture in both slots counts once, as it is loaded once.
    for (rt::SpriteId s : {frame_border->_sprite_previous, frame_border->_sprite})
      if (s >= 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<rt::SpriteId> loaded() {
    // Duplicates stay in, unlike in shown(), so a picture listed twice fails the comparison.
    std::vector<rt::SpriteId> out = frame_border->loaded_pictures();
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST(FrameLayout, fits_and_centres_the_frame_at_fractional_scales) {
  struct Case {
    double w, h;
    bool with_border;
    hw::FrameLayout want;
  };
  // The bordered frame is 960x540 with the game at (160, 30), the bare one 640x480. The smaller
  // ratio sets the scale and the rest is split evenly: 1920x1080 without border gives 1080 / 480 =
  // 2.25 and (1920 - 1440) / 2 = 240; 960x720 with border gives scale 1, frame_y (720 - 540) / 2 =
  // 90 and game_y 90 + 30 = 120.
  const Case cases[] = {
      {960, 540, true, {1, 0, 0, 160, 30}},
      {1920, 1080, true, {2, 0, 0, 320, 60}},
      {1920, 1080, false, {2.25, 240, 0, 240, 0}},
      {640, 480, false, {1, 0, 0, 0, 0}},
      {960, 540, false, {1.125, 120, 0, 120, 0}},
      {960, 720, true, {1, 0, 90, 160, 120}},
      {1280, 960, false, {2, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const hw::FrameLayout got = hw::frame_layout(c.w, c.h, c.with_border);
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h) + (c.with_border ? " border" : "");
    EXPECT_DOUBLE_EQ(got.scale, c.want.scale) << at;
    EXPECT_DOUBLE_EQ(got.frame_x, c.want.frame_x) << at;
    EXPECT_DOUBLE_EQ(got.frame_y, c.want.frame_y) << at;
    EXPECT_DOUBLE_EQ(got.game_x, c.want.game_x) << at;
    EXPECT_DOUBLE_EQ(got.game_y, c.want.game_y) << at;
  }
}

TEST_F(BorderTest, pictures_by_setting) {
  EXPECT_EQ(hw::Border_Get_Sprite(game, 0), rt::kNoone);
  EXPECT_EQ(simple, game.sprites().find("spr_border_simple"));
  EXPECT_EQ(hw::Border_Get_Sprite(game, 4), game.sprites().find("spr_border_dog"));
  EXPECT_EQ(hw::Border_Get_Sprite(game, 7), 7);
  EXPECT_EQ(hw::Border_Get_Sprite(game, -1), -1);
  // Two failed lookups could also compare equal above, so the ids themselves must be valid.
  EXPECT_GE(simple, 0);
  EXPECT_GE(rad, 0);
}

TEST_F(BorderTest, presents_the_frame_itself_while_it_exists) {
  EXPECT_FALSE(renderer.automatic_draw());
  game.destroy(*frame_border);
  EXPECT_TRUE(renderer.automatic_draw());
}

TEST_F(BorderTest, enabling_sizes_the_window_and_maps_the_screen_layer_inside_the_border) {
  ASSERT_TRUE(hw::Border_SetEnabled(game, true));
  EXPECT_TRUE(hw::Border_IsEnabled(game));
  EXPECT_EQ(renderer.window_width(), 960);
  EXPECT_EQ(renderer.window_height(), 540);
  frames(1);
  // Held by reference, so the later checks see the mapping as each further frame leaves it.
  const rt::ScreenMapping& m = game.screen_mapping();
  EXPECT_EQ(m.scale_x, 1);
  EXPECT_EQ(m.offset_x, 160);
  EXPECT_EQ(m.offset_y, 30);
  // Fullscreen lays the frame out on the display (1920x1080 here), whatever the window's size.
  renderer.window_set_fullscreen(true);
  frames(1);
  EXPECT_EQ(m.scale_x, 2);
  EXPECT_EQ(m.offset_x, 320);
  EXPECT_EQ(m.offset_y, 60);
  // The display is still fullscreen, so the bare 640x480 frame now scales by 1080 / 480.
  hw::Border_SetEnabled(game, false);
  frames(1);
  EXPECT_EQ(m.scale_y, 2.25);
  EXPECT_EQ(m.offset_x, 240);
  EXPECT_EQ(m.offset_y, 0);
}

TEST_F(BorderTest, disabling_leaves_a_640x480_window_and_forgets_both_pictures) {
  hw::Border_SetEnabled(game, true);
  hw::Border_SetSprite(game, simple);
  hw::Border_SetSprite(game, sepia);
  // A size unlike both the bordered and the bare one shows that disabling sets 640x480 whatever
  // the window was.
  renderer.window_set_size(1280, 960);
  hw::Border_SetEnabled(game, false);
  EXPECT_FALSE(hw::Border_IsEnabled(game));
  EXPECT_EQ(renderer.window_width(), 640);
  EXPECT_EQ(renderer.window_height(), 480);
  EXPECT_EQ(hw::Border_GetSprite(game), -1);
  EXPECT_EQ(frame_border->_sprite_previous, -1);
  EXPECT_TRUE(frame_border->loaded_pictures().empty());
}

TEST_F(BorderTest, a_new_picture_fades_in_and_the_old_one_goes_once_the_fade_is_done) {
  hw::Border_SetEnabled(game, true);
  hw::Border_SetSprite(game, simple, false);
  EXPECT_EQ(frame_border->_alpha, 1);
  hw::Border_SetSprite(game, sepia);
  EXPECT_EQ(hw::Border_GetSprite(game), sepia);
  EXPECT_EQ(frame_border->_sprite_previous, simple);
  EXPECT_EQ(frame_border->_alpha, 0);
  // The fade takes 60 frames, so 30 give 0.5; at 59 the old picture is still needed.
  frames(30);
  EXPECT_DOUBLE_EQ(frame_border->_alpha, 0.5);
  frames(29);
  EXPECT_EQ(frame_border->_sprite_previous, simple);
  frames(1);  // the tweens run before the border's step, as the world's step comes first
  EXPECT_EQ(frame_border->_sprite_previous, -1);
  EXPECT_EQ(loaded(), (std::vector<rt::SpriteId>{sepia}));
}

TEST_F(BorderTest, the_loaded_pictures_are_always_the_ones_shown) {
  // Setting the current picture again shifts it into the fading-out slot too: the picture that
  // was fading out is dropped from both slots and must be released, not leaked.
  struct Case {
    const char* name;
    std::vector<int> settings;  // border settings passed to Border_SetSprite, in order
  };
  // As previous/current slots, {1, 2, 2} goes from simple/sepia to sepia/sepia and simple must go,
  // while {1, 2, 1} ends as sepia/simple, where simple only changes slot and must stay loaded.
  const Case cases[] = {
      {"same picture again", {1, 2, 2}},
      {"same picture three times", {1, 2, 2, 2}},
      {"back to the one fading out", {1, 2, 1}},
      {"three in a row", {1, 2, 3}},
      {"after a repeat, a new one keeps the repeated one fading out", {1, 2, 2, 3}},
      {"to no picture", {1, 0}},
  };
  for (const Case& c : cases) {
    // Disabling empties both slots, so no case inherits pictures from the one before.
    hw::Border_SetEnabled(game, false);
    hw::Border_SetEnabled(game, true);
    for (int setting : c.settings) {
      hw::Border_SetSprite(game, hw::Border_Get_Sprite(game, setting));
      EXPECT_EQ(loaded(), shown()) << c.name << ", after setting " << setting;
    }
    frames(62);  // the fade ends and the fading-out slot empties
    EXPECT_EQ(frame_border->_sprite_previous, -1) << c.name;
    EXPECT_EQ(loaded(), shown()) << c.name << ", after the fade";
  }
}

TEST_F(BorderTest, the_same_picture_again_restarts_the_fade_without_releasing_what_is_shown) {
  hw::Border_SetEnabled(game, true);
  hw::Border_SetSprite(game, simple);
  hw::Border_SetSprite(game, sepia);
  frames(10);
  hw::Border_SetSprite(game, sepia);
  EXPECT_EQ(frame_border->_sprite_previous, sepia);
  EXPECT_EQ(hw::Border_GetSprite(game), sepia);
  EXPECT_EQ(frame_border->_alpha, 0);
  EXPECT_EQ(loaded(), (std::vector<rt::SpriteId>{sepia}));
  // The end of the fade clears the previous slot, yet sepia must stay loaded because the current
  // slot still shows it.
  frames(62);
  EXPECT_EQ(frame_border->_sprite_previous, -1);
  EXPECT_EQ(loaded(), (std::vector<rt::SpriteId>{sepia}));
}

TEST_F(BorderTest, border_marker_fades_to_its_picture_a_frame_after_the_room_starts) {
  hw::Border_SetEnabled(game, true);
  hw::Border_SetSprite(game, simple, false);
  const rt::RoomId marked = game.add_room({.name = "room_view_marked",
                                           .instances = {{.class_name = "hint_border",
                                                          .creation_code = [this](rt::Instance& inst) {
                                                            inst.set_field("sprite", double(rad));
                                                          }}}});
  game.room_goto(marked);
  // The room changes at the end of this step, so the marker first acts in the next one.
  game.step();
  EXPECT_EQ(hw::Border_GetSprite(game), simple);
  game.step();
  EXPECT_EQ(hw::Border_GetSprite(game), rad);
  EXPECT_EQ(frame_border->_sprite_previous, simple);
  // Coming back with the picture already shown changes nothing.
  enter(room_a);
  // The fade to rad has to finish here; otherwise its remains could not be told from a new fade
  // after the return.
  frames(61);
  game.room_goto(marked);
  frames(3);
  EXPECT_EQ(frame_border->_sprite_previous, -1);
  EXPECT_EQ(frame_border->_alpha, 1);
}

TEST(BorderWithout, border_operations_with_no_border_are_refused) {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  game.start();
  EXPECT_FALSE(hw::Border_SetEnabled(game, true));
  EXPECT_FALSE(hw::Border_SetSprite(game, 3));
  EXPECT_FALSE(hw::Border_IsEnabled(game));
  EXPECT_EQ(hw::Border_GetSprite(game), -1);
  // The refused enable must not have resized the window to 960 either.
  EXPECT_EQ(parts.renderer->window_width(), 640);
}

}  // namespace
}  // namespace test
