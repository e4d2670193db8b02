/*
 * Feeds queued events into a frame and assembles the headless back ends. A test queues callbacks
 * on the platform, and the next poll runs them against the runtime.
 */
#include "runtime/backend/headless.h"

namespace rt {

void HeadlessPlatform::poll(Runtime& runtime) {
  std::vector<std::function<void(Runtime&)>> events;
  // Swapping first means an event queued by a running callback waits for the next poll, and the
  // loop's vector never grows under it.
  events.swap(pending_);
  for (auto& e : events) e(runtime);
}

HeadlessBackends make_headless_backends() {
  auto platform = std::make_unique<HeadlessPlatform>();
  auto renderer = std::make_unique<HeadlessRenderer>();
  auto audio = std::make_unique<HeadlessAudio>();
  // The raw pointers are taken before the moves below empty the local owners.
  HeadlessBackends out{{}, platform.get(), renderer.get(), audio.get()};
  out.backends.platform = std::move(platform);
  out.backends.renderer = std::move(renderer);
  out.backends.audio = std::move(audio);
  return out;
}

}  // namespace rt
