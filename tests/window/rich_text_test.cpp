// The rich-text markup as styled runs.
#include <gtest/gtest.h>

#include "runtime/draw/colour.h"
#include "runtime/text/rich_text.h"

namespace {

using rt::RichRun;
using Kind = rt::RichRun::Kind;

// The defaults are the style in force before a tag is read, so an expected run names only what its
// tags changed. The kind is fixed to Text; sprite and line-break runs are spelled out in braces
// instead.
RichRun text(std::string s, double scale = 1, std::string font = "", int colour = rt::c_white) {
  return {Kind::Text, std::move(s), scale, std::move(font), colour};
}

TEST(RichText, tags_become_styles_that_carry_over_lines) {
  struct Case {
    std::string markup;
    std::vector<RichRun> want;
  };
  // Empty markup gives no runs, not one empty run. A doubled bracket becomes one literal bracket
  // inside the run around it, so "[[x]" is the single run "[x]". A line break is a run of its own
  // and carries the style in force, here scale 1.5 and red.
  const std::vector<Case> cases = {
      {"plain", {text("plain")}},
      {"", {}},
      {"[scale,2]big", {text("big", 2)}},
      {"[c_red]a[c_gray]b[c_orange]c[c_white]d",
       {text("a", 1, "", rt::c_red), text("b", 1, "", rt::c_gray), text("c", 1, "", rt::c_orange), text("d")}},
      {"[font_chs]你[font_menu]m[font_dialog]d[font_brassnum]1",
       {text("你", 1, "font_chs"), text("m", 1, "font_menu"), text("d", 1, "font_dialog"), text("1", 1, "font_brassnum")}},
      {"[[x]", {text("[x]")}},
      {"a[spr_medal]b[spr_horse]",
       {text("a"), {Kind::Sprite, "spr_medal", 1, "", rt::c_white}, text("b"), {Kind::Sprite, "spr_horse", 1, "", rt::c_white}}},
      {"[scale,1.5][c_red]a\nb",
       {text("a", 1.5, "", rt::c_red), {Kind::LineBreak, "", 1.5, "", rt::c_red}, text("b", 1.5, "", rt::c_red)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(rt::parse_rich_text(c.markup), c.want);
  }
}

TEST(RichText, brackets_that_are_no_tag_stay_text) {
  for (std::string s : {"[unknown]", "[scale,x]", "[scale,-1]", "[scale,]", "a[b", "[c_red", "]", "[[", "[[c_red]"}) {
    SCOPED_TRACE(s);
    // The runs are joined because the test fixes the text that comes out, not how many runs a
    // rejected tag is split into.
    std::string joined;
    for (const RichRun& r : rt::parse_rich_text(s)) {
      EXPECT_EQ(r.kind, Kind::Text);
      EXPECT_EQ(r.colour, rt::c_white);
      joined += r.text;
    }
    // Only a leading "[[" changes the text, by losing one bracket: "[[c_red]" reads "[c_red]" and
    // stays white. The other inputs must come back unaltered.
    const std::string want = s == "[[" ? "[" : s == "[[c_red]" ? "[c_red]" : s;
    EXPECT_EQ(joined, want);
  }
}

}  // namespace
