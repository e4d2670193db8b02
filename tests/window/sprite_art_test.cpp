// Sprite art files: parsing, masks and boxes, bad lines, and the first set loading headless.
#include <gtest/gtest.h>

#include "runtime/backend/headless.h"
#include "runtime/draw/sprite_art.h"
#include "support/headless_runtime.h"

namespace {

// Blank lines and lines starting with # must pass without an error, since the text opens with both
// and the error list has to be empty.
TEST(SpriteArt, frames_origin_mask_and_box_come_from_the_text) {
  const rt::ArtParseResult parsed = rt::parse_sprite_art(R"(
# two frames; the box covers both
sprite spr_two
origin center
mask precise
colour A #ff000080
frame
....
.A..
....
frame
....
....
...A
)");
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.sprites.size(), 1u);
  const rt::SpriteInfo& info = parsed.sprites[0].info;
  EXPECT_EQ(info.name, "spr_two");
  EXPECT_EQ(info.width, 4);
  EXPECT_EQ(info.height, 3);
  EXPECT_EQ(info.frames, 2);
  // The centre is half the size rounded down: 4 / 2 = 2 across and 3 / 2 = 1 down.
  EXPECT_EQ(info.xorigin, 2);
  EXPECT_EQ(info.yorigin, 1);
  EXPECT_EQ(info.mask, rt::MaskKind::Precise);
  // The box is the union over both frames, with inclusive edges: the first frame's pixel is at (1,
  // 1), the second's at (3, 2).
  EXPECT_EQ(info.bbox.left, 1);
  EXPECT_EQ(info.bbox.top, 1);
  EXPECT_EQ(info.bbox.right, 3);
  EXPECT_EQ(info.bbox.bottom, 2);
  ASSERT_EQ(info.pixel_masks.size(), 2u);
  // Masks are row-major, so (1, 1) is index 1 * 4 + 1 = 5. The next check reads (3, 2), solid in
  // the second frame only, to show that each frame keeps its own mask.
  EXPECT_EQ(info.pixel_masks[0][1 * 4 + 1], 1);
  EXPECT_EQ(info.pixel_masks[0][2 * 4 + 3], 0);
  EXPECT_EQ(parsed.sprites[0].frames[0][1 * 4 + 1], 0x800000FFu);  // RGBA bytes, red first
}

// A bad line costs an error but not its sprite: spr_ok survives a bad mask, colour and letter, and
// spr_wide survives a second row of three pixels under a first of two.
TEST(SpriteArt, bad_lines_are_reported_and_the_rest_still_loads) {
  const rt::ArtParseResult parsed = rt::parse_sprite_art(R"(
stray text
sprite spr_ok
mask sideways
colour X nothex
frame
Q.
..
sprite spr_wide
frame
..
...
)");
  EXPECT_EQ(parsed.sprites.size(), 2u);
  EXPECT_EQ(parsed.errors.size(), 5u);  // stray text, mask, colour, letter Q, ragged row
  EXPECT_EQ(parsed.sprites[0].info.width, 2);
}

TEST(SpriteArt, the_first_set_loads_by_name_headless) {
  test::HeadlessRuntime h;
  rt::load_sprite_art(h.runtime);
  for (const char* name : {"spr_battle_soul_red", "spr_pointer", "spr_pixel", "spr_jolt", "spr_demo_recording",
                           "spr_demo_playing", "spr_border_simple", "spr_border_sepia", "spr_border_rad",
                           "spr_border_dog"}) {
    SCOPED_TRACE(name);
    // A missing name has to stop the test here, before the pointer is read. The two lookups after
    // the loop go unchecked because both names are in this list.
    const rt::SpriteInfo* info = h.runtime.sprites().get(h.runtime.sprites().find(name));
    ASSERT_NE(info, nullptr);
    EXPECT_GE(info->width, 1);
  }
  const rt::SpriteInfo* heart = h.runtime.sprites().get(h.runtime.sprites().find("spr_battle_soul_red"));
  EXPECT_EQ(heart->mask, rt::MaskKind::Precise);
  const rt::SpriteInfo* pixel = h.runtime.sprites().get(h.runtime.sprites().find("spr_pixel"));
  EXPECT_EQ(pixel->width, 1);
  EXPECT_EQ(pixel->height, 1);
}

}  // namespace
