// The fight's bubble markup in both languages: her voice, the speed of the language, each page
// after a pause and a clear, opened with its face unless it keeps the one before, and a page's
// own speed from that page on.
#include "fights/nimbra/nimbra_conventions.h"
#include "nimbra_rig.h"

namespace test {
namespace {

using NimbraConventions = NimbraTest;

TEST_F(NimbraConventions, bubble_markup_in_both_languages) {
  using namespace hw::nimbra;
  constexpr BubblePage pages[] = {
      {3, {"* One.", "* 一。"}},
      {kKeepFace, {"* Two.", "* 二。"}, BubbleSpeed{2, 4}},
      {0, {"* Three.", "* 三。"}},
  };
  start();
  const struct {
    double language;
    std::string markup;
  } cases[] = {
      {0, "{voice VOICE.TEOMAR}{speed 3}{nimbra_face 3}* One.{pause}{clear}{speed 2}* Two.{pause}{clear}"
          "{nimbra_face 0}* Three."},
      {1, "{voice VOICE.TEOMAR}{speed 5}{nimbra_face 3}* 一。{pause}{clear}{speed 4}* 二。{pause}{clear}"
          "{nimbra_face 0}* 三。"},
  };
  for (const auto& c : cases) {
    game().global.language = c.language;
    EXPECT_EQ(bubble(game(), pages), c.markup);
  }
}

}  // namespace
}  // namespace test
