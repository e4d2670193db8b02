// Frame cost of a 2,000-glyph page with effects (shake, shadow, outline, colours), headless with
// the real fonts' metrics: typing it instantly in one frame, typing it glyph by glyph, and a frame
// with it fully shown (quads counted, or handed to the game's own glyph drawer).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/game.h"
#include "text/typer_services.h"
#include "runtime/backend/headless.h"
#include "runtime/backend/window_backends.h"
#include "text/text_typer.h"

namespace {

constexpr int kGlyphs = 2000;

// Builds the markup from a head that picks the typing mode, the effect tags, and one word repeated
// until kGlyphs letters are in.
std::string page(const std::string& head) {
  std::string markup = head + "{effect 0}{shadow true}{outline true}{color_text `red` `red` `blue` `blue`}";
  const std::string words = "Harrowick ";
  // The index i moves over letters and spaces alike while n counts letters alone, so spaces and
  // breaks come on top of the 2,000 glyphs.
  for (int i = 0, n = 0; n < kGlyphs; ++i) {
    char c = words[static_cast<std::size_t>(i) % words.size()];
    if (c == ' ') {
      // The word is ten characters with the space last, so this is reached at i = 9, 19, 29 and so
      // on, and at 59, 119 and so on the space becomes an ampersand. A stretch between two of them
      // holds 54 letters, so 2,000 letters make 37 full stretches and 2 letters over.
      markup += (i % 60 == 59) ? "&" : " ";
      continue;
    }
    markup += c;
    ++n;
  }
  return markup;
}

rt::Backends headless() { return rt::make_headless_backends().backends; }
rt::Backends window() {
  // Both variables must be set before the back ends are made, because the libraries read them
  // while starting up; the last argument makes them replace a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return rt::make_window_backends("bench").backends;
}

struct Rig {
  hw::Game game;
  std::size_t quads = 0;
  explicit Rig(bool count_quads = true, rt::Backends backends = headless()) : game(std::move(backends), hw::Boot::Bare) {
    // The hook keeps a pointer to this Rig, so a Rig must stay where it was built for as long as
    // its game steps.
    if (count_quads) game.state<hw::TyperServices>().draw_glyphs = [this](std::span<const hw::GlyphQuad> q) { quads += q.size(); };
    game.start();
  }
  hw::text_typer* make(const std::string& markup) {
    auto* t = game.create<hw::text_typer>(20, 20);
    t->set_text(markup);
    return t;
  }
};

void BM_TypeInstantPage(benchmark::State& state) {
  Rig rig;
  const std::string markup = page("{instant true}");
  for (auto _ : state) {
    auto* t = rig.make(markup);
    rig.game.step();
    benchmark::DoNotOptimize(t->glyphs().size());
    rig.game.destroy(*t);
    // This second step runs with the typer destroyed, so one iteration times two frames, the
    // typing and the clearing away, and the next page starts on an empty game.
    rig.game.step();
  }
  state.SetItemsProcessed(state.iterations() * kGlyphs);
}
BENCHMARK(BM_TypeInstantPage)->Unit(benchmark::kMillisecond);

void BM_FrameWhileTypingPage(benchmark::State& state) {
  Rig rig;
  const std::string markup = page("");
  hw::text_typer* t = rig.make(markup);
  for (auto _ : state) {
    // A finished page is swapped for a fresh one with the clock stopped, so the timed steps are
    // those of a page still being typed.
    if (t->engine().finished()) {
      state.PauseTiming();
      rig.game.destroy(*t);
      rig.game.step();
      t = rig.make(markup);
      state.ResumeTiming();
    }
    rig.game.step();
  }
}
BENCHMARK(BM_FrameWhileTypingPage)->Unit(benchmark::kMicrosecond);

void BM_FrameWithShownPage(benchmark::State& state) {
  Rig rig;
  auto* t = rig.make(page("{instant true}"));
  rig.game.step();
  t->override_alpha_enabled = true;
  for (auto _ : state) rig.game.step();
  // The step before the loop also adds to the quad count, hence the one extra frame in the
  // divisor.
  state.counters["quads_per_frame"] = static_cast<double>(rig.quads) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FrameWithShownPage)->Unit(benchmark::kMillisecond);

void BM_FrameWithShownPageThroughRenderer(benchmark::State& state) {
  Rig rig(false);
  auto* t = rig.make(page("{instant true}"));
  rig.game.step();
  t->override_alpha_enabled = true;
  for (auto _ : state) rig.game.step();
}
BENCHMARK(BM_FrameWithShownPageThroughRenderer)->Unit(benchmark::kMillisecond);

// The same frame drawn in a real window (SDL's offscreen driver), as the game shows it.
void BM_WindowFrameWithShownPage(benchmark::State& state) {
  Rig rig(false, window());
  auto* t = rig.make(page("{instant true}"));
  rig.game.step();
  t->override_alpha_enabled = true;
  for (auto _ : state) rig.game.step();
}
BENCHMARK(BM_WindowFrameWithShownPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
