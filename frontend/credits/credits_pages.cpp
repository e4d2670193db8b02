/*
 * Holds the credits text as a fixed table and turns a page index into markup. The body and the
 * page number are built separately from the same zero-based index, and both take the language as
 * an argument, so nothing here keeps state between calls.
 */
#include "frontend/credits/credits_pages.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/common/arrow_text.h"
#include "frontend/credits/obj_credits.h"

namespace hw {
namespace {

// Put before every body in both languages, so the table holds only text and row breaks.
constexpr std::string_view kBodyPrefix = "{font 1}{scale 2}{speed 1}{instant true}";

// One page in both languages, each with its own position. In the texts & ends a row and an escaped
// \& prints the sign itself.
struct Page {
  double english_x, english_y, chinese_x, chinese_y;
  std::string_view english, chinese;
};

// The names are our own team's handles and the free fonts and libraries we build on.
constexpr std::array<Page, kCreditsPages> kPages = {{
    {70, 70, 80, 60,
     "HarrowickEngine By hwk crew&MIREFALL Engine By hwk crew&Runtime: SDL2 \\& OpenGL&&"
     "Blue Soul \\& Platform \\& Bone By hwk&Space background Shader By hwk&Shop By hwk \\& qa&"
     "Developer Console By Dear ImGui&Mobile Control By hwk \\& qa&FreeType \\& OpenAL \\& Vorbis&"
     "By their open-source authors",
     "HarrowickEngine By hwk crew&MIREFALL Engine By hwk crew&运行库: SDL2 \\& OpenGL&&"
     "蓝魂和板子和骨头By hwk&星空背景着色器By hwk&商店By hwk \\& qa&开发者控制台By Dear ImGui&"
     "移动端控制By hwk \\& qa&FreeType \\& OpenAL \\& Vorbis&By 各自的开源作者"},
    {60, 70, 70, 60, "Fonts used&&GNU Unifont&By the GNU Unifont&project&&WenQuanYi Micro Hei&By the WenQuanYi project",
     "字体使用&&GNU Unifont&By GNU Unifont 项目&&文泉驿微米黑&By 文泉驿项目"},
    {40, 70, 50, 60,
     "Extra-Board and Cover-Board&Integrat By hwk&Codes to draw background effect By hwk&"
     "Initial achieve of Cover-Board By hwk&Completely achieve of Extra-Board By hwk&"
     "(Original codes are from hwk on git)&Test By qa etc.",
     "异形框&整合By hwk&绘制在减框上面的背景效果By hwk&减框原理+初步实现By hwk&"
     "加框原理+完全实现代码的MFE移植By hwk&(代码来自 hwk 的 git 仓库)&测试By qa等人"},
    {70, 70, 80, 60, "Special Thanks&&hwk crew&qa crew&the translators&the artists&every player",
     "特别感谢&&hwk crew&qa crew&各位译者&各位画师&每一位玩家"},
}};

}  // namespace

CreditsBody credits_body(int page, bool chinese) {
  // Out-of-range pages show the nearest one: -1 reads page 0, and a page past the end reads the
  // last.
  const Page& p = kPages[static_cast<std::size_t>(std::clamp(page, 0, kCreditsPages - 1))];
  const std::string_view text = chinese ? p.chinese : p.english;
  return {chinese ? p.chinese_x : p.english_x, chinese ? p.chinese_y : p.english_y,
          std::string(kBodyPrefix) + std::string(text)};
}

std::string credits_page_number(int page, bool chinese) {
  // The index counts from 0 but the reader's number from 1, so page 0 shows as 1. Unlike the body,
  // this number is not clamped.
  const std::string number = std::to_string(page + 1);
  // chosen stays false, so the number is never yellow. Page 0 gives a grey "<" and then a white
  // "Page 1/4>"; page 3 turns grey just before ">". The total of 4 is written out in both
  // languages and must change together with kCreditsPages.
  return "{scale 2}{instant true}" + arrow_text({.left = "<",
                                                 .middle = chinese ? "第" + number + "/4页" : "Page " + number + "/4",
                                                 .right = ">",
                                                 .first = page <= 0,
                                                 .last = page >= kCreditsPages - 1});
}

}  // namespace hw
