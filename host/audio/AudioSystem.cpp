/*
 * Holds the engine's audio device, silent at first and replaceable later.
 */
#include "host/audio/AudioSystem.h"

#include "host/audio/NullAudioDevice.h"
#include "host/core/Engine.h"

namespace host {

// The engine's clock outlives its services.
AudioSystem::AudioSystem(Engine& engine) : device_(std::make_unique<NullAudioDevice>(engine.clock())) {}

AudioSystem& AudioSystem::Instance() {
    return Engine::Current().Service<AudioSystem>();
}

// A null argument is ignored, so device() can dereference device_ without a check.
void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (device) device_ = std::move(device);
}

}  // namespace host
