/*
 * Turns text sprite descriptions and PNG strips into registered sprites with pixel frames,
 * bounding boxes and masks. load_sprite_art hands each art file to parse_sprite_art, which walks
 * it line by line and fills one SpriteBuilder per sprite. Frames reach a builder either as text
 * rows, held until something closes the frame, or at once from an image line. Origin, box and
 * masks are worked out by finish after the whole text is read, since they need the final size and
 * all frames. Problems are collected as messages and parsing goes on.
 */
#include "runtime/draw/sprite_art.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/runtime.h"

namespace rt {
namespace {

// Splits at runs of blanks. '\r' counts as a blank, so files with CRLF line ends parse the same.
// The words are views into the line and last only as long as its text.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be a number: "8" passes, "8px" fails because characters are left over.
bool to_number(std::string_view s, double& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool parse_hex_colour(std::string_view s, std::uint32_t& rgba) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned value = 0;
  auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  // Six digits mean opaque. "#ff2030" becomes 0xff2030ff here and 0xff3020ff after the byte swap
  // below, with red in the lowest byte.
  if (s.size() == 7) value = (value << 8) | 0xFF;
  // #RRGGBBAA -> bytes R,G,B,A in memory
  rgba = ((value >> 24) & 255) | (((value >> 16) & 255) << 8) | (((value >> 8) & 255) << 16) | ((value & 255) << 24);
  return true;
}

constexpr std::array<std::pair<std::string_view, MaskKind>, 4> kMaskNames{{
    {"rectangle", MaskKind::Rectangle},
    {"rotated", MaskKind::RotatedRectangle},
    {"ellipse", MaskKind::Ellipse},
    {"precise", MaskKind::Precise},
}};

// Builds one sprite from what its block declared.
struct SpriteBuilder {
  ArtSprite sprite;
  // Indexed by ASCII code. The known table tells a declared letter from one whose palette entry is
  // merely the initial 0.
  std::array<std::uint32_t, 128> palette{};
  std::array<bool, 128> known{};
  std::vector<std::string> rows;  // rows of the frame being read
  bool origin_centre = false;
  int strip = 1;

  // Turns the held rows into a frame. With no rows it does nothing, so the first `frame` line adds
  // no empty picture. The first row sets the width: a shorter row leaves transparent pixels at its
  // right, a longer one is cut, and both report an error while the frame is kept. line_no is the
  // line that closed the frame, not the faulty row.
  void end_frame(std::vector<std::string>& errors, int line_no) {
    if (rows.empty()) return;
    const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y) {
      const std::string& row = rows[static_cast<std::size_t>(y)];
      if (static_cast<int>(row.size()) != w) {
        errors.push_back("line " + std::to_string(line_no) + ": rows of a frame differ in width");
      }
      for (int x = 0; x < w && x < static_cast<int>(row.size()); ++x) {
        auto c = static_cast<unsigned char>(row[static_cast<std::size_t>(x)]);
        // Pixels start at 0, which is transparent, so '.' needs no write. The test for 128 keeps
        // the index inside the two tables.
        if (c == '.' || c >= 128) continue;
        if (!known[c]) {
          errors.push_back("line " + std::to_string(line_no) + ": unknown palette letter '" + std::string(1, char(c)) + "'");
          continue;
        }
        pixels[static_cast<std::size_t>(y) * w + x] = palette[c];
      }
    }
    add_frame(w, h, std::move(pixels), errors, line_no);
    rows.clear();
  }

  // The first frame fixes the sprite's size; a later one of another size is reported and dropped,
  // so the stored frames all match info.
  void add_frame(int w, int h, std::vector<std::uint32_t> pixels, std::vector<std::string>& errors, int line_no) {
    if (!sprite.frames.empty() && (w != sprite.info.width || h != sprite.info.height)) {
      errors.push_back("line " + std::to_string(line_no) + ": frame size differs from the first frame");
      return;
    }
    sprite.info.width = w;
    sprite.info.height = h;
    sprite.frames.push_back(std::move(pixels));
  }

  void finish() {
    SpriteInfo& info = sprite.info;
    info.frames = std::max<int>(1, static_cast<int>(sprite.frames.size()));
    // A sprite without pictures still gets one transparent frame, in step with the frame count of
    // at least 1 above.
    if (sprite.frames.empty()) sprite.frames.emplace_back(static_cast<std::size_t>(info.width) * info.height, 0u);
    // Centring waits until here because the size is unknown when the origin line is read. It
    // replaces a numeric origin from the same block. The division is whole: width 15 gives 7.
    if (origin_centre) {
      info.xorigin = info.width / 2;
      info.yorigin = info.height / 2;
    }
    // The box starts inside out, so the first opaque pixel sets all four sides. The sides are
    // inclusive: pixels in columns 3 to 9 give left 3 and right 9.
    int left = info.width, top = info.height, right = -1, bottom = -1;
    for (const auto& frame : sprite.frames) {
      std::vector<std::uint8_t> mask(frame.size(), 0);
      for (int y = 0; y < info.height; ++y)
        for (int x = 0; x < info.width; ++x) {
          // Any alpha above 0 counts as opaque, for the box and the mask alike.
          if ((frame[static_cast<std::size_t>(y) * info.width + x] >> 24) == 0) continue;
          mask[static_cast<std::size_t>(y) * info.width + x] = 1;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      if (info.mask == MaskKind::Precise) info.pixel_masks.push_back(std::move(mask));
    }
    // No opaque pixel was found, so the inside-out box is replaced by zeros.
    if (right < 0) left = top = right = bottom = 0;
    info.bbox = {left, top, right, bottom};
  }
};

// Cuts a picture into b.strip frames side by side. The count is read now, so a `strip` line must
// come before its `image` line. Columns left over are ignored: 66 pixels in 4 frames give 16 each
// and drop the last 2.
void load_png_frames(SpriteBuilder& b, const std::filesystem::path& file, std::vector<std::string>& errors, int line_no) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which the 4-byte steps below rely on.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    errors.push_back("line " + std::to_string(line_no) + ": cannot read " + file.string());
    return;
  }
  const int frame_w = w / std::max(1, b.strip);
  for (int f = 0; f < b.strip && frame_w > 0; ++f) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frame_w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < frame_w; ++x) {
        // Rows step by the full picture width, not the frame width. With w 64 and frame_w 16,
        // pixel (2, 3) of frame 1 is number 3 * 64 + 16 + 2 = 210, at byte 840.
        const unsigned char* p = data + (static_cast<std::size_t>(y) * w + f * frame_w + x) * 4;
        pixels[static_cast<std::size_t>(y) * frame_w + x] = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
      }
    b.add_frame(frame_w, h, std::move(pixels), errors, line_no);
  }
  stbi_image_free(data);
}

}  // namespace

ArtParseResult parse_sprite_art(std::string_view text, const std::filesystem::path& folder) {
  ArtParseResult result;
  std::vector<SpriteBuilder> built;
  bool in_frame = false;
  int line_no = 0;
  auto fail = [&](const std::string& why) { result.errors.push_back("line " + std::to_string(line_no) + ": " + why); };
  std::size_t pos = 0;
  // With <=, text that ends in a line break gives one last empty line, which is skipped. The loop
  // ends because pos becomes size + 1 after the last line.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    std::vector<std::string_view> w = words_of(line);
    // Comments are recognised before pixel rows, so a row cannot begin with '#'.
    if (w.empty() || w[0][0] == '#') continue;
    const std::string_view key = w[0];
    if (key == "sprite") {
      if (!built.empty()) built.back().end_frame(result.errors, line_no);
      in_frame = false;
      if (w.size() != 2) { fail("sprite needs one name"); continue; }
      built.emplace_back().sprite.info.name = std::string(w[1]);
      continue;
    }
    if (built.empty()) { fail("text before the first sprite"); continue; }
    SpriteBuilder& b = built.back();
    // Inside a frame a single word is a pixel row, unless it is `frame` or `sprite`. Lines of
    // several words are still read as settings, and a colour may follow the rows that use it, as
    // letters are looked up when the frame closes.
    if (in_frame && w.size() == 1 && key != "frame") {
      b.rows.emplace_back(key);
      continue;
    }
    if (key == "frame") {
      b.end_frame(result.errors, line_no);
      in_frame = true;
    } else if (key == "origin" && w.size() == 2 && w[1] == "center") {
      b.origin_centre = true;
    } else if (key == "origin" && w.size() == 3) {
      if (!to_number(w[1], b.sprite.info.xorigin) || !to_number(w[2], b.sprite.info.yorigin)) fail("bad origin");
    } else if (key == "mask" && w.size() == 2) {
      auto it = std::find_if(kMaskNames.begin(), kMaskNames.end(), [&](auto& m) { return m.first == w[1]; });
      if (it == kMaskNames.end()) fail("unknown mask kind"); else b.sprite.info.mask = it->second;
    } else if (key == "colour" && w.size() == 3 && w[1].size() == 1 && w[1][0] != '.' &&
               static_cast<unsigned char>(w[1][0]) < 128) {
      auto letter = static_cast<unsigned char>(w[1][0]);
      if (!parse_hex_colour(w[2], b.palette[letter])) fail("bad colour"); else b.known[letter] = true;
    } else if (key == "strip" && w.size() == 2) {
      // A fractional count is cut down: 2.9 gives 2.
      double n = 1;
      if (!to_number(w[1], n) || n < 1) fail("bad strip count"); else b.strip = static_cast<int>(n);
    } else if (key == "image" && w.size() == 2) {
      load_png_frames(b, folder / std::string(w[1]), result.errors, line_no);
    } else {
      fail("cannot read \"" + std::string(line) + "\"");
    }
  }
  // The last frame has no following line to close it.
  if (!built.empty()) built.back().end_frame(result.errors, line_no);
  for (SpriteBuilder& b : built) {
    b.finish();
    result.sprites.push_back(std::move(b.sprite));
  }
  return result;
}

// Tries the working directory, then the folder of the running program through Linux's /proc, and
// last the folder fixed at build time, which is returned without a check.
std::filesystem::path asset_folder() {
  std::error_code ec;
  // The source tree also has an assets/ folder, but only the run folder has the fonts.
  if (std::filesystem::is_directory("assets/fonts", ec)) return std::filesystem::absolute("assets", ec);
  const std::filesystem::path beside_program = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
  if (!ec && std::filesystem::is_directory(beside_program / "fonts", ec)) return beside_program;
  return std::filesystem::path(HARROWICK_RUN_DIR) / "assets";
}

void load_sprite_art(Runtime& runtime, const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "art", ec))
    if (entry.path().extension() == ".art") files.push_back(entry.path());
  if (ec) std::cerr << "sprites: cannot list " << (folder / "art").string() << ": " << ec.message() << "\n";
  // Directory order is unspecified; sorting registers the sprites in the same order on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ArtParseResult parsed = parse_sprite_art(text.str(), file.parent_path());
    for (const std::string& e : parsed.errors) std::cerr << file.filename().string() << " " << e << "\n";
    for (ArtSprite& s : parsed.sprites) {
      // The registry gives out the id under which the renderer then stores the frames, so add
      // comes first.
      SpriteId id = runtime.sprites().add(s.info);
      runtime.renderer().set_sprite_frames(id, s.info.width, s.info.height, s.frames);
    }
  }
}

}  // namespace rt
