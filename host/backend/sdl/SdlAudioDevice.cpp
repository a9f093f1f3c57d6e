/*
 * Plays clips on SDL_mixer channels, or passes calls to the fallback device while the mixer is not
 * open. Play opens the mixer on demand, clears out ended voices, fetches the decoded chunk and
 * lets Start put it on a channel. channelVoice is shared with the mixer's thread: a voice is alive
 * only while its channel's slot holds its number. Later calls on a voice check that first, because
 * the channel may have gone to another voice since.
 */
#include "host/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "host/audio/AudioClip.h"
#include "host/core/Debug.h"

namespace host {

namespace {

constexpr int kChannels = 32;

// Which voice each channel last started; the mixer's thread clears it when the channel ends.
std::atomic<std::uint64_t> channelVoice[kChannels];

// SDL_mixer calls this from its audio thread or from within Mix_HaltChannel, and its functions
// must not be called from here, so it only clears an atomic slot. Voices are numbered from 1,
// which leaves 0 to mean that the channel has ended.
void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) channelVoice[channel] = 0;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<AudioDevice> fallback) : fallback_(std::move(fallback)) {}

bool SdlAudioDevice::IsOpen() {
    if (tried_) return open_;
    // Set before the attempt, so a failure is logged once and not tried again at each Play.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio output: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio output: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    for (auto& v : channelVoice) v = 0;
    Mix_ChannelFinished(OnChannelFinished);
    open_ = true;
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // The channels are halted before the chunks are freed, since the mixer reads the samples of a
    // playing channel from its own thread.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [voice, p] : voices_) ReleasePart(p);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    const std::string path = clip.filePath().string();
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Debug::LogError("Cannot play " + clip.name() + ": " + Mix_GetError());
    // A failed load is stored as null too, so a broken file is read and reported once.
    chunks_[path] = chunk;
    return chunk;
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop, double startSeconds) {
    // The first Play settles which device serves for good, so a number given out by one is not
    // later looked up in the other.
    if (!IsOpen()) return fallback_ ? fallback_->Play(clip, volume, loop, startSeconds) : 0;
    Sweep();
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const Voice voice = next_++;
    Playing& p = voices_[voice];
    p.whole = chunk;
    p.length = clip.length();
    p.loop = loop;
    if (!Start(voice, p, std::max(0.0, startSeconds))) {
        voices_.erase(voice);
        return 0;
    }
    // The mixer's scale ends at 128, so a volume of 0.5 sets 64.
    Mix_Volume(p.channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return voice;
}

bool SdlAudioDevice::Start(Voice voice, Playing& p, double seconds) {
    ReleasePart(p);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::size_t frame = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    const std::size_t total = p.whole->alen;
    // Counted in whole frames, so the channels stay in step: 1.5 seconds of 16-bit stereo at 44100
    // Hz is 66150 frames of 4 bytes, an offset of 264600.
    std::size_t offset = frame == 0 ? 0 : static_cast<std::size_t>(seconds * rate) * frame;
    if (p.loop && total > 0) offset %= total;
    if (offset >= total && total > 0) return false;  // past the end of a sound that does not loop
    Mix_Chunk* play = p.whole;
    if (offset > 0) {
        Uint8* start = p.whole->abuf + offset;
        Uint32 length = static_cast<Uint32>(total - offset);
        // With samples A B C D and a start at C, turned becomes C D A B. It lives in the voice's
        // entry because the chunk made below only points at it.
        if (p.loop) {
            // The rest, then the beginning: looping this is the clip looping from `seconds` on.
            p.turned.assign(start, p.whole->abuf + total);
            p.turned.insert(p.turned.end(), p.whole->abuf, start);
            start = p.turned.data();
            length = static_cast<Uint32>(total);
        }
        p.part = Mix_QuickLoad_RAW(start, length);  // borrows the samples
        if (!p.part) return false;
        play = p.part;
    }
    const int channel = Mix_PlayChannel(-1, play, p.loop ? -1 : 0);
    // A result of -1 means that no channel was free. A channel beyond kChannels would have no slot
    // in channelVoice, so it is halted again.
    if (channel < 0 || channel >= kChannels) {
        if (channel >= 0) Mix_HaltChannel(channel);
        ReleasePart(p);
        return false;
    }
    p.channel = channel;
    channelVoice[channel] = voice;
    p.headAtMark = seconds;
    p.mark = std::chrono::steady_clock::now();
    // A seek starts a new channel, which would sound although the voice is paused.
    if (p.paused) Mix_Pause(channel);
    return true;
}

// Call this only when no channel plays the part any more: both its header and the turned samples
// go.
void SdlAudioDevice::ReleasePart(Playing& p) {
    if (p.part) Mix_FreeChunk(p.part);  // frees the header only: the samples were borrowed
    p.part = nullptr;
    p.turned.clear();
}

// An entry that stays in voices_ has been through a successful Start, so its channel is a valid
// index here.
void SdlAudioDevice::Sweep() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (channelVoice[it->second.channel] == it->first) {
            ++it;
            continue;
        }
        ReleasePart(it->second);  // its channel has ended: the mixer no longer reads the part
        it = voices_.erase(it);
    }
}

const SdlAudioDevice::Playing* SdlAudioDevice::Find(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || channelVoice[it->second.channel] != voice) return nullptr;
    return &it->second;
}

bool SdlAudioDevice::IsAlive(Voice voice) const {
    if (AudioDevice* other = Fallback()) return other->IsAlive(voice);
    return Find(voice) != nullptr;
}

void SdlAudioDevice::Stop(Voice voice) {
    if (AudioDevice* other = Fallback()) return other->Stop(voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Halted only while the voice still owns the channel; otherwise a newer voice on the same
    // channel would be cut off.
    if (Find(voice)) Mix_HaltChannel(it->second.channel);
    ReleasePart(it->second);
    voices_.erase(it);
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    if (AudioDevice* other = Fallback()) return other->SetPaused(voice, paused);
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Find(voice) || it->second.paused == paused) return;
    Playing& p = it->second;
    // PlayHead reads mark and paused, so it has to be asked before either changes.
    p.headAtMark = PlayHead(voice);
    p.mark = std::chrono::steady_clock::now();
    p.paused = paused;
    if (paused)
        Mix_Pause(p.channel);
    else
        Mix_Resume(p.channel);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    if (AudioDevice* other = Fallback()) return other->SetVolume(voice, volume);
    if (const Playing* p = Find(voice)) Mix_Volume(p->channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::SetLoop(Voice voice, bool loop) {
    if (AudioDevice* other = Fallback()) return other->SetLoop(voice, loop);
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.loop = loop;  // takes effect when the clip is played again
}

void SdlAudioDevice::Seek(Voice voice, double seconds) {
    if (AudioDevice* other = Fallback()) return other->Seek(voice, seconds);
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Find(voice)) return;
    Playing& p = it->second;
    // The value -1 only reads the volume. Start may land on a different channel, so the volume is
    // carried over by hand.
    const int volume = Mix_Volume(p.channel, -1);
    Mix_HaltChannel(p.channel);  // synchronous: the mixer is done with the old part once this returns
    if (!Start(voice, p, std::max(0.0, seconds))) {
        ReleasePart(p);
        voices_.erase(it);
        return;
    }
    Mix_Volume(p.channel, volume);
}

double SdlAudioDevice::PlayHead(Voice voice) const {
    if (AudioDevice* other = Fallback()) return other->PlayHead(voice);
    const Playing* p = Find(voice);
    if (!p) return 0;
    double head = p->headAtMark;
    if (!p->paused) head += std::chrono::duration<double>(std::chrono::steady_clock::now() - p->mark).count();
    // At 7 seconds a looping 3 second clip reports 1 and one that does not loop reports 3. The
    // limit is needed because the clock can run slightly ahead of the mixer.
    if (p->length > 0) head = p->loop ? std::fmod(head, p->length) : std::min(head, p->length);
    return head;
}

}  // namespace host
