// Feeds arbitrary bytes to the typer as markup: the first bytes script the keys of each frame,
// the rest is the text. Nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/random.h"
#include "runtime/sprite.h"
#include "text/typer_engine.h"

namespace {

struct NullSink : hw::TyperSink {
  std::size_t glyphs = 0;
  void emit(const hw::TypedGlyph&) override { ++glyphs; }
  void clear() override { glyphs = 0; }
  void end() override {}
};

constexpr int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const hw::TyperServices services = [] {
    hw::TyperServices sv;
    sv.play_voice = [](std::string_view) { return true; };
    sv.play_sound = [](std::string_view) {};
    sv.set_choice_flag = [](double) {};
    return sv;
  }();
  static const rt::SpriteRegistry sprites = [] {
    rt::SpriteRegistry r;
    r.add({.name = "spr_medal", .width = 12, .height = 12});
    return r;
  }();
  std::size_t script = size < kFrames ? size : kFrames;
  rt::Random random(1);
  NullSink sink;
  hw::TyperEngine engine({.services = &services, .sprites = &sprites, .random = &random}, sink);
  engine.text().assign(reinterpret_cast<const char*>(data + script), size - script);
  for (int f = 0; f < kFrames; ++f) {
    std::uint8_t k = f < static_cast<int>(script) ? data[f] : 0;
    engine.end_step({.confirm = (k & 1) != 0, .cancel = (k & 2) != 0, .left = (k & 4) != 0, .right = (k & 8) != 0});
  }
  return 0;
}
