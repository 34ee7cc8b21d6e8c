#pragma once

#include <string_view>

#include "input/key_bits.h"

/// A source of one player's keys, or a place that they are sent to. The base does nothing.
class sKeyDevice {
 public:
  virtual ~sKeyDevice() = default;

  virtual std::string_view getName() const = 0;
  virtual void start() {}
  virtual void stop() {}
  /// An input device returns the keys that are held; an output device receives them in `bits`.
  virtual KeyBits poll(int /*player*/, int /*frame*/, KeyBits /*bits*/) { return 0; }
};

/// The keyboard, as of the last time that events were pumped.
class sKeyInputDevice_SDL_KEYBOARD : public sKeyDevice {
 public:
  std::string_view getName() const override { return "Input Device SDL KEYBOARD"; }
  KeyBits poll(int player, int frame, KeyBits bits) override;
};

struct sKeyInputDevice_Null : sKeyDevice {
  std::string_view getName() const override { return "Input Device Null"; }
};

struct sKeyOutputDevice_Null : sKeyDevice {
  std::string_view getName() const override { return "Output Device Null"; }
};

struct sKeyInputDevice_NETWORK : sKeyDevice {
  std::string_view getName() const override { return "Input Device Network"; }
};

struct sKeyOutputDevice_NETWORK : sKeyDevice {
  std::string_view getName() const override { return "Output Device Network"; }
};
