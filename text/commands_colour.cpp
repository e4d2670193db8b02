// Colours: the `color` preset (text with a matching shadow) and the one-or-four corner setters.
#include <array>
#include <string_view>

#include "text/command_args.h"
#include "text/typer_engine.h"

namespace hw {

namespace {

// The key colour of `color` and the two sets of four corners it stands for.
struct ColourPreset {
  int colour;
  Corners text;
  Corners shadow;
};

// Red sits in the low byte: 255 + 255 * 256 = 65535 is full red and green without blue.
constexpr int kYellow = 65535;
constexpr int kRed = 255;

constexpr std::array<ColourPreset, 2> kColourPresets{{
    {kYellow, corners(make_colour(255, 255, 195), make_colour(255, 255, 60)), corners(make_colour(76, 76, 0), make_colour(76, 76, 0))},
    {kRed, corners(make_colour(255, 195, 195), make_colour(255, 60, 60)), corners(make_colour(76, 0, 0), make_colour(76, 0, 0))},
}};

// Sets text and shadow together, so a shadow chosen earlier with `color_shadow` is replaced; the
// outline keeps its colour. The match is exact: 255 gives the red preset, 254 a flat 254.
void set_preset(GlyphLook& look, int colour) {
  for (const auto& p : kColourPresets) {
    if (p.colour != colour) continue;
    look.color_text = p.text;
    look.color_shadow = p.shadow;
    return;
  }
  look.color_text = corners(colour, colour);  // white and every other colour: flat
  // Without this reset, the dark yellow or red shadow of an earlier preset would stay behind a
  // flat colour.
  look.color_shadow = kDefaultShadow;
}

// Ties a command name to the corner field it writes, so one handler body serves the three setters.
struct CornerCommand {
  std::string_view name;
  Corners GlyphLook::*field;
};

constexpr std::array<CornerCommand, 3> kCornerCommands{{
    {"color_text", &GlyphLook::color_text},
    {"color_shadow", &GlyphLook::color_shadow},
    {"color_outline", &GlyphLook::color_outline},
}};

}  // namespace

void add_colour_commands(CommandTable& table) {
  table.add("color", [](CommandContext& ctx, CommandArgs args) {
    // A missing colour counts as white, like one of the wrong type.
    if (args.size() <= 1) set_preset(ctx.engine.state.look, args.empty() ? kWhite : colour_arg(args[0]));
  });
  for (const auto& c : kCornerCommands) {
    table.add(std::string(c.name), [field = c.field](CommandContext& ctx, CommandArgs args) {
      Corners& out = ctx.engine.state.look.*field;
      // One colour fills the four corners and four colours set them in field order. With none,
      // two, three or more than four, the corners stay as they were.
      if (args.size() == 1) {
        out.fill(colour_arg(args[0]));
      } else if (args.size() == 4) {
        for (std::size_t i = 0; i < 4; ++i) out[i] = colour_arg(args[i]);
      }
    });
  }
}

}  // namespace hw
