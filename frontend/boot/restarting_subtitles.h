#pragma once
// The tips the restarting screen draws one of, in rich-text markup, by language.
#include <array>
#include <string_view>

namespace hw {

extern const std::array<std::string_view, 22> kRestartingSubtitlesEnglish;
extern const std::array<std::string_view, 38> kRestartingSubtitlesChinese;

}  // namespace hw
