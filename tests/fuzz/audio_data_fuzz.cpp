// Feeds arbitrary text to the audio data reader: it must refuse or accept it without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Debug.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Debug::SetFilter(host::LogType::Exception);  // clip lines would flood the run
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = tarn::audio::AudioDataManager::Parse(
        text, [](const std::string&) { return host::Ref<host::AudioClip>(); });
    if (parsed) {
        for (const auto& db : parsed->Database())
            for (const auto& entry : db.Database()) (void)entry.audioName.size();
    }
    return 0;
}
