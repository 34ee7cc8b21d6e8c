#pragma once

#include <array>
#include <memory>

#include "input/key.h"
#include "input/key_device.h"

constexpr int kPlayerCount = 2;

/// The keys of both players, and the devices behind them. All devices start as null devices.
class sKeySystem {
 public:
  /// Advances both players by one frame.
  void update() { poll(0, 0); }
  /// Like `update`, but the devices are told the frame's number, and the input devices `bits` too.
  void updateCounted(KeyBits bits) { poll(frame_++, bits); }

  /// Starts the input devices and counts frames from 0 again.
  void start();
  void stop();

  void setInputDevice(int player, std::unique_ptr<sKeyDevice> device);
  void setOutputDevice(int player, std::unique_ptr<sKeyDevice> device);
  sKeyDevice* getInputDevice(int player) const { return ports_[player].input.get(); }
  sKeyDevice* getOutputDevice(int player) const { return ports_[player].output.get(); }

  /// Gives the first player the keyboard and the second nothing, as every task does at its
  /// start.
  void installStandardDevices();

  std::array<sKey, kPlayerCount> key;

 private:
  struct Port {
    std::unique_ptr<sKeyDevice> input = std::make_unique<sKeyInputDevice_Null>();
    std::unique_ptr<sKeyDevice> output = std::make_unique<sKeyOutputDevice_Null>();
  };

  void poll(int frame, KeyBits bits);

  std::array<Port, kPlayerCount> ports_;
  int frame_ = 0;
};

sKeySystem& getKeySystem();
