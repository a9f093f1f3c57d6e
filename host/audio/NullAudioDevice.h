#pragma once
// NullAudioDevice: plays nothing but moves every voice's play head on real time, so a clip "ends" when it
// would have. A clip of unknown length (0) ends at once unless it loops.

#include <string>
#include <unordered_map>

#include "host/audio/AudioDevice.h"

namespace host {

class Clock;

class NullAudioDevice : public AudioDevice {
public:
    // The clock must outlive the device (the engine's does).
    explicit NullAudioDevice(const Clock& clock) : clock_(clock) {}

    Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    void Seek(Voice voice, double seconds) override;
    bool IsAlive(Voice voice) const override;
    double PlayHead(Voice voice) const override;

    // What a voice was asked to do, for tests: its clip's name, the volume now and whether it is paused.
    struct VoiceState {
        std::string clipName;
        float volume = 0;
        bool loop = false;
        bool paused = false;
    };
    const VoiceState* Find(Voice voice) const;
    // Voices alive now.
    int aliveCount() const;

private:
    struct Entry {
        VoiceState state;
        double length = 0;
        double head = 0;       // seconds played before the last resume
        double resumedAt = 0;  // real time of the last resume
        bool stopped = false;
    };
    double Played(const Entry& e) const;
    Entry* Get(Voice voice);
    const Entry* Get(Voice voice) const;

    const Clock& clock_;
    std::unordered_map<Voice, Entry> voices_;
    Voice next_ = 1;
};

}  // namespace host
