/*
 * Fills the game's TyperServices with small functions that forward to input, flags, audio and the
 * renderer. They hold the game by reference, so it must outlive them.
 */
#include "text/typer_wiring.h"

#include "core/flags/flag_constants.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "text/typer_services.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "text/glyph_drawing.h"

namespace hw {

void wire_typer_services(Game& game) {
  TyperServices& s = game.state<TyperServices>();
  s.read_keys = [&game] {
    return TyperKeys{.confirm = Input_IsPressed(game, INPUT::CONFIRM),
                     .cancel = Input_IsPressed(game, INPUT::CANCEL),
                     .left = Input_IsPressed(game, INPUT::LEFT),
                     .right = Input_IsPressed(game, INPUT::RIGHT)};
  };
  // Writer and reader use the same temporary flag, so an answer stored by the dialog box is the
  // one read back.
  s.set_choice_flag = [&game](double choice) { Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE, choice); };
  s.get_choice_flag = [&game] { return Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE); };
  s.play_voice = [&game](std::string_view sound) {
    rt::SoundId id = game.audio().find_sound(sound);
    if (id < 0) return false;
    // A copy still sounding is stopped first, so quick letters restart the voice instead of piling
    // up.
    game.audio().stop_sound(id);
    game.audio().play(id, rt::kEffectPriority, false);
    return true;
  };
  s.play_sound = [&game](std::string_view sound) { play_sound(game, sound); };

  // Shared between metrics and the drawing function, so text is measured and drawn with the same
  // font object, which lives as long as either holds it.
  auto fonts = std::make_shared<FontLibraryMetrics>(game.renderer().fonts());
  s.metrics = fonts;
  s.draw_glyphs = [&game, fonts](std::span<const GlyphQuad> quads) { draw_glyph_quads(game.renderer(), *fonts, quads); };
  s.measure_rich_text = [&game](std::string_view font, std::string_view markup) {
    return measure_rich_text_in(game.renderer(), font, markup);
  };
  s.draw_rich_text = [&game](std::string_view font, double x, double y, std::string_view markup) {
    draw_rich_text_at(game.renderer(), font, x, y, markup);
  };
}

}  // namespace hw
