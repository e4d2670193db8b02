/*
 * Runs a typing engine without a game, feeding it scripted keys and turning what it types into a
 * string. The service callbacks write to lists owned by the rig, while glyphs reach the sink,
 * whose frame text is emptied before each step and read after it. Engine state carries over from
 * one run() to the next, but the frame numbers of the keys start again at 0.
 */
#include "text/typer_fixture.h"

namespace test {

// U+4F60 takes the three-byte branch and gives E4 BD A0.
std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (c >> 18)));
    s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return s;
}

namespace {
// The callbacks hold references, so both lists must outlive the returned services.
hw::TyperServices make_services(std::vector<std::string>& sounds, std::vector<double>& flags) {
  hw::TyperServices sv;
  sv.metrics = fake_metrics();
  sv.play_voice = [&sounds](std::string_view s) {
    sounds.emplace_back(s);
    return true;
  };
  sv.play_sound = [&sounds](std::string_view s) { sounds.emplace_back(s); };
  sv.set_choice_flag = [&flags](double v) { flags.push_back(v); };
  return sv;
}
}  // namespace

EngineRig::EngineRig(const std::string& markup)
    : services(make_services(sounds, choice_flags)),
      engine({.services = &services, .sprites = &sprites, .random = &random}, sink) {
  engine.text() = markup;
}

std::string EngineRig::run(int frames, const std::map<int, std::string>& keys) {
  std::string trace;
  for (int f = 0; f < frames; ++f) {
    hw::TyperKeys k;
    if (auto it = keys.find(f); it != keys.end()) {
      // One frame can hold several keys: "lc" presses left and confirm together.
      for (char c : it->second) {
        k.confirm |= c == 'c';
        k.cancel |= c == 'x';
        k.left |= c == 'l';
        k.right |= c == 'r';
      }
    }
    sink.frame_text.clear();
    engine.end_step(k);
    // A bar goes between frames even when nothing was typed, so "a||" means three frames.
    if (f) trace += '|';
    trace += sink.frame_text;
  }
  return trace;
}

}  // namespace test
