#pragma once
// What a typer carries while it types: the look it gives each glyph, the cursor and the timing.
#include <array>
#include <optional>
#include <string>

#include "core/util/colours.h"
#include "runtime/sprite.h"
#include "text/typer_fonts.h"

namespace hw {

inline constexpr int kWhite = kColourWhite;

// Corners in the order top-left, top-right, bottom-left, bottom-right.
using Corners = std::array<int, 4>;

constexpr Corners corners(int top, int bottom) { return {top, top, bottom, bottom}; }
inline constexpr Corners kDefaultShadow = corners(make_colour(49, 49, 79), make_colour(15, 15, 115));

// Glyphs at exactly this depth draw into the battle board's surface, clipped to the board.
inline constexpr double kBoardGlyphDepth = -500;

inline constexpr double kEffectNone = -1;
inline constexpr double kEffectShake = 0;

// Copied into every glyph when it is typed; later changes leave typed glyphs alone.
struct GlyphLook {
  double scale_x = 1, scale_y = 1, angle = 0;
  bool shadow = false, outline = false;
  Corners color_text = corners(kWhite, kWhite);
  Corners color_shadow = kDefaultShadow;
  Corners color_outline = corners(make_colour(110, 110, 110), make_colour(110, 110, 110));
  double shadow_x = 0.5, shadow_y = 0.5;
  double alpha = 1, alpha_text = 1, alpha_shadow = 1, alpha_outline = 1;
  double effect = kEffectNone;
  bool gui = false;
};

// One glyph as the typer emits it; x and y are relative to the typer's position.
struct TypedGlyph {
  char32_t code = 0;  // 0 for an inline sprite
  rt::SpriteId sprite = -1;
  double sprite_image = 0;
  TyperFont font = TyperFont::dialog;
  double x = 0, y = 0, depth = 0;
  GlyphLook look;  // scales already include the font group's own
};

struct TyperState {
  GlyphLook look;  // look.scale_x/y are the typer's `_scale_x`/`_scale_y`
  int font = 0;
  double space_x = 0, space_y = 0;
  double depth = 0;
  double char_x = 0, char_y = 0;

  double speed = 0, char_frame_remain = 0, sleep = 0;
  bool paused = false, skippable = true, skipping = false, instant = false, skip_space = true;

  int voice = 0, voice_single = -1;
  bool voice_played = false;

  int choice = -1;  // -1 none, else the selected option
  std::array<double, 2> choice_x{}, choice_y{};
  std::optional<std::string> choice_macro;
};

}  // namespace hw
