#pragma once
// SdlAudioDevice: plays clips through SDL_mixer, one mixer channel a voice. The mixer opens at the first clip
// played, so a start that plays nothing opens no output (and a one-frame run waits for no audio thread);
// when it cannot open, the fallback device, if one was given, serves instead. A clip is decoded when it is
// first played, and kept.
// Play heads are counted on the real clock (the mixer does not report them). A voice that starts or seeks
// past the clip's start plays the rest of the decoded sound from that second; a looping one plays the sound
// turned round at that second, so its loops go on seamlessly.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioDevice.h"

struct Mix_Chunk;

namespace host {

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(std::unique_ptr<AudioDevice> fallback = nullptr);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the mixer unless that was tried before; false when it could not open an output. The device
    // then plays through the fallback, or plays nothing.
    bool IsOpen();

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
        Mix_Chunk* whole = nullptr;  // the clip's decoded sound, shared
        int channel = -1;
        double length = 0;
        bool loop = false;
        bool paused = false;
        double headAtMark = 0;
        std::chrono::steady_clock::time_point mark;
        Mix_Chunk* part = nullptr;  // what the channel plays when it did not start at 0
        std::vector<std::uint8_t> turned;  // a looping part's samples
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    const Playing* Find(Voice voice) const;
    // Starts the voice's sound on a free channel from the given second; false when nothing is left to play.
    bool Start(Voice voice, Playing& p, double seconds);
    void ReleasePart(Playing& p);
    // Forgets voices whose channel has ended.
    void Sweep();

    // The fallback while the mixer is not open (before the first play, and for good when it failed).
    AudioDevice* Fallback() const { return open_ ? nullptr : fallback_.get(); }

    std::unique_ptr<AudioDevice> fallback_;
    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<Voice, Playing> voices_;
    Voice next_ = 1;
};

}  // namespace host
