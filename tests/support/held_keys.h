#pragma once

#include "input/key_device.h"

/// An input device on which the same keys are held for ever.
class HeldKeys : public sKeyDevice {
 public:
  explicit HeldKeys(KeyBits keys) : keys_(keys) {}

  std::string_view getName() const override { return "Held keys"; }
  KeyBits poll(int /*player*/, int /*frame*/, KeyBits /*bits*/) override { return keys_; }

 private:
  KeyBits keys_;
};
