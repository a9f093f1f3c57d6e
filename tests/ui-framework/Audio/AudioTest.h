#pragma once
// An engine whose built-in resources live in a temporary folder, with helpers to author the audio data
// resource there (packed by the content tool, as the build does) and to make an audio manager.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "content/tool/ContentTool.h"
#include "host/assets/Resources.h"
#include "host/audio/AudioSystem.h"
#include "host/audio/NullAudioDevice.h"
#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"

namespace tarn::audio::testing {

class AudioTest : public host::testing::EngineTest {
public:
    AudioTest() {
        AudioDataManager::ResetCache();
        engine->Service<host::Resources>().SetRoot(folder.path() / "root");
    }
    ~AudioTest() override {
        engine.reset();
        AudioDataManager::ResetCache();
    }

    // Writes a silent 8-bit mono WAV of the given length.
    static void WriteWav(const std::filesystem::path& path, float seconds) {
        constexpr std::uint32_t rate = 1000;
        const auto samples = static_cast<std::uint32_t>(seconds * rate);
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        u32(36 + samples);
        out << "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate);
        u16(1);
        u16(8);
        out << "data";
        u32(samples);
        out << std::string(samples, '\x80');
    }

    // Authors the resource folder from the JSON text and clips (name, seconds) and packs it.
    void WriteData(const std::string& json, const std::vector<std::pair<std::string, float>>& clips = {}) {
        const auto source = folder.path() / "source" / "AudioDataManager";
        std::filesystem::remove_all(source);
        std::filesystem::create_directories(source);
        std::ofstream(source / "AudioDataManager.json") << json;
        for (const auto& [name, seconds] : clips) WriteWav(source / (name + ".wav"), seconds);
        content::ContentTool::Pack(source, folder.path() / "root" / "Resources" / "AudioDataManager");
    }

    AudioManager* MakeManager(const std::string& name = "Audio") {
        return host::GameObject::Create(name)->AddComponent<AudioManager>();
    }

    host::NullAudioDevice& device() {
        return static_cast<host::NullAudioDevice&>(host::AudioSystem::Instance().device());
    }
};

}  // namespace tarn::audio::testing
