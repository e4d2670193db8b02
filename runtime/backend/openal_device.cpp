/*
 * Opens an OpenAL device, keeps its context current for as long as the object lives, and turns
 * files into clips and clips into playing channels. Real and loopback devices differ in how they
 * are opened and who pulls the sound; loading and starting are shared. The source and position
 * helpers at the end serve both kinds of clip, whose calls act on the current context.
 */
#include "runtime/backend/openal_device.h"

#define AL_ALEXT_PROTOTYPES  // the loopback functions are exported by OpenAL Soft
#include <AL/alext.h>

#include "runtime/backend/openal_clip.h"

namespace rt {
namespace {

// On failure the context is destroyed here but the device is left open, so the caller must close
// it.
ALCcontext* make_current_context(ALCdevice* device, const ALCint* attributes) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    return nullptr;
  }
  return context;
}

}  // namespace

OpenALDevice::OpenALDevice(ALCdevice* device, ALCcontext* context, int sample_rate, AudioClock clock)
    : device_(device), context_(context), sample_rate_(sample_rate), clock_(std::move(clock)) {}

std::unique_ptr<OpenALDevice> OpenALDevice::open_default(AudioClock clock) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = make_current_context(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  ALCint rate = 0;
  // A real device chooses its own mixing rate, so it is read back; the loopback device gets the
  // rate it was asked for.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  return std::unique_ptr<OpenALDevice>(new OpenALDevice(device, context, rate, std::move(clock)));
}

std::unique_ptr<OpenALDevice> OpenALDevice::open_loopback(int sample_rate, AudioClock clock) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  // Plain stereo float output with no limiter and no head-related filtering, so that what the
  // tests measure is exactly the sources' gains.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sample_rate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                               0};
  ALCcontext* context = make_current_context(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenALDevice>(new OpenALDevice(device, context, sample_rate, std::move(clock)));
}

OpenALDevice::~OpenALDevice() {
  // The order matters: a context must not be current when destroyed, and a device cannot be closed
  // while it still has one.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::shared_ptr<Clip> OpenALDevice::load(const std::string& path, bool streamed) {
  return streamed ? load_stream_clip(path) : load_buffer_clip(path);
}

std::unique_ptr<Channel> OpenALDevice::start(const std::shared_ptr<Clip>& clip, bool loop, double gain) {
  // The cast holds for clips made by this class's load, so a clip from another device must not be
  // passed. The result is null when a stream's file can no longer be opened.
  return static_cast<const OpenALClip&>(*clip).start(loop, gain, clock_);
}

void OpenALDevice::set_master_gain(double gain) { alListenerf(AL_GAIN, static_cast<ALfloat>(gain)); }

// The context is stereo float, so out needs room for 2 * frames values.
void OpenALDevice::render(float* out, int frames) { alcRenderSamplesSOFT(device_, out, frames); }

ALuint make_source(double gain) {
  ALuint source = 0;
  alGenSources(1, &source);
  // Position zero relative to the listener, with no rolloff, leaves the gain as the one thing that
  // sets a source's loudness.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain));
  return source;
}

ALenum source_state(ALuint source) {
  // Preset so that a failed query reads as stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

double PositionSmoother::smooth(double raw, bool running, double pitch) const {
  double now = clock_();
  double estimate = anchor_ + (now - anchor_time_) * pitch;
  // With the anchor at 1.00, 0.02 s elapsed and pitch 1, the estimate is 1.02. A reading of 1.01
  // allows 1.01 to 1.06 and keeps it; a reading of 1.03 replaces it.
  if (!running || estimate < raw || estimate > raw + kMaxUpdate * pitch) estimate = raw;
  // The anchor moves on every call, even when not running, so time spent paused is not added after
  // a resume.
  anchor_ = estimate;
  anchor_time_ = now;
  return estimate;
}

void PositionSmoother::reset(double raw) const {
  anchor_ = raw;
  anchor_time_ = clock_();
}

}  // namespace rt
