#pragma once
// AudioDevice: what plays sounds. Audio sources start voices on it and steer them; the null device only
// keeps play heads, the SDL backend plays through the mixer. Voice 0 is none.

#include <cstdint>

namespace host {

class AudioClip;

class AudioDevice {
public:
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    // Starts the clip at the given second of it; 0 when it cannot be played.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;
    virtual void Seek(Voice voice, double seconds) = 0;
    // Until it is stopped or has played to its end; a paused voice is still alive.
    virtual bool IsAlive(Voice voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not alive.
    virtual double PlayHead(Voice voice) const = 0;
};

}  // namespace host
