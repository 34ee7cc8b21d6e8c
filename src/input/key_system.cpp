/*
 * Passes each player's keys from the input device to the output device and then into `key`, once
 * per frame. The output device gets the bits as the input device returned them, before `update`
 * adds the direction and `kKeyAlways`.
 */
#include "input/key_system.h"

#include <utility>

void sKeySystem::start() {
  frame_ = 0;
  for (const Port& port : ports_) port.input->start();
}

void sKeySystem::stop() {
  for (const Port& port : ports_) port.input->stop();
}

// `device` must not be null, because `poll` calls it untested. The device it replaces is destroyed
// without a call to `stop`.
void sKeySystem::setInputDevice(int player, std::unique_ptr<sKeyDevice> device) {
  ports_[player].input = std::move(device);
}

void sKeySystem::setOutputDevice(int player, std::unique_ptr<sKeyDevice> device) {
  ports_[player].output = std::move(device);
}

void sKeySystem::installStandardDevices() {
  setInputDevice(0, std::make_unique<sKeyInputDevice_SDL_KEYBOARD>());
  setInputDevice(1, std::make_unique<sKeyInputDevice_Null>());
}

void sKeySystem::poll(int frame, KeyBits bits) {
  for (int player = 0; player < kPlayerCount; ++player) {
    const KeyBits held = ports_[player].input->poll(player, frame, bits);
    ports_[player].output->poll(player, frame, held);
    key[player].update(held);
  }
}

sKeySystem& getKeySystem() {
  static sKeySystem keySystem;
  return keySystem;
}
