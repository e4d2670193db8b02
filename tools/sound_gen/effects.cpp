/*
 * Holds the recipes from which the sound generator builds its effects. Each entry pairs an asset
 * name and a length with a function that layers tones and noise bursts into an empty buffer,
 * mostly through the small helpers at the top. The generator makes the buffer from the entry's
 * length, runs the function once and normalises the result, so the gains here mainly set the
 * balance between layers. The noise source is seeded from the name, so renaming an effect also
 * changes its noise.
 */
#include "effects.h"

namespace gen {
namespace {

// Shared loudness shapes. kBell has by far the longest release, 0.5 against at most 0.08 for the
// others, and kBlip the highest sustain with the shortest decay.
constexpr Envelope kPluck{.attack = 0.002, .decay = 0.08, .sustain = 0.3, .release = 0.06};
constexpr Envelope kBlip{.attack = 0.002, .decay = 0.02, .sustain = 0.8, .release = 0.02};
constexpr Envelope kBell{.attack = 0.002, .decay = 0.05, .sustain = 0.6, .release = 0.5};
constexpr Envelope kThud{.attack = 0.002, .decay = 0.1, .sustain = 0.2, .release = 0.08};

// Recipes pass 0 as hz_end where a note has no end pitch of its own. Times are in seconds from the
// start of the effect.
void tone(Buffer& b, Wave w, double hz, double hz_end, double at, double seconds, double gain, Envelope env) {
  b.add(Tone{.wave = w, .hz = hz, .hz_end = hz_end, .seconds = seconds, .gain = gain, .env = env}, at);
}
// The bursts of a recipe draw on one generator in turn, so swapping two calls changes the sound of
// both.
void noise(Buffer& b, Noise& n, double at, double seconds, double gain, double cutoff, double cutoff_end, Envelope env) {
  b.add(NoiseBurst{.seconds = seconds, .gain = gain, .cutoff = cutoff, .cutoff_end = cutoff_end, .env = env}, at, n);
}
// Notes are MIDI numbers, and step is both the spacing and the length, so each note starts as the
// one before ends: four notes at 0.08 start at 0, 0.08, 0.16 and 0.24.
void arpeggio(Buffer& b, Wave w, std::initializer_list<double> notes, double step, double gain, Envelope env) {
  double at = 0;
  for (double note : notes) {
    tone(b, w, note_hz(note), 0, at, step, gain, env);
    at += step;
  }
}

// A typing blip: one short voiced note, its pitch and timbre telling the speakers apart.
template <Wave W, int Hz>
void voice_blip(Buffer& b, Noise&) {
  // Wave and pitch are template parameters, so every voice is a plain function that fits the
  // recipe's function pointer. The pitch sinks by 4 percent, from 440 to 422.4 Hz for the default
  // voice. The seven numbered voices at the end of the table share one wave and climb from 392 to
  // 698 Hz.
  tone(b, W, Hz, Hz * 0.96, 0, 0.045, 0.22, kBlip);
}

// The generator looks entries up by name and takes the first match, so names must be unique. Every
// name in the game's sound list needs an entry here, or the generator stops before writing any
// file. The lambdas must not capture anything, since they are stored as plain function pointers.
constexpr EffectRecipe kEffects[] = {
    {"snd_bone_out", 0.15, [](Buffer& b, Noise& n) {
       // The tone sweeps up while the noise's cutoff falls, both over the same 0.08 seconds.
       tone(b, Wave::Square, 300, 900, 0, 0.08, 0.3, kBlip);
       noise(b, n, 0, 0.08, 0.3, 6000, 2000, kBlip);
     }},
    {"snd_break_0", 0.4, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.05, 0.9, 8000, 3000, kThud);
       tone(b, Wave::Triangle, 220, 110, 0, 0.15, 0.5, kThud);
     }},
    {"snd_break_1", 0.9, [](Buffer& b, Noise& n) {
       // Six bursts 0.07 apart, fading from gain 0.7 to 0.3; the last starts at 0.35.
       for (int i = 0; i < 6; ++i) noise(b, n, i * 0.07, 0.05, 0.7 - i * 0.08, 9000, 2500, kThud);
       // Five pings rising from 1800 to 3400 Hz, starting from 0.05 to 0.41, so the last one
       // follows the final burst.
       for (int i = 0; i < 5; ++i) tone(b, Wave::Sine, 1800 + 400 * i, 0, 0.05 + i * 0.09, 0.03, 0.15, kBell);
     }},
    {"snd_buy_item", 0.6, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, note_hz(88), 0, 0, 0.06, 0.2, kBlip);
       // Starts 0.01 after the first note ends, five semitones higher, and rings on with the bell
       // shape.
       tone(b, Wave::Square, note_hz(93), 0, 0.07, 0.25, 0.2, kBell);
     }},
    {"snd_cut", 0.3, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.03, 0.9, 10000, 4000, kBlip);
       tone(b, Wave::Square, 1200, 400, 0, 0.05, 0.25, kBlip);
     }},
    {"snd_damage", 0.5, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.15, 0.8, 5000, 500, kThud);
       tone(b, Wave::Square, 160, 50, 0, 0.25, 0.4, kThud);
     }},
    {"snd_ding", 0.8, [](Buffer& b, Noise&) {
       tone(b, Wave::Sine, 1760, 0, 0, 0.03, 0.5, kBell);
       // An octave above the first tone but 1 percent sharp, 3555.2 Hz, so the two do not blend
       // into one plain note.
       tone(b, Wave::Sine, 3520 * 1.01, 0, 0, 0.02, 0.15, kBell);
     }},
    {"snd_encounter_soul_move", 0.5, [](Buffer& b, Noise&) {
       tone(b, Wave::Triangle, 1400, 200, 0, 0.4, 0.45, kPluck);
     }},
    {"snd_exclamation", 0.35, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, note_hz(84), 0, 0, 0.07, 0.25, kBlip);
       tone(b, Wave::Square, note_hz(91), 0, 0.09, 0.12, 0.25, kBlip);
     }},
    {"snd_flee", 0.7, [](Buffer& b, Noise& n) {
       // Five even bursts starting from 0 to 0.4, under one tone that falls for 0.5 seconds.
       for (int i = 0; i < 5; ++i) noise(b, n, i * 0.1, 0.04, 0.5, 2500, 800, kThud);
       tone(b, Wave::Triangle, 900, 150, 0, 0.5, 0.2, kPluck);
     }},
    {"snd_gun_prepare", 0.3, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, 600, 1200, 0, 0.12, 0.15, kBlip);
       // Takes up the 1200 Hz the sweep ended on, after a gap of 0.03 seconds.
       tone(b, Wave::Square, 1200, 0, 0.15, 0.05, 0.12, kBlip);
     }},
    {"snd_gun_shoot", 0.4, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.15, 0.7, 6000, 400, kThud);
       tone(b, Wave::Square, 220, 80, 0, 0.1, 0.3, kThud);
     }},
    {"snd_hurt", 0.35, [](Buffer& b, Noise& n) {
       tone(b, Wave::Square, 140, 60, 0, 0.18, 0.5, kThud);
       noise(b, n, 0, 0.08, 0.5, 2000, 300, kThud);
     }},
    {"snd_impact", 0.7, [](Buffer& b, Noise& n) {
       tone(b, Wave::Sine, 90, 30, 0, 0.4, 0.9, kThud);
       noise(b, n, 0, 0.2, 0.6, 1500, 200, kThud);
     }},
    {"snd_item_equip", 0.5, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.02, 0.5, 9000, 0, kBlip);
       tone(b, Wave::Square, 2100, 0, 0, 0.03, 0.15, kBell);
       tone(b, Wave::Square, 2650, 0, 0.06, 0.03, 0.12, kBell);
     }},
    {"snd_item_heal", 0.9, [](Buffer& b, Noise&) {
       arpeggio(b, Wave::Sine, {79, 83, 86, 91}, 0.08, 0.3, kBell);
     }},
    {"snd_item_swallow", 0.45, [](Buffer& b, Noise&) {
       tone(b, Wave::Sine, 500, 150, 0, 0.12, 0.6, kPluck);
       // The first tone falls and this one rises, 0.04 seconds after the first has ended.
       tone(b, Wave::Sine, 180, 420, 0.16, 0.1, 0.5, kPluck);
     }},
    {"snd_kvknife_spawn", 0.35, [](Buffer& b, Noise& n) {
       // The cutoff opens from 1000 to 9000, so the noise brightens as it goes, unlike the hits,
       // whose cutoff falls.
       noise(b, n, 0, 0.2, 0.6, 1000, 9000, kPluck);
       tone(b, Wave::Saw, 2400, 3200, 0, 0.1, 0.1, kBlip);
     }},
    {"snd_kvknife_warning", 0.4, [](Buffer& b, Noise&) {
       // Built directly because the tone helper has no vibrato parameters.
       Tone t{.wave = Wave::Sine, .hz = 2800, .seconds = 0.2, .gain = 0.3, .env = kBlip, .vibrato_hz = 30, .vibrato_depth = 0.7};
       b.add(t, 0);
     }},
    {"snd_level_up", 1.0, [](Buffer& b, Noise&) {
       arpeggio(b, Wave::Square, {72, 76, 79, 84, 88}, 0.07, 0.2, kPluck);
       // Five notes of 0.07 end at 0.35, exactly where this one starts; a change to their number
       // or step must move it too.
       tone(b, Wave::Square, note_hz(91), 0, 0.35, 0.3, 0.2, kBell);
     }},
    {"snd_logo", 1.6, [](Buffer& b, Noise&) {
       // Each note's delay grows with its pitch: 60, 64, 67 and 72 start at 0, 0.08, 0.14 and
       // 0.24.
       for (double note : {60.0, 64.0, 67.0, 72.0})
         tone(b, Wave::Triangle, note_hz(note), 0, (note - 60) * 0.02, 0.8, 0.18,
              {.attack = 0.1, .decay = 0.3, .sustain = 0.6, .release = 0.6});
     }},
    {"snd_menu_cancel", 0.15, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, note_hz(67), note_hz(60), 0, 0.06, 0.25, kBlip);
     }},
    {"snd_menu_confirm", 0.2, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, note_hz(76), 0, 0, 0.04, 0.25, kBlip);
       // Seven semitones up, the same distance that the cancel sound slides down.
       tone(b, Wave::Square, note_hz(83), 0, 0.045, 0.06, 0.25, kBlip);
     }},
    {"snd_menu_switch", 0.08, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, note_hz(79), 0, 0, 0.025, 0.2, kBlip);
     }},
    {"snd_niao", 0.5, [](Buffer& b, Noise&) {
       tone(b, Wave::Sine, 1800, 3000, 0, 0.08, 0.4, kBlip);
       tone(b, Wave::Sine, 3200, 1600, 0.1, 0.18, 0.4, kPluck);
     }},
    {"snd_noise", 0.8, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.6, 0.7, 10000, 0, {.attack = 0.005, .decay = 0.1, .sustain = 0.8, .release = 0.15});
     }},
    {"snd_phone_call", 1.4, [](Buffer& b, Noise&) {
       // Each ring lasts 0.45 of its 0.7 seconds, and the effect is 1.4 long, so the second ring
       // is followed by the same pause as the first.
       for (double at : {0.0, 0.7})
         b.add(Tone{.wave = Wave::Square, .hz = 1300, .seconds = 0.45, .gain = 0.15, .env = kBlip, .vibrato_hz = 20, .vibrato_depth = 1.5},
               at);
     }},
    {"snd_save", 1.0, [](Buffer& b, Noise&) {
       arpeggio(b, Wave::Sine, {84, 91, 88, 96}, 0.06, 0.25, kBell);
     }},
    {"snd_science_zq_shoot", 0.5, [](Buffer& b, Noise& n) {
       tone(b, Wave::Saw, 1600, 200, 0, 0.3, 0.35, kPluck);
       noise(b, n, 0, 0.3, 0.3, 6000, 800, kPluck);
     }},
    {"snd_shock", 0.4, [](Buffer& b, Noise& n) {
       // Six buzzes from 60 to 210 Hz, each 0.03 long and 0.05 apart, which leaves gaps of 0.02;
       // the noise below covers them all.
       for (int i = 0; i < 6; ++i) tone(b, Wave::Square, 60 + 30 * i, 0, i * 0.05, 0.03, 0.3, kBlip);
       noise(b, n, 0, 0.3, 0.25, 7000, 0, kBlip);
     }},
    {"snd_shoot", 0.25, [](Buffer& b, Noise&) {
       tone(b, Wave::Square, 1400, 300, 0, 0.12, 0.3, kPluck);
     }},
    {"snd_slice", 0.4, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.18, 0.8, 2000, 10000, kPluck);
       tone(b, Wave::Sine, 2600, 1800, 0.05, 0.1, 0.15, kPluck);
     }},
    {"snd_vaporize", 1.4, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 1.0, 0.6, 600, 9000, {.attack = 0.05, .decay = 0.3, .sustain = 0.7, .release = 0.3});
       tone(b, Wave::Triangle, 200, 1200, 0, 1.0, 0.15, {.attack = 0.05, .decay = 0.3, .sustain = 0.6, .release = 0.3});
     }},
    {"snd_water", 0.6, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.3, 0.6, 3000, 700, kThud);
       // Four drops, each gliding up by 700 Hz and starting 250 Hz above the one before.
       for (int i = 0; i < 4; ++i) tone(b, Wave::Sine, 700 + 250 * i, 1400 + 250 * i, 0.05 + i * 0.06, 0.04, 0.15, kPluck);
     }},
    {"snd_zq_charge", 1.1, [](Buffer& b, Noise&) {
       b.add(Tone{.wave = Wave::Saw, .hz = 150, .hz_end = 1200, .seconds = 0.9, .gain = 0.2,
                  .env = {.attack = 0.3, .decay = 0.2, .sustain = 0.9, .release = 0.1}, .vibrato_hz = 12, .vibrato_depth = 0.4},
             0);
     }},
    {"snd_zq_release", 1.0, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 0.6, 0.7, 7000, 400, kThud);
       tone(b, Wave::Sine, 120, 40, 0, 0.6, 0.6, kThud);
     }},
    {"snd_zq_release2", 1.5, [](Buffer& b, Noise& n) {
       noise(b, n, 0, 1.0, 0.8, 9000, 300, {.attack = 0.002, .decay = 0.3, .sustain = 0.5, .release = 0.3});
       tone(b, Wave::Sine, 90, 30, 0, 1.0, 0.8, kThud);
       // Stops halfway, leaving the noise and the low tone to carry the second half.
       tone(b, Wave::Saw, 400, 80, 0, 0.5, 0.2, kThud);
     }},
    {"snd_voice_default", 0.08, voice_blip<Wave::Square, 440>},
    {"snd_voice_typer", 0.08, voice_blip<Wave::Pulse25, 880>},
    {"snd_voice_brom", 0.08, voice_blip<Wave::Square, 180>},
    {"snd_voice_drummel", 0.08, voice_blip<Wave::Triangle, 260>},
    {"snd_voice_hessa", 0.08, voice_blip<Wave::Sine, 620>},
    {"snd_voice_korvath", 0.08, voice_blip<Wave::Saw, 150>},
    {"snd_voice_marlo", 0.08, voice_blip<Wave::Pulse25, 520>},
    {"snd_voice_quorra", 0.08, voice_blip<Wave::Triangle, 700>},
    {"snd_voice_teomar", 0.08, voice_blip<Wave::Square, 300>},
    {"snd_voice_teomar_pellwyn", 0.08, voice_blip<Wave::Pulse25, 340>},
    {"snd_voice_thistra", 0.08, voice_blip<Wave::Sine, 760>},
    {"snd_voice_velk", 0.08, voice_blip<Wave::Saw, 230>},
    {"snd_voice_wendal_0", 0.08, voice_blip<Wave::Triangle, 392>},
    {"snd_voice_wendal_1", 0.08, voice_blip<Wave::Triangle, 440>},
    {"snd_voice_wendal_2", 0.08, voice_blip<Wave::Triangle, 494>},
    {"snd_voice_wendal_3", 0.08, voice_blip<Wave::Triangle, 523>},
    {"snd_voice_wendal_4", 0.08, voice_blip<Wave::Triangle, 587>},
    {"snd_voice_wendal_5", 0.08, voice_blip<Wave::Triangle, 659>},
    {"snd_voice_wendal_6", 0.08, voice_blip<Wave::Triangle, 698>},
};

}  // namespace

// The table is static, so references to its entries stay valid for the whole run; the generator's
// threads hold such references.
std::span<const EffectRecipe> effect_table() { return kEffects; }

}  // namespace gen
