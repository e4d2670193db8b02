/*
 * Opens font faces on first use, measures text with them and rasterises glyphs into an atlas.
 * Registering a font only records its file and size; the first measurement or draw passes through
 * font(), which opens the face. Measuring and drawing then share glyph(), which keeps one entry
 * per character and font and renders a picture only when drawing asks for it. A font that cannot
 * be opened keeps its preset metrics and yields default glyph entries.
 */
#include "runtime/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <iostream>

namespace rt {

struct FontLibrary::Font {
  std::string name, file;
  int pixel_size = 16;
  FT_Face face = nullptr;
  // Set on the first attempt to open, successful or not, so a missing file is reported once and
  // not retried for every character.
  bool tried = false;
  double line_height = 16, ascender = 14;
  std::unordered_map<char32_t, Glyph> glyphs;
};

FontLibrary::FontLibrary(std::filesystem::path font_folder) : folder_(std::move(font_folder)) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) std::cerr << "fonts: FreeType did not start\n";
  library_ = lib;
}

FontLibrary::~FontLibrary() {
  // Faces belong to the library handle, so they must go before it does.
  for (auto& f : fonts_)
    if (f->face) FT_Done_Face(f->face);
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontId FontLibrary::add(std::string name, std::string file, int pixel_size) {
  auto f = std::make_unique<Font>();
  f->name = name;
  f->file = std::move(file);
  f->pixel_size = pixel_size;
  // Stands as the line height only if the face fails to open; open() replaces it otherwise.
  f->line_height = pixel_size;
  fonts_.push_back(std::move(f));
  FontId id = static_cast<FontId>(fonts_.size()) - 1;
  // Adding a name again points it at the new font, while the older one stays reachable by its id.
  by_name_[std::move(name)] = id;
  return id;
}

void FontLibrary::alias(std::string name, FontId font) { by_name_[std::move(name)] = font; }

FontId FontLibrary::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

FontLibrary::Font& FontLibrary::font(FontId id) {
  // Unknown ids, including the -1 from find(), fall back to the first font; the next line makes
  // sure one exists.
  if (id < 0 || static_cast<std::size_t>(id) >= fonts_.size()) id = 0;
  if (fonts_.empty()) add("font_fallback", "unifont.otf", 16);
  Font& f = *fonts_[static_cast<std::size_t>(id)];
  if (!f.tried) open(f);
  return f;
}

bool FontLibrary::open(Font& f) {
  f.tried = true;
  if (!library_) return false;
  const std::string path = (folder_ / f.file).string();
  if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &f.face) != 0) {
    std::cerr << "fonts: cannot open " << path << "\n";
    f.face = nullptr;
    return false;
  }
  FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(f.pixel_size));
  // FreeType gives these metrics in 1/64 pixel, so 896 means 14 pixels.
  f.ascender = static_cast<double>(f.face->size->metrics.ascender) / 64.0;
  f.line_height = std::max<double>(f.pixel_size, static_cast<double>(f.face->size->metrics.height) / 64.0);
  return true;
}

Glyph& FontLibrary::glyph(Font& f, char32_t cp, bool picture) {
  Glyph& g = f.glyphs[cp];
  // An entry made by measuring has an advance but no picture, so a later draw passes this check
  // and loads the glyph again with rendering.
  if (g.rasterised || (!picture && g.advance > 0) || !f.face) return g;
  FT_UInt index = FT_Get_Char_Index(f.face, cp);
  FT_Int32 flags = FT_LOAD_NO_BITMAP | (picture ? FT_LOAD_RENDER : 0);
  if (FT_Load_Glyph(f.face, index, flags) != 0) return g;
  FT_GlyphSlot slot = f.face->glyph;
  g.advance = static_cast<double>(slot->advance.x) / 64.0;
  if (!picture) return g;
  // Marked before the empty-bitmap return, so a space is not rendered again on each draw.
  g.rasterised = true;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0) return g;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      // Mono bitmaps pack eight pixels per byte, highest bit first: x = 10 reads bit 5 of row[1],
      // widened to 0 or 255.
      std::uint32_t coverage = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255u : row[x];
      pixels[static_cast<std::size_t>(y) * w + x] = 0x00FFFFFFu | (coverage << 24);
    }
  g.picture = atlas_.add(w, h, pixels.data());
  return g;
}

double FontLibrary::glyph_width(FontId id, char32_t cp) {
  Font& f = font(id);
  return glyph(f, cp, false).advance;
}

double FontLibrary::line_height(FontId id) { return font(id).line_height; }
double FontLibrary::ascender(FontId id) { return font(id).ascender; }

double FontLibrary::string_width(FontId id, std::u32string_view text) {
  double widest = 0, line = 0;
  for (char32_t cp : text) {
    if (cp == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    line += glyph_width(id, cp);
  }
  // The last line has no newline to close it, so it is compared here.
  return std::max(widest, line);
}

double FontLibrary::string_height(FontId id, std::u32string_view text) {
  // Empty text counts as one line, and a trailing newline adds another.
  auto lines = 1 + std::count(text.begin(), text.end(), U'\n');
  return static_cast<double>(lines) * line_height(id);
}

const Glyph& FontLibrary::drawn_glyph(FontId id, char32_t cp) {
  Font& f = font(id);
  return glyph(f, cp, true);
}

void add_game_fonts(FontLibrary& fonts) {
  FontId pixel = fonts.add("font_dialog", "unifont.otf", 16);
  // 14 px keeps a line of Chinese at twice the size within the screen where the labels stand.
  FontId chs = fonts.add("font_chs", "wqy-microhei.ttc", 14);
  // The typer's font groups and the fights' own fonts share our two faces.
  for (const char* name : {"font_menu", "font_brassnum", "font_battle", "font_brom", "font_drummel", "font_wendal",
                           "font_gravelin", "font_default"})
    fonts.alias(name, pixel);
  for (const char* name : {"font_battle_chs", "font_chs_enemy"}) fonts.alias(name, chs);
}

}  // namespace rt
