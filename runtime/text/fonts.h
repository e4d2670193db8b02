#pragma once
// Fonts by name, on FreeType. Measurement needs no GPU, so the headless and the window back
// ends give the same numbers; glyph pictures go into an atlas only when something draws them.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/draw/atlas.h"

namespace rt {

using FontId = int;

struct Glyph {
  double advance = 0;        // pixels to the next glyph's pen position
  int left = 0, top = 0;     // picture offset from the pen position on the baseline (top: up)
  AtlasRect picture;         // page -1 until drawn, or when the glyph has no picture
  bool rasterised = false;
};

class FontLibrary {
 public:
  explicit FontLibrary(std::filesystem::path font_folder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  FontId add(std::string name, std::string file, int pixel_size);
  void alias(std::string name, FontId font);  // another name for a font
  FontId find(std::string_view name) const;   // -1 when unknown
  std::size_t size() const { return fonts_.size(); }

  // Metrics. An unknown font id measures as the first font.
  double glyph_width(FontId font, char32_t cp);
  double line_height(FontId font);
  double ascender(FontId font);
  double string_width(FontId font, std::u32string_view text);   // the widest line
  double string_height(FontId font, std::u32string_view text);  // lines * line height
  // The glyph with its picture in the atlas.
  const Glyph& drawn_glyph(FontId font, char32_t cp);
  Atlas& atlas() { return atlas_; }

 private:
  struct Font;
  Font& font(FontId id);
  Glyph& glyph(Font& f, char32_t cp, bool picture);
  bool open(Font& f);

  std::filesystem::path folder_;
  void* library_ = nullptr;  // FT_Library
  std::vector<std::unique_ptr<Font>> fonts_;
  std::unordered_map<std::string, FontId> by_name_;
  Atlas atlas_{1024};
};

// The fonts this project ships, under the names game code uses.
void add_game_fonts(FontLibrary& fonts);

}  // namespace rt
