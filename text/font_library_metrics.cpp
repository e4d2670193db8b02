/*
 * Resolves the typer's font names once, at construction, turning a negative lookup result into
 * font 0.
 */
#include "text/font_library_metrics.h"

#include <algorithm>

namespace hw {

FontLibraryMetrics::FontLibraryMetrics(rt::FontLibrary& fonts) : fonts_(&fonts) {
  for (std::size_t i = 0; i < kTyperFontNames.size(); ++i) ids_[i] = std::max(0, fonts.find(kTyperFontNames[i]));
}

}  // namespace hw
