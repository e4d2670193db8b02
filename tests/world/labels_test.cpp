// The world's labels on the screen layer, read from the headless renderer's text and sprite records.
#include <algorithm>

#include "core/game.h"
#include "core/util/colours.h"
#include "world/world_fixture.h"

namespace {

using Labels = test::WorldGame;

// Finds the first record whose text matches exactly, or null. The result points into r.texts, so
// read it before running another frame.
const rt::RecordedText* text_drawn(const rt::HeadlessRenderer& r, std::string_view text) {
  auto it = std::find_if(r.texts.begin(), r.texts.end(), [&](const rt::RecordedText& t) { return t.text == text; });
  return it == r.texts.end() ? nullptr : &*it;
}

TEST_F(Labels, the_difficulty_label_names_the_mode_in_either_language) {
  boot_and_settle();
  game->global.mode = 2;
  frames(1);
  const rt::RecordedText* hard = text_drawn(renderer, "HARD Mode");
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->pass, rt::DrawPass::ScreenLayer);
  EXPECT_EQ(hard->font, renderer.font_find("font_brassnum"));
  EXPECT_EQ(std::make_pair(hard->x, hard->y), std::make_pair(500.0, 15.0));
  EXPECT_EQ(hard->colours[0], hw::make_colour(255, 0, 0));
  EXPECT_EQ(hard->halign, rt::HAlign::Left);

  game->global.mode = 1;
  game->global.language = 1;
  frames(1);
  const rt::RecordedText* easy = text_drawn(renderer, "简单模式");
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(easy->xscale, 2);
  EXPECT_EQ(easy->colours[0], hw::make_colour(0, 255, 0));
  game->global.mode = 0;
  // Mode 0 has no label. The empty list also shows that the previous frame's records are dropped
  // and that nothing else writes text here.
  frames(1);
  EXPECT_TRUE(renderer.texts.empty());
}

// The art is 64 px so that the quarter-size mark in the top-right corner is 16 px, not a speck.
TEST_F(Labels, the_invulnerability_mark_is_a_quarter_of_its_64_px_art_at_the_right_edge) {
  boot_and_settle();
  const rt::SpriteId jolt = game->sprites().find("spr_jolt");
  const rt::SpriteInfo* info = game->sprites().get(jolt);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->width, 64);
  game->global.jolt = true;
  frames(1);
  auto it = std::find_if(renderer.sprites.begin(), renderer.sprites.end(),
                         [&](const rt::RecordedSprite& s) { return s.sprite == jolt; });
  // Stops here if the mark was not drawn, since the lines below dereference the iterator.
  ASSERT_NE(it, renderer.sprites.end());
  EXPECT_EQ(it->xscale, 0.25);
  // A sprite's x is where its origin lies, so its right edge is x - xorigin * xscale + width *
  // xscale. Setting that to 640 and moving the origin term across gives this form. With 64 * 0.25
  // = 16, the mark covers x 624 to 640 wherever the origin is.
  EXPECT_EQ(it->x + info->width * it->xscale, 640 + info->xorigin * it->xscale);
}

}  // namespace
