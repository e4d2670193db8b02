/*
 * Holds the fixed table of music styles and hands it out as a read-only view. Each row fills a
 * PieceStyle by position, so its values must follow the field order in the struct, and a field
 * added in the middle would shift those after it. The last field, beats, may be left out: rows
 * ending in 3 are waltzes, the others take the default 4. The mode, drum and texture names come in
 * unqualified through the using enum lines, so those three enums must not share an enumerator
 * name. Seeds run from 11 to 30 in row order, one per piece.
 */
#include "music.h"

namespace gen {
namespace {

using enum Mode;
using enum Drums;
using enum Texture;

// The order is the order in which the game opens the streams.
constexpr PieceStyle kPieces[] = {
    {"bgm_bird.ogg", 30, 92, 76, Major, {0, 3, 4, 0}, Wave::Sine, Wave::Triangle, Wave::Sine, 0.35, None, Birds, 0.3, 11},
    {"bgm_gameover.ogg", 36, 66, 69, Minor, {0, 5, 3, 4}, Wave::Triangle, Wave::Sine, Wave::Sine, 0.45, None, Plain, 0.4, 12, 3},
    {"bgm_heartbeat.ogg", 30, 64, 57, Phrygian, {0, 1, 0, 6}, Wave::Sine, Wave::Sine, Wave::Triangle, 0.1, None, Heartbeat, 0.2, 13},
    {"bgm_menu_spring_autumn.ogg", 38, 100, 72, Major, {0, 5, 3, 4}, Wave::Triangle, Wave::Triangle, Wave::Sine, 0.6, Soft, Plain, 0.25, 14},
    {"bgm_menu_summer.ogg", 32, 120, 74, Mixolydian, {0, 6, 3, 0}, Wave::Pulse25, Wave::Square, Wave::Triangle, 0.7, Rock, Plain, 0.2, 15},
    {"bgm_menu_winter.ogg", 40, 78, 76, Dorian, {0, 3, 6, 4}, Wave::Sine, Wave::Sine, Wave::Triangle, 0.4, None, Bells, 0.45, 16, 3},
    {"bgm_jestwave.ogg", 30, 140, 72, Lydian, {0, 1, 4, 3}, Wave::Saw, Wave::Square, Wave::Pulse25, 0.75, Driving, Plain, 0.15, 17},
    {"bgm_bromdate.ogg", 30, 128, 71, Mixolydian, {0, 3, 6, 4}, Wave::Square, Wave::Saw, Wave::Triangle, 0.7, Rock, Arpeggio, 0.2, 18},
    {"bgm_shop.ogg", 40, 96, 70, Major, {1, 4, 0, 5}, Wave::Triangle, Wave::Sine, Wave::Sine, 0.5, Soft, Plain, 0.3, 19},
    {"bgm_glimmerhold.ogg", 43, 88, 69, HarmonicMinor, {0, 5, 3, 4}, Wave::Sine, Wave::Triangle, Wave::Saw, 0.35, None, Bells, 0.5, 20, 3},
    {"bgm_thinking.ogg", 35, 82, 67, Pentatonic, {0, 3, 1, 4}, Wave::Triangle, Wave::Sine, Wave::Sine, 0.3, Soft, Plain, 0.35, 21},
    {"loop_rain.ogg", 30, 60, 60, Minor, {0, 0, 0, 0}, Wave::Sine, Wave::Sine, Wave::Sine, 0, None, Rain, 0, 22},
    {"bgm_tollan.ogg", 32, 150, 69, Minor, {0, 5, 6, 4}, Wave::Square, Wave::Saw, Wave::Saw, 0.8, Driving, Plain, 0.15, 23},
    {"bgm_dorrit.ogg", 30, 160, 64, Phrygian, {0, 1, 6, 0}, Wave::Saw, Wave::Square, Wave::Pulse25, 0.8, Driving, Arpeggio, 0.1, 24},
    {"bgm_nimbra.ogg", 42, 138, 67, Minor, {0, 3, 4, 5}, Wave::Pulse25, Wave::Saw, Wave::Triangle, 0.75, Rock, Arpeggio, 0.2, 25},
    {"bgm_vosk_zhel.ogg", 90, 170, 65, HarmonicMinor, {0, 5, 1, 4}, Wave::Saw, Wave::Square, Wave::Saw, 0.85, Driving, Arpeggio, 0.12, 26},
    {"bgm_kv_p2_intro.ogg", 30, 72, 62, Phrygian, {0, 1, 0, 1}, Wave::Sine, Wave::Triangle, Wave::Saw, 0.2, None, Heartbeat, 0.45, 27},
    {"bgm_kv_p2_main.ogg", 90, 150, 62, Phrygian, {0, 1, 5, 4}, Wave::Square, Wave::Saw, Wave::Saw, 0.8, Driving, Arpeggio, 0.15, 28},
    {"bgm_brom_core.ogg", 180, 132, 64, Dorian, {0, 6, 5, 6}, Wave::Pulse25, Wave::Square, Wave::Square, 0.7, March, Arpeggio, 0.2, 29},
    {"bgm_draxel.ogg", 34, 144, 66, Dorian, {0, 2, 3, 4}, Wave::Square, Wave::Saw, Wave::Triangle, 0.75, Rock, Plain, 0.2, 30},
};

}  // namespace

// The span points into the static array, so it stays valid for the whole run and copies nothing.
// As an example of a row's timing, four bars of 4 beats at 92 bpm last 10.4 s, so 30 seconds is
// about three phrases.
std::span<const PieceStyle> music_table() { return kPieces; }

}  // namespace gen
