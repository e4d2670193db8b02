#pragma once
// An engine on its own: fixed fake metrics, a recording sink, scripted keys and recorded sounds.
#include <map>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "runtime/sprite.h"
#include "text/typer_engine.h"

namespace test {

// Dialog font: 10 wide, 20 high. Chinese font: 18 wide, 16 high. Menu font: 6 wide, 12 high.
inline std::shared_ptr<const hw::GlyphMetrics> fake_metrics() {
  std::array<hw::FixedGlyphMetrics::Entry, hw::kTyperFontNames.size()> t{};
  t[static_cast<std::size_t>(hw::TyperFont::dialog)] = {10, 10, 20};
  t[static_cast<std::size_t>(hw::TyperFont::chs)] = {9, 18, 16};
  t[static_cast<std::size_t>(hw::TyperFont::menu)] = {6, 6, 12};
  return std::make_shared<hw::FixedGlyphMetrics>(t);
}

std::string utf8(char32_t code);

struct RecordingSink : hw::TyperSink {
  std::vector<hw::TypedGlyph> glyphs;  // since the last clear
  int clears = 0;
  bool ended = false;
  std::string frame_text;  // glyphs emitted during the current frame
  void emit(const hw::TypedGlyph& g) override {
    glyphs.push_back(g);
    frame_text += g.sprite >= 0 ? std::string("#") : utf8(g.code);
  }
  void clear() override {
    glyphs.clear();
    ++clears;
  }
  void end() override { ended = true; }
};

struct EngineRig {
  std::vector<std::string> sounds;  // voices and effects, in order
  std::vector<double> choice_flags;
  hw::TyperServices services;
  rt::SpriteRegistry sprites;
  rt::Random random{7};
  RecordingSink sink;
  hw::TyperEngine engine;

  explicit EngineRig(const std::string& markup);

  // Runs frames; keys[i] is what is pressed in frame i (keys are given as letters:
  // c confirm, x cancel, l left, r right). Returns the glyphs typed per frame joined by '|'.
  std::string run(int frames, const std::map<int, std::string>& keys = {});
};

}  // namespace test
