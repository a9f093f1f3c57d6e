#pragma once
// AudioDataManager: every sound the game can play, as lists of entries, read from the built-in resource
// folder "AudioDataManager": its text asset of that name is JSON (see docs/audio-data.md) and each entry's
// clip is an audio clip of the same folder.
//
//   for (const AudioDatabase& db : AudioDataManager::Instance()->Database()) ...

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/core/Ref.h"
#include "ui-framework/Audio/Scripts/AudioDatabase.h"

namespace tarn::audio {

class AudioDataManager {
public:
    static constexpr std::string_view AUDIO_DATA_MANAGER_FILE_NAME = "AudioDataManager";

    // The clip of that name, or none.
    using ClipLookup = std::function<host::Ref<host::AudioClip>(const std::string& clipName)>;

    // The data, loaded on first use and kept; none (with an error line) while the resource is missing or
    // malformed, and then tried again on the next call.
    static const AudioDataManager* Instance();
    // Forgets the loaded data (tests start each engine afresh).
    static void ResetCache();

    // Reads the JSON form; none when the text is malformed. A clip the lookup does not find writes one
    // error line and leaves its entry without a clip.
    static std::optional<AudioDataManager> Parse(std::string_view json, const ClipLookup& clips);

    const std::vector<AudioDatabase>& Database() const { return database; }

    std::vector<AudioDatabase> database;
};

}  // namespace tarn::audio
