/*
 * Plays a generated silent WAV through SdlAudioDevice on SDL's dummy driver and checks how its
 * voices live and end. Play returns a voice id, with 0 meaning that nothing started, and the other
 * calls take that id. Each test sets SDL_AUDIODRIVER before it builds its device, because SDL
 * reads the name when audio is initialised. That variable and SDL's audio state belong to the
 * whole process, so they carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <SDL.h>

#include "host/audio/AudioClip.h"
#include "host/audio/NullAudioDevice.h"
#include "host/backend/sdl/SdlAudioDevice.h"
#include "host/core/Debug.h"
#include "host/core/ManualClock.h"

namespace host {
namespace {

// A mono 16-bit WAV of silence.
std::filesystem::path WriteWav(double seconds) {
    // The header holds the sizes, so they are worked out before any sample is written: 2.0 s gives
    // 44100 samples and 88200 bytes.
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
    // The name varies only with the process id, so a second call in the same process overwrites
    // the first file.
    auto path = std::filesystem::temp_directory_path() / ("velmo-audio-" + std::to_string(::getpid()) + ".wav");
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, then the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    return path;
}

TEST(SdlAudioDevice, PlaysPausesAndStopsAVoice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScopedLogCapture log;
    SdlAudioDevice device;
    if (!device.IsOpen()) GTEST_SKIP() << "no audio driver";
    const auto path = WriteWav(2.0);
    AudioClip clip("tick", path, AudioFormat::Wav, 2.0f);
    const auto voice = device.Play(clip, 0.5f, false, 0);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsAlive(voice));
    device.SetPaused(voice, true);
    // Read after the pause, so the exact comparison below does not race the mixer.
    const double head = device.PlayHead(voice);
    EXPECT_DOUBLE_EQ(device.PlayHead(voice), head);  // a paused head stands still
    device.SetPaused(voice, false);
    device.Stop(voice);
    EXPECT_FALSE(device.IsAlive(voice));
    EXPECT_EQ(device.PlayHead(voice), 0);

    AudioClip missing("missing", "/nonexistent.wav", AudioFormat::Wav);
    EXPECT_EQ(device.Play(missing, 1, false, 0), 0u);
    // The count covers the whole test, so the clip that did play must have logged no error either.
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
    std::filesystem::remove(path);
}

// The mixer plays in real time on the dummy driver too, so a voice ends when its sound runs out.
TEST(SdlAudioDevice, SeekingPlaysOnFromTheNewSecond) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    if (!device.IsOpen()) GTEST_SKIP() << "no audio driver";
    const auto path = WriteWav(2.0);
    AudioClip clip("tick", path, AudioFormat::Wav, 2.0f);
    const auto once = device.Play(clip, 0.5f, false, 0);
    const auto looped = device.Play(clip, 0.5f, true, 0);
    const auto late = device.Play(clip, 0.5f, false, 1.8);  // a start past the beginning plays the rest only
    device.Seek(once, 1.8);
    device.Seek(looped, 1.8);
    EXPECT_NEAR(device.PlayHead(once), 1.8, 0.05);
    // The seek leaves 0.2 s, so a correct voice is over by now, while one replayed from the start
    // would still be sounding. The loop runs from 1.8 to 2.7, which wraps at 2.0 to about 0.7.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_FALSE(device.IsAlive(once)) << "replayed from the start";
    EXPECT_FALSE(device.IsAlive(late));
    EXPECT_TRUE(device.IsAlive(looped));
    EXPECT_NEAR(device.PlayHead(looped), 0.7, 0.3);
    device.Seek(once, 0.5);  // a voice that has ended stays ended
    EXPECT_FALSE(device.IsAlive(once));
    std::filesystem::remove(path);
}

// A start that plays nothing opens no output, so it has no audio thread to wait for when it ends.
TEST(SdlAudioDevice, OpensTheOutputAtTheFirstSoundOnly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    // SDL's audio state is shared by the process, so this also relies on the devices of earlier
    // tests having shut it down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    device.Stop(1);
    device.SetVolume(1, 0.5f);
    EXPECT_FALSE(device.IsAlive(1));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const auto path = WriteWav(0.5);
    AudioClip clip("tick", path, AudioFormat::Wav, 0.5f);
    if (device.Play(clip, 0.5f, false, 0) == 0) GTEST_SKIP() << "no audio driver";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    std::filesystem::remove(path);
}

TEST(SdlAudioDevice, WithoutAnOutputTheFallbackPlaysInstead) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ScopedLogCapture log;
    // Declared before the device so that it outlives the fallback, whose play head follows this
    // clock.
    ManualClock clock;
    SdlAudioDevice device(std::make_unique<NullAudioDevice>(clock));
    AudioClip clip("tick", "/nonexistent.wav", AudioFormat::Wav, 2.0f);
    const auto voice = device.Play(clip, 1.0f, false, 0);
    EXPECT_FALSE(device.IsOpen());
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsAlive(voice));
    clock.Advance(1.0);
    EXPECT_NEAR(device.PlayHead(voice), 1.0, 1e-6);
    device.Stop(voice);
    EXPECT_FALSE(device.IsAlive(voice));
    EXPECT_EQ(log->Texts(LogType::Warning).size(), 1u);  // "No audio output", once
}

}  // namespace
}  // namespace host
