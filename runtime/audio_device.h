#pragma once
// The seam between the mixer's bookkeeping (ids, priorities, fades, asset gains) and a device
// that makes sound: OpenAL, or the silent clock of the headless back end.
#include <memory>
#include <string>

namespace rt {

// A sound the device has loaded (an effect decoded whole, or a stream it can open voices on).
class Clip {
 public:
  virtual ~Clip() = default;
  virtual double length() const = 0;  // seconds
};

// One playing sound on the device. Destroying it silences it.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void set_gain(double gain) = 0;
  virtual void set_pitch(double pitch) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual double position() const = 0;
  virtual void seek(double seconds) = 0;
  virtual bool finished() const = 0;  // a voice without loop reached its end
  // Once a frame: streams refill their queues, the silent clock advances.
  virtual void update(double seconds) = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // nullptr when the file cannot be read as Ogg Vorbis.
  virtual std::shared_ptr<Clip> load(const std::string& path, bool streamed) = 0;
  // The channel plays at once.
  virtual std::unique_ptr<Channel> start(const std::shared_ptr<Clip>& clip, bool loop, double gain) = 0;
  virtual void set_master_gain(double gain) = 0;
  virtual int max_voices() const = 0;
};

}  // namespace rt
