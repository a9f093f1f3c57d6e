#pragma once
// AudioSystem: the engine's audio device. The null device serves until a backend sets its own.

#include <memory>

#include "host/audio/AudioDevice.h"
#include "host/core/EngineService.h"

namespace host {

class Engine;

class AudioSystem : public EngineService {
public:
    explicit AudioSystem(Engine& engine);
    static AudioSystem& Instance();

    AudioDevice& device() { return *device_; }
    // Voices already started on the old device are lost.
    void SetDevice(std::unique_ptr<AudioDevice> device);

private:
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace host
