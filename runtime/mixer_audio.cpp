/*
 * Turns sound and voice ids into calls on a playback device. A sound is a slot in a vector whose
 * clip loads on first use; playing it makes a voice, which owns a channel and carries its own copy
 * of the sound's gain fade. Lookups go through sound_at and voice_at, which give null for an id
 * that is unknown, released or finished with, so a call with a stale id does nothing or returns a
 * neutral value. update moves the fades on and drops the voices whose channel has finished.
 */
#include "runtime/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace rt {
namespace {

// Voice ids start far above any sound id so that the two can never be mistaken for each other.
constexpr VoiceId kFirstVoiceId = 1 << 24;

}  // namespace

MixerAudio::MixerAudio(std::unique_ptr<Device> device) : device_(std::move(device)), next_voice_(kFirstVoiceId) {}

// Voices go before the device they play on.
MixerAudio::~MixerAudio() { voices_.clear(); }

void MixerAudio::update(double seconds) {
  // Sound fades advance even when nothing plays, so a voice started halfway through one copies the
  // gain reached by then and carries on with the rest.
  for (Sound& s : sounds_) s.gain.advance(seconds);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A paused voice holds its fade where it is and goes on from the same gain once resumed.
    if (!v.paused) {
      v.gain.advance(seconds);
      v.channel->set_gain(v.gain.value());
    }
    v.channel->update(seconds);
    // Erasing destroys the voice together with the channel it owns, and returns the next entry so
    // the walk can continue.
    it = v.channel->finished() ? voices_.erase(it) : std::next(it);
  }
}

SoundId MixerAudio::add_sound(std::string name, std::string path) {
  // A name added twice keeps its first id, and the new path is ignored.
  if (SoundId existing = find_sound(name); existing >= 0) return existing;
  auto id = static_cast<SoundId>(sounds_.size());
  // The map copies the name here because the next line moves it into the sound.
  by_name_.emplace(name, id);
  sounds_.push_back({.name = std::move(name), .path = std::move(path)});
  return id;
}

SoundId MixerAudio::find_sound(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? -1 : it->second;
}

// Streams load at once instead of on first use, so a file that cannot be opened yields -1 and
// takes no slot. They stay out of by_name_: find_sound does not return them, and opening one path
// twice gives two ids.
SoundId MixerAudio::open_stream(const std::string& path) {
  std::shared_ptr<Clip> clip = device_->load(path, true);
  if (!clip) {
    std::fprintf(stderr, "audio: cannot open the stream '%s'\n", path.c_str());
    return -1;
  }
  auto id = static_cast<SoundId>(sounds_.size());
  sounds_.push_back({.name = path, .path = path, .streamed = true, .clip = std::move(clip)});
  return id;
}

// The slot stays in the vector, only marked released, because ids are indices and erasing it would
// shift the later ones. Sounds made by add_sound are left alone.
void MixerAudio::release_stream(SoundId stream) {
  Sound* s = sound_at(stream);
  if (!s || !s->streamed) return;
  stop_sound(stream);
  s->released = true;
  s->clip.reset();
}

bool MixerAudio::sound_exists(SoundId sound) const { return sound_at(sound) != nullptr; }

// Loads the clip if nothing has needed it yet; 0 when there is no such sound or it cannot load.
double MixerAudio::sound_length(SoundId sound) const {
  const Sound* s = sound_at(sound);
  const Clip* clip = s ? clip_of(*s) : nullptr;
  return clip ? clip->length() : 0;
}

VoiceId MixerAudio::play(SoundId sound, int priority, bool loop) {
  Sound* s = sound_at(sound);
  // The order of these tests matters: clip_of fills s->clip, which the start below uses, and room
  // is made last, so a sound that cannot load never costs another voice its place.
  if (!s || !clip_of(*s) || !make_room_for(priority)) return -1;
  std::unique_ptr<Channel> channel = device_->start(s->clip, loop, s->gain.value());
  if (!channel) return -1;
  VoiceId id = next_voice_++;
  voices_.emplace(id, Voice{.sound = sound, .priority = priority, .gain = s->gain, .channel = std::move(channel)});
  return id;
}

// A finished channel no longer counts, even before the next update removes its voice.
bool MixerAudio::is_playing(VoiceId voice) const {
  const Voice* v = voice_at(voice);
  return v && !v->channel->finished();
}

bool MixerAudio::is_paused(VoiceId voice) const { return is_playing(voice) && voice_at(voice)->paused; }

bool MixerAudio::is_sound_playing(SoundId sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& entry) { return entry.second.sound == sound && !entry.second.channel->finished(); });
}

void MixerAudio::pause(VoiceId voice) {
  Voice* v = voice_at(voice);
  if (!v || v->paused) return;
  v->paused = true;
  v->channel->pause();
}

void MixerAudio::resume(VoiceId voice) {
  Voice* v = voice_at(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  v->channel->resume();
}

void MixerAudio::stop(VoiceId voice) { voices_.erase(voice); }

// Collects the ids first because fn may erase voices, as stop does, which would break a direct
// walk over the map.
template <class F>
void MixerAudio::for_voices_of(SoundId sound, F&& fn) {
  std::vector<VoiceId> ids;
  for (const auto& [id, v] : voices_)
    if (v.sound == sound) ids.push_back(id);
  for (VoiceId id : ids) fn(id);
}

void MixerAudio::pause_sound(SoundId sound) {
  for_voices_of(sound, [&](VoiceId id) { pause(id); });
}

void MixerAudio::resume_sound(SoundId sound) {
  for_voices_of(sound, [&](VoiceId id) { resume(id); });
}

void MixerAudio::stop_sound(SoundId sound) {
  for_voices_of(sound, [&](VoiceId id) { stop(id); });
}

// Paused voices survive this call.
void MixerAudio::stop_all() {
  std::erase_if(voices_, [](const auto& entry) { return !entry.second.paused; });
}

// Returns only the voices this call paused, in order of play, so a caller can resume just those;
// resume_all also wakes voices that were paused one by one.
std::vector<VoiceId> MixerAudio::pause_all() {
  std::vector<VoiceId> paused;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;
    pause(id);
    paused.push_back(id);
  }
  return paused;
}

void MixerAudio::resume_all() {
  for (auto& [id, v] : voices_) resume(id);
}

void MixerAudio::set_gain(VoiceId voice, double gain, double ms) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->gain.set(std::max(gain, 0.0), ms);
  // Sent at once because update passes no gain to the channel of a paused voice.
  v->channel->set_gain(v->gain.value());
}

double MixerAudio::gain(VoiceId voice) const {
  const Voice* v = voice_at(voice);
  return v ? v->gain.value() : 0;
}

// Sets the fade for later plays and repeats it on the sound's present voices, overriding a gain
// one of them was given on its own.
void MixerAudio::set_sound_gain(SoundId sound, double gain, double ms) {
  Sound* s = sound_at(sound);
  if (!s) return;
  s->gain.set(std::max(gain, 0.0), ms);
  for_voices_of(sound, [&](VoiceId id) { set_gain(id, gain, ms); });
}

double MixerAudio::sound_gain(SoundId sound) const {
  const Sound* s = sound_at(sound);
  return s ? s->gain.value() : 0;
}

void MixerAudio::set_master_gain(double gain) {
  // std::max would let a NaN through, since every comparison with it is false.
  if (std::isnan(gain)) return;
  master_gain_ = std::max(gain, 0.0);
  device_->set_master_gain(master_gain_);
}

void MixerAudio::set_pitch(VoiceId voice, double pitch) {
  Voice* v = voice_at(voice);
  // Written as a negated test so that NaN is refused along with zero and negative values; the old
  // pitch stays.
  if (!v || !(pitch > 0)) return;
  v->pitch = pitch;
  v->channel->set_pitch(pitch);
}

double MixerAudio::pitch(VoiceId voice) const {
  const Voice* v = voice_at(voice);
  return v ? v->pitch : 1;
}

double MixerAudio::position(VoiceId voice) const {
  const Voice* v = voice_at(voice);
  return v ? v->channel->position() : 0;
}

void MixerAudio::set_position(VoiceId voice, double seconds) {
  Voice* v = voice_at(voice);
  if (v) v->channel->seek(std::max(seconds, 0.0));
}

// The reference points into sounds_, so do not hold it across a call that adds a sound or stream.
const std::string& MixerAudio::sound_name(SoundId sound) const {
  static const std::string none;
  const Sound* s = sound_at(sound);
  return s ? s->name : none;
}

// Shares the checks of the const overload; casting const away is allowed since this object is not
// const.
MixerAudio::Sound* MixerAudio::sound_at(SoundId id) {
  return const_cast<Sound*>(std::as_const(*this).sound_at(id));
}

const MixerAudio::Sound* MixerAudio::sound_at(SoundId id) const {
  if (id < 0 || id >= static_cast<SoundId>(sounds_.size()) || sounds_[id].released) return nullptr;
  return &sounds_[id];
}

MixerAudio::Voice* MixerAudio::voice_at(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).voice_at(id)); }

const MixerAudio::Voice* MixerAudio::voice_at(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

// Assets load on first use; a file that fails is reported once and the asset stays silent.
const Clip* MixerAudio::clip_of(const Sound& sound) const {
  // Callers get the sound from sound_at, which hides released streams, so a clip dropped by
  // release_stream is not loaded again.
  if (!sound.clip && !sound.load_failed) {
    sound.clip = device_->load(sound.path, sound.streamed);
    if (!sound.clip) {
      sound.load_failed = true;
      std::fprintf(stderr, "audio: cannot load the sound '%s' from '%s'\n", sound.name.c_str(), sound.path.c_str());
    }
  }
  return sound.clip.get();
}

// At the device's limit the voice of lowest priority gives way, and among equals the oldest, as
// the map runs in id order and the test is strict. With a limit of 2 and two voices of priority 5,
// a new 5 replaces the older one while a new 4 is refused. Paused voices count towards the limit.
bool MixerAudio::make_room_for(int priority) {
  if (static_cast<int>(voices_.size()) < device_->max_voices()) return true;
  auto victim = voices_.end();
  for (auto it = voices_.begin(); it != voices_.end(); ++it)
    if (victim == voices_.end() || it->second.priority < victim->second.priority) victim = it;
  if (victim == voices_.end() || victim->second.priority > priority) return false;
  voices_.erase(victim);
  return true;
}

}  // namespace rt
