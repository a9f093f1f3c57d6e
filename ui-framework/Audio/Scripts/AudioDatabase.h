#pragma once
// AudioDatabase: one list of sounds of the audio data.

#include <vector>

#include "ui-framework/Audio/Scripts/AudioData.h"

namespace tarn::audio {

class AudioDatabase {
public:
    AudioDatabase() = default;
    explicit AudioDatabase(std::vector<AudioData> entries) : database(std::move(entries)) {}

    const std::vector<AudioData>& Database() const { return database; }
    // A new database holds one default entry.
    void Reset() { database = {AudioData{}}; }

    std::vector<AudioData> database;
};

}  // namespace tarn::audio
