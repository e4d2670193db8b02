#pragma once
// What typers need from the rest of the game, as seams the game wires up: glyph metrics, input,
// the choice flag, sounds, the board surface and the glyph drawer. Every seam may be left empty;
// an empty one does nothing (no key pressed, no sound, no board, nothing drawn).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/text/rich_layout.h"
#include "text/command_table.h"
#include "text/glyph_metrics.h"
#include "text/glyph_quads.h"

namespace hw {

using RichTextSize = rt::TextSize;

struct TyperKeys {
  bool confirm = false, cancel = false, left = false, right = false;  // pressed this frame
};

struct TyperServices {
  // Font metrics: the game wires the real fonts; on its own, a pixel-font cell.
  std::shared_ptr<const GlyphMetrics> metrics = std::make_shared<FixedGlyphMetrics>();
  // The logical inputs pressed this frame.
  std::function<TyperKeys()> read_keys;
  // `FLAG_TEMP::TYPER_CHOICE`: written when a heart choice is confirmed, read by game commands.
  std::function<void(double)> set_choice_flag;
  std::function<double()> get_choice_flag;
  // Plays a voice blip: stops playing instances of that sound first, then plays it once
  // (priority 0, no loop). Returns false when no such sound exists.
  std::function<bool(std::string_view sound)> play_voice;
  // Plays a sound effect once (priority 0, no loop), when it exists.
  std::function<void(std::string_view sound)> play_sound;
  // Switches the drawing target to the board's interior surface; false when no board exists.
  std::function<bool()> begin_board_surface;
  std::function<void()> end_board_surface;
  // Draws glyph quads with the real fonts, on the current target.
  std::function<void(std::span<const GlyphQuad>)> draw_glyphs;
  // The rich-text renderer (bracket markup): the unscaled size of a text in a font, and drawing
  // one on the current target in white, starting in that font. Unwired, texts measure 0 by 0.
  std::function<RichTextSize(std::string_view font, std::string_view markup)> measure_rich_text;
  std::function<void(std::string_view font, double x, double y, std::string_view markup)> draw_rich_text;

  CommandTable commands = CommandTable::with_builtins();
};

class Game;
// Adds a typer command for every typer of the game (the game commands: portraits, sounds,
// battle, menus); a command of the same name is replaced.
void register_typer_command(Game& game, std::string name, CommandHandler handler);

}  // namespace hw
