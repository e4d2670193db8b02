#pragma once
// The game's twenty music streams: a table of styles and the composer that turns a style into a
// seamless looping piece.
#include <array>
#include <cstdint>
#include <span>

#include "synth.h"

namespace gen {

enum class Mode { Major, Minor, Dorian, Phrygian, Lydian, Mixolydian, HarmonicMinor, Pentatonic };
enum class Drums { None, Soft, Rock, Driving, March };
enum class Texture { Plain, Birds, Heartbeat, Rain, Arpeggio, Bells };

struct PieceStyle {
  const char* file;
  double seconds;  // about; the piece is a whole number of four-bar phrases
  double bpm;
  int root;  // MIDI note of the key's tonic, lead octave
  Mode mode;
  std::array<int, 4> chords;  // scale degrees, one chord per bar
  Wave lead, bass, pad;
  double density;  // chance of a lead note on each eighth
  Drums drums;
  Texture texture;
  double echo;  // feedback of a dotted-eighth echo on the lead
  std::uint32_t seed;
  int beats = 4;  // per bar: 4, or 3 for a waltz
};

std::span<const PieceStyle> music_table();
Buffer compose(const PieceStyle& style, int rate);

}  // namespace gen
