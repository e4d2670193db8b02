/*
 * Composes a piece of music from a PieceStyle. compose fixes the tempo and a whole number of
 * four-bar phrases, makes the buffer and a Score that refers to it, and lets one function per part
 * add its notes. The parts share the Score's noise generator, seeded by the style, so the order in
 * which they run decides what each one draws. Pad, bass and lead come before the echo, drums and
 * texture after it, so only the first three are echoed.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "music.h"

namespace gen {
namespace {

constexpr double kShortestSeconds = 30;

// Semitones above the root for each degree. Pentatonic has five degrees and the others seven, so
// callers wrap by the list's size.
std::vector<int> scale_of(Mode mode) {
  switch (mode) {
    case Mode::Major: return {0, 2, 4, 5, 7, 9, 11};
    case Mode::Minor: return {0, 2, 3, 5, 7, 8, 10};
    case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Phrygian: return {0, 1, 3, 5, 7, 8, 10};
    case Mode::Lydian: return {0, 2, 4, 6, 7, 9, 11};
    case Mode::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
    case Mode::HarmonicMinor: return {0, 2, 3, 5, 7, 8, 11};
    case Mode::Pentatonic: return {0, 2, 4, 7, 9};
  }
  // Never empty, because degree_note divides by the size.
  return {0};
}

// The piece as a grid of eighths on which the parts are placed.
struct Score {
  // References, so the style and the buffer must outlive the Score. The order of the members is
  // the order compose fills them in.
  const PieceStyle& style;
  Buffer& out;
  Noise noise;
  std::vector<int> scale;
  double beat;
  int bars;
  int beats;  // per bar

  // MIDI note of scale degree `degree` (any integer) above the root shifted by `octave`.
  double degree_note(int degree, int octave) const {
    auto n = static_cast<int>(scale.size());
    // C++ remainders keep the sign, so n is added to bring negative degrees into range. In a
    // seven-note scale degree -2 wraps to 5, one octave down; in Major that is 9 - 12, three
    // semitones below the root.
    int wrapped = ((degree % n) + n) % n;
    int octaves = (degree - wrapped) / n + octave;
    return style.root + scale[static_cast<std::size_t>(wrapped)] + 12 * octaves;
  }
  double bar_time(int bar) const { return bar * beats * beat; }
  // Four chords, given as scale degrees, repeat for the whole piece.
  int chord_root(int bar) const { return style.chords[static_cast<std::size_t>(bar % 4)]; }
  void tone(Wave wave, double note, double at, double seconds, double gain, Envelope env = {}) {
    out.add(Tone{.wave = wave, .hz = note_hz(note), .seconds = seconds, .gain = gain, .env = env}, at, true);
  }
};

// Stacks every other scale degree on the chord's root; in Major a chord on degree 0 gives 0, 4 and
// 7 semitones, played an octave below the root and held for the bar.
void add_pad(Score& s) {
  for (int bar = 0; bar < s.bars; ++bar)
    for (int third = 0; third < 3; ++third)
      s.tone(s.style.pad, s.degree_note(s.chord_root(bar) + 2 * third, -1), s.bar_time(bar), s.beats * s.beat,
             0.05, {.attack = 0.3, .decay = 0.5, .sustain = 0.8, .release = 0.4});
}

void add_bass(Score& s) {
  bool busy = s.style.drums == Drums::Driving || s.style.drums == Drums::March;
  // With four beats a bar this makes eight hits when busy, one without drums and four otherwise.
  int hits = busy ? 2 * s.beats : (s.style.drums == Drums::None ? 1 : s.beats);
  double step = s.beats * s.beat / hits;
  for (int bar = 0; bar < s.bars; ++bar)
    for (int i = 0; i < hits; ++i) {
      // Busy basses jump four degrees up on every fourth hit.
      int degree = s.chord_root(bar) + (busy && i % 4 == 3 ? 4 : 0);
      s.tone(s.style.bass, s.degree_note(degree, -2), s.bar_time(bar) + i * step, step * 0.8, busy ? 0.16 : 0.2,
             {.attack = 0.01, .decay = 0.1, .sustain = 0.6, .release = 0.08});
    }
}

// On the beat the tune lands on a note of the bar's chord (its root, third or fifth).
int nearest_chord_tone(int degree, int chord_root, int scale_size) {
  // Only a strictly closer note replaces the best so far, so ties go to the one found first: with
  // chord root 0, degree 3 lies between 2 and 4 and becomes 2.
  int best = chord_root;
  for (int octave = -1; octave <= 2; ++octave)
    for (int step : {0, 2, 4}) {
      int tone = chord_root + octave * scale_size + step;
      if (std::abs(tone - degree) < std::abs(best - degree)) best = tone;
    }
  return best;
}

// A two-bar motif per phrase half, played A A B A' so the tune has something to return to.
void add_lead(Score& s) {
  if (s.style.density <= 0) return;
  const int eighths = 2 * s.beats * 2;  // two bars
  // -100 marks a rest; it lies far outside the -2 to 9 that degrees are clamped to.
  std::vector<int> motif_a(eighths, -100), motif_b(eighths, -100);
  for (auto* motif : {&motif_a, &motif_b}) {
    int degree = static_cast<int>(s.noise.next_int(5));
    for (int i = 0; i < eighths; ++i) {
      bool strong = i % 4 == 0;
      // Every fourth eighth gets a note, the others with a chance of about the density. Strong
      // eighths skip the draw, and a rest skips the melodic step below, so changing the density
      // alters all that follows.
      if (!strong && s.noise.next() * 0.5 + 0.5 > s.style.density) continue;
      degree += static_cast<int>(s.noise.next_int(5)) - 2;
      degree = std::clamp(degree, -2, 9);
      (*motif)[static_cast<std::size_t>(i)] = degree;
    }
  }
  double eighth = s.beat / 2;
  Envelope env{.attack = 0.01, .decay = 0.15, .sustain = 0.5, .release = 0.12};
  for (int bar = 0; bar + 1 < s.bars; bar += 2) {
    // Sections 0 and 1 play motif A, 2 plays B, and 3 plays A raised by two degrees.
    int section = (bar / 2) % 4;
    const std::vector<int>& motif = section == 2 ? motif_b : motif_a;
    int lift = section == 3 ? 2 : 0;
    for (int i = 0; i < eighths; ++i) {
      int degree = motif[static_cast<std::size_t>(i)];
      if (degree == -100) continue;
      degree += lift;
      // Done after the lift, so the raised motif also lands on the chord. The division picks the
      // bar within the pair: with four beats, eighths 0 to 7 use the first bar's chord and 8 to 15
      // the second's.
      if (i % 4 == 0) degree = nearest_chord_tone(degree, s.chord_root(bar + i / (2 * s.beats)), static_cast<int>(s.scale.size()));
      // Every second eighth comes 12 percent of an eighth late, for a slight swing.
      double swing = (i % 2) ? eighth * 0.12 : 0;
      s.tone(s.style.lead, s.degree_note(degree, 0),
             s.bar_time(bar) + i * eighth + swing, eighth * 0.9, 0.12, env);
    }
  }
}

void add_drums(Score& s) {
  if (s.style.drums == Drums::None) return;
  double eighth = s.beat / 2;
  for (int bar = 0; bar < s.bars; ++bar)
    for (int i = 0; i < 2 * s.beats; ++i) {
      double at = s.bar_time(bar) + i * eighth;
      bool waltz = s.beats == 3;
      // In a bar of four beats Driving kicks on 0, 2, 4 and 6, March on 0, 4 and 6, and Soft only
      // on 0.
      bool kick = i == 0 || (s.style.drums != Drums::Soft && !waltz && i == 4) ||
                  (s.style.drums == Drums::Driving && i % 2 == 0) || (s.style.drums == Drums::March && i == 6);
      // Beats two and four, or two and three in a waltz; Soft has no snare.
      bool snare = s.style.drums != Drums::Soft && (waltz ? i == 2 || i == 4 : i == 2 || i == 6);
      if (kick)
        s.out.add(Tone{.hz = 130, .hz_end = 45, .seconds = 0.12, .gain = 0.45, .env = {.attack = 0.002, .decay = 0.1, .sustain = 0.3, .release = 0.05}},
                  at, true);
      if (snare)
        s.out.add(NoiseBurst{.seconds = 0.08, .gain = 0.25, .cutoff = 5000, .env = {.attack = 0.001, .decay = 0.06, .sustain = 0.2, .release = 0.06}},
                  at, s.noise, true);
      // A short tick on every eighth, whether or not a kick or snare falls there.
      s.out.add(NoiseBurst{.seconds = 0.02, .gain = s.style.drums == Drums::Soft ? 0.05 : 0.08, .cutoff = 9000,
                           .env = {.attack = 0.001, .decay = 0.015, .sustain = 0.1, .release = 0.02}},
                at, s.noise, true);
    }
}

void add_texture(Score& s) {
  double length = s.out.seconds();
  switch (s.style.texture) {
    case Texture::Plain: return;
    case Texture::Birds:
      // The gap varies around 1.2 seconds by up to 0.8, so it stays positive and the loop ends.
      for (double at = 0.5; at < length; at += 1.2 + s.noise.next() * 0.8)
        for (int chirp = 0; chirp < 3; ++chirp)
          s.out.add(Tone{.hz = 2200 + 300 * s.noise.next(), .hz_end = 3600, .seconds = 0.06, .gain = 0.08,
                         .env = {.attack = 0.005, .decay = 0.03, .sustain = 0.5, .release = 0.02}},
                    at + chirp * 0.09, true);
      return;
    case Texture::Heartbeat:
      for (double at = 0; at < length; at += 60.0 / s.style.bpm)
        for (double offset : {0.0, 0.22})
          s.out.add(Tone{.hz = 70, .hz_end = 40, .seconds = 0.1, .gain = offset == 0 ? 0.5 : 0.35,
                         .env = {.attack = 0.005, .decay = 0.08, .sustain = 0.2, .release = 0.06}},
                    at + offset, true);
      return;
    case Texture::Rain:
      // One burst as long as the piece, with a flat envelope, is the steady bed under the single
      // drops below.
      s.out.add(NoiseBurst{.seconds = length, .gain = 0.25, .cutoff = 1800, .env = {.attack = 0.001, .decay = 0.001, .sustain = 1, .release = 0.001}},
                0, s.noise, true);
      for (double at = 0; at < length; at += 0.02 + (s.noise.next() * 0.5 + 0.5) * 0.1)
        s.out.add(Tone{.hz = 1500 + 1500 * (s.noise.next() * 0.5 + 0.5), .hz_end = 700, .seconds = 0.015, .gain = 0.06,
                       .env = {.attack = 0.001, .decay = 0.01, .sustain = 0.3, .release = 0.01}},
                  at, true);
      return;
    case Texture::Arpeggio:
      // Sixteenths walk degrees 0, 2, 4, 0, 2, 4 above the chord root, then 7 and 9 for the last
      // two of each eight.
      for (int bar = 0; bar < s.bars; ++bar)
        for (int i = 0; i < 4 * s.beats; ++i)
          s.tone(Wave::Triangle, s.degree_note(s.chord_root(bar) + 2 * (i % 3) + (i % 8 >= 6 ? 7 : 0), 1),
                 s.bar_time(bar) + i * s.beat / 4, s.beat / 5, 0.05,
                 {.attack = 0.002, .decay = 0.05, .sustain = 0.3, .release = 0.03});
      return;
    case Texture::Bells:
      // Some beats are left out at random, and the rest take a random note stacked on the bar's
      // chord.
      for (int bar = 0; bar < s.bars; ++bar)
        for (int i = 0; i < s.beats; ++i)
          if (s.noise.next() > -0.3)
            s.tone(Wave::Sine, s.degree_note(s.chord_root(bar) + 2 * static_cast<int>(s.noise.next_int(4)), 1),
                   s.bar_time(bar) + i * s.beat, 0.05, 0.07, {.attack = 0.002, .decay = 0.05, .sustain = 0.6, .release = 1.2});
      return;
  }
}

}  // namespace

Buffer compose(const PieceStyle& style, int rate) {
  // Tempo and beats per bar must be above zero, as both end up as divisors.
  double beat = 60.0 / style.bpm;
  double phrase = 4 * style.beats * beat;
  // Rounds to the nearest whole phrase but never below the shortest length. At 120 bpm with four
  // beats a phrase lasts 8 seconds, so a wish for 20 gives 4 phrases, 32 seconds. The tiny
  // subtraction keeps an exact fit, such as 30 / 7.5, from being rounded up by floating-point
  // error.
  int phrases = std::max(static_cast<int>(std::lround(style.seconds / phrase)),
                         static_cast<int>(std::ceil(kShortestSeconds / phrase - 1e-9)));
  Buffer out(rate, phrases * phrase);
  Score score{style, out, Noise(style.seed), scale_of(style.mode), beat, phrases * 4, style.beats};
  add_pad(score);
  add_bass(score);
  add_lead(score);
  // Three quarters of a beat, so repeats fall between the beats: 0.375 seconds at 120 bpm.
  if (style.echo > 0) out.echo(beat * 0.75, style.echo, true);
  add_drums(score);
  add_texture(score);
  // Comes last, so the level is set from the sum of all parts.
  out.normalise(0.8);
  return out;
}

}  // namespace gen
