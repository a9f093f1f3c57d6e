#pragma once
// SdlAudioDevice: plays clips through SDL_mixer, one mixer channel a voice. Clips are decoded once and kept.
// Play heads are counted on the real clock (the mixer does not report them); seeking restarts the clip's
// sound from its start while the head reads the asked-for second.

#include <chrono>
#include <map>
#include <string>

#include "host/audio/AudioDevice.h"

struct Mix_Chunk;

namespace host {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when the mixer could not open an output; the device then plays nothing.
    bool IsOpen() const { return open_; }

    Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    void Seek(Voice voice, double seconds) override;
    bool IsAlive(Voice voice) const override;
    double PlayHead(Voice voice) const override;

private:
    struct Playing {
        int channel;
        double length;
        bool loop;
        bool paused;
        double headAtMark;
        std::chrono::steady_clock::time_point mark;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    const Playing* Find(Voice voice) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<Voice, Playing> voices_;
    Voice next_ = 1;
};

}  // namespace host
