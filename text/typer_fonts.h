/*
 * Gives meaning to the numbers in a typer's state: `font` indexes kFontGroups and `voice` indexes
 * kVoiceGroups. Layout then picks one of the group's two fonts by character code, and the engine
 * picks one of the voice's samples. Entries are found by position, so new ones belong at the end;
 * moving one changes what existing numbers select.
 */
#pragma once
// The typer's fixed tables: fonts, font groups (split at code 128: Latin, then Chinese) and voice
// groups with their sound names.
#include <array>
#include <string_view>

namespace hw {

// Must keep the order of kTyperFontNames, because font_name uses the value as an index.
enum class TyperFont { dialog, menu, battle, battle_chs, brom, drummel, wendal, chs };

inline constexpr std::array<std::string_view, 8> kTyperFontNames{
    "font_dialog", "font_menu", "font_battle", "font_battle_chs", "font_brom", "font_drummel", "font_wendal", "font_chs"};

inline std::string_view font_name(TyperFont f) { return kTyperFontNames[static_cast<std::size_t>(f)]; }

struct FontGroupFont {
  TyperFont font;
  // Added before scaling, so a gap of 1 at scale 2 takes 2 pixels.
  double gap;  // pixels after each glyph
  double scale_x = 1, scale_y = 1;
};

struct FontGroup {
  std::array<FontGroupFont, 2> fonts;  // [0] codes below 128, [1] codes from 128
  double line_gap;
};

// The last three groups name the same font twice, so the split at 128 changes nothing for them.
inline constexpr std::array<FontGroup, 6> kFontGroups{{
    {{{{TyperFont::dialog, 0}, {TyperFont::chs, 1}}}, 0},
    {{{{TyperFont::menu, 0}, {TyperFont::chs, 0}}}, 0},
    {{{{TyperFont::battle, 0}, {TyperFont::battle_chs, 1}}}, 1},
    {{{{TyperFont::brom, 1}, {TyperFont::brom, 1}}}, 0},
    {{{{TyperFont::drummel, 1}, {TyperFont::drummel, 1}}}, 0},
    {{{{TyperFont::wendal, 0}, {TyperFont::wendal, 0}}}, 0},
}};

inline constexpr int kVoiceSamplesMax = 7;

struct VoiceGroup {
  std::array<std::string_view, kVoiceSamplesMax> samples;
  // Has to equal the number of names given and be at least 1, as sample 0 is the fallback.
  int count;
};

inline constexpr std::array<VoiceGroup, 13> kVoiceGroups{{
    {{"snd_voice_default"}, 1},
    {{"snd_voice_typer"}, 1},
    {{"snd_voice_hessa"}, 1},
    {{"snd_voice_brom"}, 1},
    {{"snd_voice_drummel"}, 1},
    {{"snd_voice_korvath"}, 1},
    {{"snd_voice_wendal_0", "snd_voice_wendal_1", "snd_voice_wendal_2", "snd_voice_wendal_3", "snd_voice_wendal_4",
      "snd_voice_wendal_5", "snd_voice_wendal_6"},
     7},
    {{"snd_voice_velk"}, 1},
    {{"snd_voice_teomar"}, 1},
    {{"snd_voice_teomar_pellwyn"}, 1},
    {{"snd_voice_thistra"}, 1},
    {{"snd_voice_quorra"}, 1},
    {{"snd_voice_marlo"}, 1},
}};

}  // namespace hw
