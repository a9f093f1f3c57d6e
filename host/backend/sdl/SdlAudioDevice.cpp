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

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) channelVoice[channel] = 0;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio output: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio output: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    for (auto& v : channelVoice) v = 0;
    Mix_ChannelFinished(OnChannelFinished);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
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
    chunks_[path] = chunk;
    return chunk;
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop, double startSeconds) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    const Voice voice = next_++;
    channelVoice[channel] = voice;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    voices_[voice] = Playing{channel, clip.length(), loop, false, std::max(0.0, startSeconds), std::chrono::steady_clock::now()};
    return voice;
}

const SdlAudioDevice::Playing* SdlAudioDevice::Find(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || channelVoice[it->second.channel] != voice) return nullptr;
    return &it->second;
}

bool SdlAudioDevice::IsAlive(Voice voice) const { return Find(voice) != nullptr; }

void SdlAudioDevice::Stop(Voice voice) {
    if (const Playing* p = Find(voice)) Mix_HaltChannel(p->channel);
    voices_.erase(voice);
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Find(voice) || it->second.paused == paused) return;
    Playing& p = it->second;
    p.headAtMark = PlayHead(voice);
    p.mark = std::chrono::steady_clock::now();
    p.paused = paused;
    if (paused)
        Mix_Pause(p.channel);
    else
        Mix_Resume(p.channel);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    if (const Playing* p = Find(voice)) Mix_Volume(p->channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::SetLoop(Voice voice, bool loop) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.loop = loop;  // takes effect when the clip is played again
}

void SdlAudioDevice::Seek(Voice voice, double seconds) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.headAtMark = std::max(0.0, seconds);
    it->second.mark = std::chrono::steady_clock::now();
}

double SdlAudioDevice::PlayHead(Voice voice) const {
    const Playing* p = Find(voice);
    if (!p) return 0;
    double head = p->headAtMark;
    if (!p->paused) head += std::chrono::duration<double>(std::chrono::steady_clock::now() - p->mark).count();
    if (p->length > 0) head = p->loop ? std::fmod(head, p->length) : std::min(head, p->length);
    return head;
}

}  // namespace host
