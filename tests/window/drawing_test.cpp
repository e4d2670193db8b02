// Pixel checks of the OpenGL renderer on the offscreen driver.
#include "window_fixture.h"

#include "runtime/draw/colour.h"

namespace test {
namespace {

// The sprite is 4 by 2 pixels, red in columns 0 and 1 and blue in columns 2 and 3, so a single
// pixel tells which end of it landed where.
constexpr std::string_view kHalves = R"(
sprite spr_test_halves
colour R #ff0000
colour B #0000ff
frame
RRBB
RRBB
)";

TEST_F(WindowTest, sprite_mirrored_and_rotated_lands_where_expected) {
  add_art(kHalves);
  const rt::SpriteId halves = runtime.sprites().find("spr_test_halves");
  // The hook runs inside frame(), so the locals it captures by reference are still alive then.
  // Each sprite is drawn from its top-left corner: mirrored, column 0 lands at x 99 and column 3
  // at 96; turned, the four columns climb from y 199 to 196.
  hook->draw = [&](rt::Renderer& r) {
    r.draw_sprite_ext(halves, 0, 100, 100, -1, 1, 0, rt::c_white, 1);   // covers x 96..99, red on the right
    r.draw_sprite_ext(halves, 0, 200, 200, 1, 1, 90, rt::c_white, 1);   // turned left: red at the bottom
    r.draw_sprite_ext(halves, 0, 300, 300, 2, 2, 0, rt::c_white, 0.5);  // scaled, half transparent over black
  };
  frame();
  EXPECT_EQ(rgb(99, 100), kRed);
  EXPECT_EQ(rgb(96, 101), kBlue);
  EXPECT_EQ(rgb(100, 100), kBlack);
  EXPECT_EQ(rgb(201, 199), kRed);
  EXPECT_EQ(rgb(201, 196), kBlue);
  EXPECT_EQ(rgb(202, 199), kBlack);
  // At scale 2 the sprite covers x 300 to 307, red up to 303. Half of 255 over black rounds to
  // 128.
  EXPECT_EQ(rgb(303, 303), (Rgb{128, 0, 0}));
  EXPECT_EQ(rgb(307, 303), (Rgb{0, 0, 128}));
  EXPECT_EQ(rgb(308, 303), kBlack);
}

TEST_F(WindowTest, sprite_stretched_and_partial) {
  add_art(kHalves);
  const rt::SpriteId halves = runtime.sprites().find("spr_test_halves");
  hook->draw = [&](rt::Renderer& r) {
    // Stretching sets the final size, 8 by 4, not a factor: each source column becomes two pixels
    // wide, so red ends at 403 and blue starts at 404.
    r.draw_sprite_stretched_ext(halves, 0, 400, 400, 8, 4, rt::c_white, 1);
    r.draw_sprite_part_ext(halves, 0, 2, 0, 2, 2, 450, 450, 1, 1, rt::c_white, 1);  // the blue half alone
  };
  frame();
  EXPECT_EQ(rgb(403, 403), kRed);
  EXPECT_EQ(rgb(404, 400), kBlue);
  EXPECT_EQ(rgb(408, 400), kBlack);
  EXPECT_EQ(rgb(450, 450), kBlue);
  EXPECT_EQ(rgb(451, 451), kBlue);
  EXPECT_EQ(rgb(452, 450), kBlack);
}

TEST_F(WindowTest, surface_drawn_into_and_composed_back) {
  const int surface = renderer.surface_create(16, 16);
  hook->draw = [&](rt::Renderer& r) {
    // A failed assert here leaves only the lambda, not the test, and the pixel checks after
    // frame() still run.
    ASSERT_TRUE(r.surface_set_target(surface));
    r.draw_clear_alpha(rt::c_red, 1);
    r.set_colour(rt::make_colour_rgb(0, 0, 255));
    r.draw_rectangle(8, 8, 15, 15, false);
    r.set_colour(rt::c_white);
    // The target must be reset before the surface is drawn, or it would be drawn into itself
    // instead of the frame.
    r.surface_reset_target();
    // At scale 2 the 16 pixel surface covers 32: from 50 to 81 across and 60 to 91 down. The blue
    // corner starts at 8, so it appears at 50 + 16 = 66 and 60 + 16 = 76.
    r.draw_surface_ext(surface, 50, 60, 2, 2, 0, rt::c_white, 1);
  };
  frame();
  EXPECT_EQ(rgb(50, 60), kRed);
  EXPECT_EQ(rgb(65, 75), kRed);
  EXPECT_EQ(rgb(66, 76), kBlue);
  EXPECT_EQ(rgb(81, 91), kBlue);
  EXPECT_EQ(rgb(82, 92), kBlack);
  renderer.surface_free(surface);
  EXPECT_FALSE(renderer.surface_exists(surface));
}

TEST_F(WindowTest, frame_drawn_so_far_is_copied_into_a_surface) {
  const int copy = renderer.surface_create(640, 480);
  hook->draw = [&](rt::Renderer& r) {
    r.set_colour(rt::c_red);
    r.draw_rectangle(0, 0, 9, 9, false);
    r.set_colour(rt::c_white);
    // The copy holds what was drawn up to this call. Drawn back 100 pixels to the right, its red
    // square covers x 100 to 109, which leaves 111 black.
    r.surface_copy_frame(copy);
    r.draw_surface(copy, 100, 0);
  };
  frame();
  EXPECT_EQ(rgb(5, 5), kRed);
  EXPECT_EQ(rgb(105, 5), kRed);
  EXPECT_EQ(rgb(111, 5), kBlack);
}

TEST_F(WindowTest, alpha_only_colour_mask_leaves_colour_untouched) {
  const int surface = renderer.surface_create(8, 8);
  hook->draw = [&](rt::Renderer& r) {
    r.surface_set_target(surface);
    r.draw_clear_alpha(rt::make_colour_rgb(0, 0, 255), 1);
    // With blending off the alpha of 0.5 is stored as it is, 128 of 255, instead of being mixed
    // with the 1 already there. The mask then keeps the red out, so the blue stays.
    r.gpu_set_blendenable(false);
    r.gpu_set_colorwriteenable(false, false, false, true);
    r.set_colour(rt::c_red);
    r.set_alpha(0.5);
    r.draw_rectangle(0, 0, 7, 7, false);
    // Mask, blending and alpha are renderer state that outlasts this draw, so each is put back
    // before the target is left.
    r.gpu_set_colorwriteenable(true, true, true, true);
    r.gpu_set_blendenable(true);
    r.set_alpha(1);
    r.surface_reset_target();
  };
  frame();
  // The surface is read directly because its alpha would not show as such in the window.
  std::vector<std::uint8_t> px = renderer.read_pixels(surface);
  ASSERT_EQ(px.size(), 8u * 8 * 4);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 255);
  EXPECT_EQ(px[3], 128);
}

TEST_F(WindowTest, additive_blending_adds_and_normal_blending_covers) {
  hook->draw = [&](rt::Renderer& r) {
    r.set_colour(rt::make_colour_rgb(100, 0, 0));
    r.draw_rectangle(0, 0, 19, 19, false);
    // The two rectangles overlap from x 10 to 19, where the channels add up to (100, 100, 0); the
    // samples at 5, 15 and 25 fall left of, in and right of the overlap.
    r.gpu_set_blendmode(rt::BlendMode::Add);
    r.set_colour(rt::make_colour_rgb(0, 100, 0));
    r.draw_rectangle(10, 0, 29, 19, false);
    r.gpu_set_blendmode(rt::BlendMode::Normal);
    r.set_colour(rt::c_white);
  };
  frame();
  EXPECT_EQ(rgb(5, 5), (Rgb{100, 0, 0}));
  EXPECT_EQ(rgb(15, 5), (Rgb{100, 100, 0}));
  EXPECT_EQ(rgb(25, 5), (Rgb{0, 100, 0}));
}

TEST_F(WindowTest, shader_pass_turns_colour_gray_with_uniforms_accepted) {
  hook->draw = [&](rt::Renderer& r) {
    r.shader_set(r.shader_find("shd_gray"));
    r.set_colour(rt::c_red);
    r.draw_rectangle(0, 0, 9, 9, false);
    r.shader_set(r.shader_find("shd_gaussian_horizontal"));
    // Uniforms go to the shader that is set at the time, so they follow shader_set.
    r.shader_set_uniform_f("resolution", {640, 480});
    r.shader_set_uniform_f("blur_amount", {0});
    r.draw_rectangle(20, 0, 29, 9, false);  // no blur: red stays red
    r.shader_reset();
    r.set_colour(rt::c_white);
  };
  frame();
  // 76 is 255 * 0.299, the usual luma weight of red.
  EXPECT_EQ(rgb(5, 5), (Rgb{76, 76, 76}));
  EXPECT_EQ(rgb(25, 5), kRed);
  EXPECT_EQ(renderer.shader_find("shd_space") >= 0 && renderer.shader_find("shd_kaleidoscope") >= 0, true);
}

TEST_F(WindowTest, two_pass_blur_spreads_a_dot_both_ways) {
  const int dot = renderer.surface_create(64, 64), work = renderer.surface_create(64, 64);
  hook->draw = [&](rt::Renderer& r) {
    r.surface_set_target(dot);
    r.draw_clear_alpha(rt::c_black, 1);
    r.draw_rectangle(28, 28, 36, 36, false);
    r.surface_reset_target();
    // The first pass blurs sideways into the work surface, and the second blurs that result up and
    // down on its way to the frame. The dot's 28 to 36 thus appears at 128 to 136, with its centre
    // at 132.
    r.surface_set_target(work);
    r.shader_set(r.shader_find("shd_gaussian_horizontal"));
    r.shader_set_uniform_f("resolution", {64, 64});
    r.shader_set_uniform_f("blur_amount", {1});
    r.draw_surface(dot, 0, 0);
    r.surface_reset_target();
    r.shader_set(r.shader_find("shd_gaussian_vertical"));
    r.shader_set_uniform_f("resolution", {64, 64});
    r.shader_set_uniform_f("blur_amount", {1});
    r.draw_surface(work, 100, 100);
    r.shader_reset();
  };
  frame();
  const int centre = rgb(132, 132)[0];
  EXPECT_GT(centre, 0);
  EXPECT_LT(centre, 255);
  // Samples 5 pixels outside the dot must have caught some light, and those 20 pixels outside
  // none, which bounds the blur's reach.
  EXPECT_GT(rgb(136 + 5, 132)[0], 0);   // spread sideways by the first pass
  EXPECT_GT(rgb(132, 128 - 5)[0], 0);   // and up and down by the second
  EXPECT_EQ(rgb(136 + 20, 132), kBlack);
  EXPECT_EQ(rgb(132, 128 - 20), kBlack);
}

TEST_F(WindowTest, camera_view_maps_room_into_the_application_surface) {
  renderer.set_view(1000, 1000, 320, 240);  // zoom 2
  hook->draw = [&](rt::Renderer& r) {
    r.set_colour(rt::c_red);
    r.draw_rectangle(1010, 1010, 1010, 1010, false);
    r.set_colour(rt::c_white);
  };
  frame();
  // Room pixel 1010 is 10 from the view's edge, and 640 / 320 doubles it: it fills 20 and 21, and
  // 22 is already outside.
  EXPECT_EQ(rgb(20, 20), kRed);
  EXPECT_EQ(rgb(21, 21), kRed);
  EXPECT_EQ(rgb(22, 22), kBlack);
}

}  // namespace
}  // namespace test
