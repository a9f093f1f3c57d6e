/*
 * Keeps a timeline for each voice and makes no sound. An entry holds the seconds played up to a
 * mark (head) and the real time of that mark (resumedAt); Played adds the time since then unless
 * the voice is paused. Pausing, resuming and seeking set a new mark. Whether a voice has ended is
 * worked out when asked, so a finished one stays in the map until Stop erases it.
 */
#include "host/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/audio/AudioClip.h"
#include "host/core/Clock.h"

namespace host {

NullAudioDevice::Entry* NullAudioDevice::Get(Voice voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() || it->second.stopped ? nullptr : &it->second;
}

const NullAudioDevice::Entry* NullAudioDevice::Get(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() || it->second.stopped ? nullptr : &it->second;
}

// With head 2, resumedAt 10 and the clock at 13 this gives 5; for a paused voice it gives 2.
double NullAudioDevice::Played(const Entry& e) const {
    return e.head + (e.state.paused ? 0.0 : clock_.RealSeconds() - e.resumedAt);
}

AudioDevice::Voice NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop,
                                         double startSeconds) {
    const Voice v = next_++;
    Entry e;
    e.state = {clip.name(), volume, loop, false};
    e.length = clip.length();
    e.head = std::max(0.0, startSeconds);
    e.resumedAt = clock_.RealSeconds();
    voices_.emplace(v, std::move(e));
    return v;
}

void NullAudioDevice::Stop(Voice voice) {
    voices_.erase(voice);
}

void NullAudioDevice::SetPaused(Voice voice, bool paused) {
    Entry* e = Get(voice);
    if (!e || e->state.paused == paused) return;
    // Must come before the flag changes: Played reads it, and a voice already marked paused would
    // lose the time since its last mark.
    e->head = Played(*e);
    e->resumedAt = clock_.RealSeconds();
    e->state.paused = paused;
}

void NullAudioDevice::SetVolume(Voice voice, float volume) {
    if (Entry* e = Get(voice)) e->state.volume = volume;
}

void NullAudioDevice::SetLoop(Voice voice, bool loop) {
    Entry* e = Get(voice);
    if (!e || !IsAlive(voice)) return;
    // A voice 7 seconds into a looping 3 second clip goes on from second 1; without the remainder
    // it would count as finished at once.
    if (e->state.loop && !loop && e->length > 0) {
        // Keep the place within the current round.
        e->head = std::fmod(Played(*e), e->length);
        e->resumedAt = clock_.RealSeconds();
    }
    e->state.loop = loop;
}

void NullAudioDevice::Seek(Voice voice, double seconds) {
    if (Entry* e = Get(voice)) {
        e->head = std::max(0.0, seconds);
        e->resumedAt = clock_.RealSeconds();
    }
}

bool NullAudioDevice::IsAlive(Voice voice) const {
    const Entry* e = Get(voice);
    if (!e) return false;
    if (e->state.loop) return true;
    return Played(*e) < e->length;
}

double NullAudioDevice::PlayHead(Voice voice) const {
    if (!IsAlive(voice)) return 0.0;
    const Entry& e = *Get(voice);
    const double played = Played(e);
    return e.state.loop && e.length > 0 ? std::fmod(played, e.length) : played;
}

const NullAudioDevice::VoiceState* NullAudioDevice::Find(Voice voice) const {
    const Entry* e = Get(voice);
    return e && IsAlive(voice) ? &e->state : nullptr;
}

int NullAudioDevice::aliveCount() const {
    int n = 0;
    for (const auto& [v, e] : voices_) n += IsAlive(v) ? 1 : 0;
    return n;
}

}  // namespace host
