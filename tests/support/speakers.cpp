/*
 * Hooks into SDL_mixer's output and passes the first frame from the audio thread to the waiting
 * test through a promise.
 */
#include "support/speakers.h"

#include <SDL_mixer.h>

#include <cstring>
#include <future>
#include <utility>

namespace {

struct Listener {
  std::promise<StereoFrame> first;
  bool hasHeard = false;
};

void listen(void* context, Uint8* samples, int /*length*/) {
  auto& listener = *static_cast<Listener*>(context);
  // The hook runs for every buffer until it is removed, and setting a promise twice would throw.
  if (std::exchange(listener.hasHeard, true)) return;
  StereoFrame frame;
  std::memcpy(frame.data(), samples, sizeof frame);
  listener.first.set_value(frame);
}

}  // namespace

StereoFrame nextMixedFrame() {
  Listener listener;
  auto first = listener.first.get_future();
  Mix_SetPostMix(listen, &listener);
  first.wait();
  // Must come before `listener` leaves scope, since the hook holds its address.
  Mix_SetPostMix(nullptr, nullptr);
  return first.get();
}
