// The headless renderer takes every call game code can make, odd arguments included, and keeps
// the state those calls leave (surfaces, targets, GPU state) exactly as the window back end does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "runtime/draw/particles.h"
#include "runtime/draw/sprite_art.h"
#include "support/headless_runtime.h"

namespace {

// Both drawing events hand the renderer to the same callback, so one frame runs it twice, once in
// each pass. `paint` has to be set before the first frame, because calling an empty std::function
// throws.
struct Painter : rt::Instance {
  std::function<void(rt::Renderer&)> paint;
  void on_draw() override { paint(runtime().renderer()); }
  void on_draw_gui() override { paint(runtime().renderer()); }
};

// The calls are made from inside the draw events, where a pass has a target of its own. The
// particle system is created outside them, so its particles carry over from one pass to the next.
TEST(HeadlessDrawing, accepts_every_call_and_keeps_the_state_they_leave) {
  test::HeadlessRuntime h;
  h.runtime.classes().add<Painter, rt::Instance>("painter");
  h.runtime.add_room({.name = "room_test"});
  rt::load_sprite_art(h.runtime);
  h.runtime.start();
  const rt::SpriteId heart = h.runtime.sprites().find("spr_battle_soul_red");
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  const std::array<rt::Point, 5> points{{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}};
  rt::ParticleSystems& particles = h.renderer.particles();
  const int system = particles.system_create();
  // Equal bounds leave no chance in the life of a particle. The last pass bursts again before its
  // single update, so live particles remain for the count below.
  const int type = particles.type_create({.shape = rt::ParticleShape::Disk, .life_min = 5, .life_max = 5});

  // Proves that the lambda ran at all: the expectations inside it would otherwise go unchecked
  // without a failure.
  int passes = 0;
  h.runtime.create<Painter>()->paint = [&](rt::Renderer& r) {
    ++passes;
    // The real sprite comes first, so the first sprite on record must be the heart. The other two
    // ids stand for no sprite and a sprite never loaded.
    for (rt::SpriteId s : {heart, rt::SpriteId{-1}, rt::SpriteId{9999}}) {
      r.draw_sprite_ext(s, kNan, 10, 10, -1, 2, 45, rt::c_white, 0.5);
      r.draw_sprite_stretched_ext(s, -3, 0, 0, 0, 0, rt::c_white, 1);
      r.draw_sprite_part_ext(s, 1e9, -5, -5, 1e6, 1e6, 0, 0, 1, 1, rt::c_white, 1);
    }
    r.draw_rectangle(0, 0, 10, 10, true);
    r.draw_line_width(0, 0, 0, 0, 3);
    r.draw_circle(50, 50, 0, false);
    r.draw_triangle(0, 0, 1, 1, 2, 2, true);
    r.draw_primitive(rt::Primitive::TriangleFan, points);
    r.draw_primitive(rt::Primitive::TriangleStrip, std::span(points).first(2));
    r.draw_text(0, 0, "");
    // The text mixes a line break, multi-byte characters and a lone 0xff byte, which is never
    // valid UTF-8.
    r.draw_text_ext_transformed_colour(0, 0, "Hi\n你好\xff", 0, 2, 2, 30, 1, 2, 3, 4, 0.5);
    // Tags stand next to a doubled bracket, a name that need not exist, and a bracket left open at
    // the very end.
    r.draw_text_rich(0, 0, "[scale,2][c_red]x[spr_medal][[[font_nothing]y[");

    const int surface = r.surface_create(0, 100000);  // clamped to a size that can exist
    EXPECT_EQ(r.surface_width(surface), 1);
    EXPECT_EQ(r.surface_height(surface), 8192);
    EXPECT_TRUE(r.surface_set_target(surface));
    EXPECT_EQ(r.current_target(), surface);
    r.draw_clear_alpha(rt::c_black, 0);
    r.gpu_set_blendmode(rt::BlendMode::Add);
    r.gpu_set_colorwriteenable(false, false, false, true);
    r.shader_set(r.shader_find("shd_gaussian_horizontal"));
    // Five values are one more than the widest GLSL vector takes.
    r.shader_set_uniform_f("size", {1, 2, 3, 4, 5});
    r.draw_surface_ext(surface, 0, 0, 1, 1, 0, rt::c_white, 1);  // into itself
    r.surface_copy_frame(surface);
    r.surface_free(surface);  // refused while drawn into
    EXPECT_TRUE(r.surface_exists(surface));
    r.surface_reset_target();
    r.surface_reset_target();  // one pop too many keeps the pass's own target
    EXPECT_NE(r.current_target(), surface);
    // The same call that was refused above succeeds now that the surface is no longer a target.
    r.surface_free(surface);
    EXPECT_FALSE(r.surface_exists(surface));
    // The refusal leaves the target alone, so no reset is paired with it.
    EXPECT_FALSE(r.surface_set_target(surface));
    r.draw_surface(surface, 0, 0);
    r.draw_surface_part_ext(rt::kApplicationSurface, -1, -1, 1e6, 1e6, 0, 0, 1, 1, rt::c_white, 1);
    r.surface_free(rt::kApplicationSurface);
    EXPECT_TRUE(r.surface_exists(rt::kApplicationSurface));
    // An unknown shader id reads back as -1, whatever was set before it.
    r.shader_set(99);
    EXPECT_EQ(r.shader_current(), -1);
    r.shader_reset();
    r.gpu_set_colorwriteenable(true, true, true, true);
    r.gpu_set_blendmode(rt::BlendMode::Normal);

    particles.burst(system, 5, 5, type, 20, h.runtime.random());
    // Neither of these ids came from a create call here, so the burst must simply be put up with.
    particles.burst(system + 7, 5, 5, type + 7, 20, h.runtime.random());
    particles.update(system);
    particles.draw(system, r);
  };

  h.frames(2);
  // Two frames with two drawing events each.
  EXPECT_EQ(passes, 4);
  EXPECT_GT(particles.count(system), 0);
  ASSERT_FALSE(h.renderer.sprites.empty());
  EXPECT_EQ(h.renderer.sprites.front().sprite, heart);
  // Four passes draw one rectangle each, yet two are on record, which fits a list holding one
  // frame's two passes.
  EXPECT_EQ(h.renderer.rectangles.size(), 2u);
  EXPECT_TRUE(h.renderer.read_pixels(rt::kWindowTarget).empty());

  test::ScratchDir dir;
  EXPECT_FALSE(h.renderer.save_screenshot("shot.png"));  // nothing to read back: reported, no file
  EXPECT_FALSE(std::filesystem::exists("shot.png"));
}

}  // namespace
