/*
 * Builds the audio data from JSON text and keeps one loaded copy for later calls. Instance loads
 * the text asset from its bundle and hands it to Parse, which reads all entries into plain records
 * first and looks up their clips in a second pass. The readers report a wrong form by answering
 * false, and one such entry makes Parse reject the whole text. A clip that can't be found is
 * milder: it is logged, and its sound stays in the data without a clip.
 */
#include "ui-framework/Audio/Scripts/AudioDataManager.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/assets/Resources.h"
#include "host/assets/TextAsset.h"
#include "host/core/Debug.h"

namespace tarn::audio {

namespace {

using nlohmann::json;

// A function-local static is constructed at the first call; while it is empty, Instance tries a
// load.
std::optional<AudioDataManager>& cache() {
    static std::optional<AudioDataManager> instance;
    return instance;
}

// Each reader leaves the field alone when the member is absent and answers false when it has the wrong form.
bool ReadText(const json& entry, const char* key, std::string& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const json& entry, const char* key, bool& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadFloat(const json& entry, const char* key, float& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    // The range is checked before the cast, since converting a double beyond float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool ReadInt(const json& entry, const char* key, int& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    // A number written with a fraction, such as 5.0, is not an integer to the JSON library and is
    // refused.
    if (!it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadType(const json& entry, AudioType& out) {
    std::string text;
    if (!ReadText(entry, "type", text)) return false;
    // ReadText also answers true for an absent member, so presence is looked up again; without
    // this the text left empty would be refused as an unknown type.
    if (entry.find("type") == entry.end()) return true;
    // The match is exact, so "sfx" is refused and the whole text with it.
    if (text == "SFX") {
        out = AudioType::SFX;
    } else if (text == "BGM") {
        out = AudioType::BGM;
    } else {
        return false;
    }
    return true;
}

// An entry and the name of its clip, looked up once the whole text has been read.
struct ParsedEntry {
    AudioData data;
    std::string clipName;
};

std::optional<ParsedEntry> ReadOne(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    // Starts from AudioData's defaults, so an empty object is accepted as a sound of type SFX with
    // volume 1 and priority 128.
    ParsedEntry read;
    AudioData& data = read.data;
    if (!ReadText(entry, "audioName", data.audioName) || !ReadType(entry, data.type) ||
        !ReadText(entry, "audioClip", read.clipName) || !ReadFloat(entry, "volume", data.volume) ||
        !ReadInt(entry, "priority", data.priority) || !ReadFloat(entry, "spatialBlend", data.spatialBlend) ||
        !ReadBool(entry, "isLooping", data.isLooping) || !ReadBool(entry, "playOnAwake", data.playOnAwake))
        return std::nullopt;
    return read;
}

}  // namespace

std::optional<AudioDataManager> AudioDataManager::Parse(std::string_view text, const ClipLookup& clips) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto list = root.find("databases");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    std::vector<std::vector<ParsedEntry>> read;
    for (const json& db : *list) {
        if (!db.is_array()) return std::nullopt;
        // Added before its entries are read, so an empty database keeps its place and the result's
        // databases stand in the text's order.
        auto& entries = read.emplace_back();
        for (const json& entry : db) {
            std::optional<ParsedEntry> one = ReadOne(entry);
            if (!one) return std::nullopt;
            entries.push_back(std::move(*one));
        }
    }
    // Only a well-formed text gets its clips looked up, so a malformed one writes no clip lines.
    AudioDataManager result;
    for (auto& entries : read) {
        std::vector<AudioData> db;
        for (ParsedEntry& e : entries) {
            // An entry that names no clip is accepted without an error line.
            if (!e.clipName.empty()) {
                e.data.audioClip = clips ? clips(e.clipName) : host::Ref<host::AudioClip>();
                if (!e.data.audioClip)
                    host::Debug::LogError("AudioDataManager: no audio clip \"" + e.clipName + "\" for the sound \"" +
                                          e.data.audioName + "\"");
            }
            db.push_back(std::move(e.data));
        }
        result.database.emplace_back(std::move(db));
    }
    return result;
}

const AudioDataManager* AudioDataManager::Instance() {
    // Only a successful load is cached, so after a failure the next call tries again and logs
    // again.
    if (cache()) return &*cache();
    const std::string path(AUDIO_DATA_MANAGER_FILE_NAME);
    // One name serves for both the bundle and the text asset inside it.
    const host::Ref<host::AssetBundle> folder = host::Resources::Load<host::AssetBundle>(path);
    const host::Ref<host::TextAsset> text = folder ? folder->LoadAsset<host::TextAsset>(path) : nullptr;
    std::optional<AudioDataManager> loaded;
    if (text)
        loaded = Parse(text->text(), [&folder](const std::string& clipName) {
            // The folder is captured by reference, which holds because Parse calls the lookup only
            // before it returns.
            return folder ? folder->LoadAsset<host::AudioClip>(clipName) : host::Ref<host::AudioClip>();
        });
    if (!loaded) {
        host::Debug::LogError("Cannot load audiodatamanager " + path);
        return nullptr;
    }
    cache() = std::move(loaded);
    return &*cache();
}

// Pointers handed out by Instance point into the cached object and must not be used after this;
// the next Instance call loads afresh.
void AudioDataManager::ResetCache() { cache().reset(); }

}  // namespace tarn::audio
