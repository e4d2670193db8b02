// The typer as a game object: glyph instances, follow movement, the end, overrides, the talking
// hook, the board rule and the seams it reaches the game through.
#include <gtest/gtest.h>

#include "core/game.h"
#include "text/typer_services.h"
#include "runtime/backend/headless.h"
#include "text/text_single.h"
#include "text/text_typer.h"
#include "text/typer_fixture.h"
#include "game_rig.h"

namespace {

using test::GameRig;

// Stands in for a portrait or character class: the typer reaches them by class name and fields.
struct Listener : rt::Instance {
  double face_id = -1, char_id = -1;
  bool talking = false, gui = false;

 protected:
  // Looks among the listener's own fields first and falls back to the base class when find_member
  // reports none, so x, depth and the other built-in fields stay reachable by name. The references
  // point at the members themselves, so a write by name changes them.
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef f = rt::find_member(
        name, {{"face_id", &face_id}, {"char_id", &char_id}, {"talking", &talking}, {"gui", &gui}});
    return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
  }
};
// Two separate types let listeners be registered under "face" and "char" in the same game.
struct PortraitStandIn : Listener {};
struct CharacterStandIn : Listener {};

TEST(TextTyper, typing_starts_in_the_next_end_step_with_one_glyph_object_per_visible_glyph) {
  GameRig rig;
  rig.make("ab c");
  EXPECT_TRUE(rig.glyphs().empty());
  // Three frames are enough for a, b and c because the space costs none, but it still takes its 10
  // px: c stands in the fourth cell, at 100 + 3 * 10.
  rig.frames(3);
  auto g = rig.glyphs();
  ASSERT_EQ(g.size(), 3u) << "spaces make no glyph object";
  EXPECT_EQ(g[0]->x, 100);
  EXPECT_EQ(g[1]->x, 110);
  EXPECT_EQ(g[2]->x, 130);
  EXPECT_EQ(g[2]->y, 50);
}

TEST(TextTyper, glyphs_follow_the_typer_in_the_same_frame) {
  GameRig rig;
  auto* t = rig.make("{instant true}ab");
  rig.frames(1);
  // The typer is moved between frames, and one frame later the glyphs must already have the same
  // offset of 5 and -3.
  t->x += 5;
  t->y -= 3;
  rig.frames(1);
  auto g = rig.glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0]->x, 105);
  EXPECT_EQ(g[0]->y, 47);
  EXPECT_EQ(g[1]->x, 115);
}

TEST(TextTyper, end_destroys_the_typer_its_glyphs_and_own_portrait_and_leaves_links_not_talking) {
  GameRig rig;
  auto* linked = rig.make_listener<PortraitStandIn>("face", "face_id", 1);
  // With face_id -1 this one is reached through _face, not through the link to face 1. That makes
  // it the typer's own, to be destroyed with it.
  auto* own = rig.make_listener<PortraitStandIn>("face", "face_id", -1);
  auto* t = rig.make("ab{pause}{end}");
  t->_face = own->id();
  t->_face_linked = 1;
  // The ids are copied now because t and own point to destroyed objects once {end} has run.
  rt::InstanceId id = t->id(), own_id = own->id();
  rig.frames(1);
  EXPECT_EQ(linked->get_number("talking"), 1);
  // These two frames type b and then reach the pause, so the confirm below is what lets {end} run.
  rig.frames(2);
  EXPECT_EQ(rig.glyphs().size(), 2u);
  rig.keys.confirm = true;
  rig.frames(1);
  EXPECT_FALSE(rig.game.exists(id));
  EXPECT_FALSE(rig.game.exists(own_id));
  EXPECT_TRUE(rig.glyphs().empty());
  // The linked portrait outlives the typer, so nobody else would stop its talking if the end
  // didn't reset it.
  EXPECT_EQ(linked->get_number("talking"), 0);
}

TEST(TextTyper, talks_while_typing_and_waiting_between_glyphs_but_not_asleep_paused_or_done) {
  GameRig rig;
  auto* own = rig.make_listener<PortraitStandIn>("face", "face_id", -1);
  auto* walker = rig.make_listener<CharacterStandIn>("char", "char_id", 0);
  auto* other = rig.make_listener<CharacterStandIn>("char", "char_id", 3);
  auto* t = rig.make("{speed 1}{gui true}{depth -7}ab{sleep 2}c{pause}");
  t->_face = own->id();
  // Character link 0 is a real link to char_id 0, unlike a face link, which counts from 1. The
  // character with id 3 must stay silent.
  t->_char_linked = 0;
  std::vector<bool> talking;
  for (int i = 0; i < 10; ++i) {
    rig.frames(1);
    talking.push_back(own->get_number("talking") == 1);
    EXPECT_EQ(walker->get_number("talking"), own->get_number("talking"));
  }
  // a, wait, b, wait, sleep set, sleep 2 -> 1, sleep 1 -> 0, c, wait, pause
  EXPECT_EQ(talking, (std::vector<bool>{true, true, true, true, false, false, true, true, true, false}));
  EXPECT_EQ(other->get_number("talking"), 0);
  // The markup's gui and depth settings are passed on to the own portrait as well as to the
  // glyphs.
  EXPECT_EQ(own->get_number("gui"), 1);
  EXPECT_EQ(own->depth, -7);
}

TEST(TextTyper, own_portrait_follows_unless_a_face_link_of_1_or_more_is_set) {
  GameRig rig;
  auto* own = rig.make_listener<PortraitStandIn>("face", "face_id", -1);
  auto* t = rig.make("a");
  t->_face = own->id();
  rig.frames(1);
  t->x += 4;
  rig.frames(1);
  // The portrait starts at 0 and ends at 4, so it moves by the typer's step of 4 and doesn't jump
  // to the typer's position.
  EXPECT_EQ(own->x, 4);
  t->_face_linked = 1;
  t->x += 4;
  rig.frames(1);
  EXPECT_EQ(own->x, 4);
}

TEST(TextTyper, overrides_recolour_and_fade_every_glyph_each_end_step) {
  GameRig rig;
  // The markup sets a colour of its own, so the check proves that the override replaces it.
  auto* t = rig.make("{instant true}{color `red`}ab");
  t->override_alpha_enabled = true;
  t->override_alpha = 0.25;
  t->override_color_text_enabled = true;
  t->override_color_text = hw::corners(65535, 255);
  rig.frames(1);
  for (auto* g : rig.glyphs()) {
    EXPECT_EQ(g->glyph.look.alpha, 0.25);
    EXPECT_EQ(g->glyph.look.color_text, hw::corners(65535, 255));
  }
}

TEST(TextTyper, user_event_15_lays_out_instant_text_in_the_creating_frame) {
  GameRig rig;
  auto* t = rig.make("{instant true}abc&de&");
  // The event lays the text out without a frame being stepped. The longest line has three 10 px
  // cells, so the width is 30. Two lines of 20 px make a height of 40, as the closing line break
  // adds no third line.
  rig.game.user_event(*t, 15);
  EXPECT_EQ(t->width(), 30);
  EXPECT_EQ(t->height(), 40);
  EXPECT_EQ(t->get_number("width"), 30);
}

TEST(TextTyper, confirmed_choice_goes_through_the_flag_seam) {
  GameRig rig;
  rig.make("{instant true}{choice 0} A {choice 1} B{choice}{pause}");
  // Instant typing reaches the pause in this frame, so both choices are in place before a key is
  // pressed. Right then moves from 0 to 1, and confirm passes 1 to the flag callback.
  rig.frames(1);
  rig.keys.right = true;
  rig.frames(1);
  rig.keys.confirm = true;
  rig.frames(1);
  EXPECT_EQ(rig.choice_flags, std::vector<double>{1});
}

TEST(TextTyper, heart_draws_while_a_choice_is_active) {
  GameRig rig;
  rig.game.sprites().add({.name = "spr_battle_soul_red", .width = 16, .height = 16});
  rig.make("{instant true}ab{choice 0} x{choice}");
  rig.frames(1);
  // Glyphs are recorded in rig.drawn, so the heart is the one entry in the renderer's sprite list.
  ASSERT_EQ(rig.renderer.sprites.size(), 1u);
  EXPECT_EQ(rig.renderer.sprites[0].x, 100 + 10);
  EXPECT_EQ(rig.renderer.sprites[0].y, 50 + 10);
}

TEST(TextTyper, glyph_draw_is_shadow_outline_then_text_on_its_layer) {
  GameRig rig;
  rig.make("{instant true}{shadow true}{outline true}{scale 2}a{gui true}b");
  rig.frames(1);
  ASSERT_EQ(rig.drawn.size(), 2u * 10u);  // shadow, 2 x 2 + 2 x 2 outline copies, text; twice
  EXPECT_EQ(rig.drawn[0].layer, hw::QuadLayer::shadow);
  EXPECT_EQ(rig.drawn[0].x, 101);
  // Ten quads belong to each glyph: index 0 is the shadow, 1 to 8 the outline and 9 the text of a.
  // Index 19 is the text of b, at 120 because a cell is 20 px wide at scale 2.
  EXPECT_EQ(rig.drawn[9].layer, hw::QuadLayer::text);
  EXPECT_EQ(rig.drawn[9].x, 100);
  EXPECT_EQ(rig.drawn[19].x, 120) << "the screen-layer glyph draws after the world";
}

TEST(TextTyper, board_depth_glyphs_draw_into_the_board_only_when_one_exists) {
  GameRig rig;
  rig.make("{instant true}{depth -500}a{depth 0}b");
  rig.frames(1);
  EXPECT_EQ(rig.drawn.size(), 2u) << "outside a battle they draw normally";
  bool board = true;
  // The callbacks are replaced between two frames of one rig, so the same two glyphs are drawn
  // first without a board and then with one. The result tells the typer whether a board exists.
  rig.game.state<hw::TyperServices>().begin_board_surface = [&] {
    ++rig.board_switches;
    return board;
  };
  // Begin adds one and end takes one off, so a begin that is never matched would leave the counter
  // above zero.
  rig.game.state<hw::TyperServices>().end_board_surface = [&] { --rig.board_switches; };
  rig.frames(1);
  EXPECT_EQ(rig.drawn.size(), 2u);
  EXPECT_EQ(rig.board_switches, 0) << "every switch to the board is undone";
}

TEST(TextTyper, shake_moves_a_glyph_within_a_pixel_every_second_frame) {
  GameRig rig;
  rig.make("{instant true}{effect 0}a");
  rig.frames(1);
  auto* g = rig.glyphs().at(0);
  double first = g->_offset_x;
  // The second frame has to repeat the first offset, because a new one is chosen every second
  // frame.
  rig.frames(1);
  EXPECT_EQ(g->_offset_x, first);
  for (int i = 0; i < 20; ++i) {
    rig.frames(1);
    EXPECT_LE(std::abs(g->_offset_x), 1);
    EXPECT_LE(std::abs(g->_offset_y), 1);
  }
}

TEST(TextTyper, game_commands_register_into_the_shared_table) {
  GameRig rig;
  int ran = 0;
  hw::register_typer_command(rig.game, "heal_hp", [&](hw::CommandContext& ctx, hw::CommandArgs args) {
    EXPECT_NE(ctx.typer, nullptr);
    // Adding the argument count checks two things at once: a sum of 1 means one run with one
    // argument. The number in the markup is larger than a 32-bit integer can hold, and it must
    // still be read as one value.
    ran += static_cast<int>(args.size());
  });
  rig.make("{heal_hp 9999999999}a");
  rig.frames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
