/*
 * Keeps typed values in one map and saves them as a single JSON document. Setters change the map
 * and raise dirty_; Flush writes on the calling thread, while FlushInBackground hands the
 * serialized text to a worker. A background result is picked up only by a later call on the
 * owner's side, which then raises dirty_ again or clears failing_. The worker gets finished text
 * and never touches the map or the flags.
 */
#include "host/storage/Preferences.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "host/core/Debug.h"
#include "host/storage/DurableFile.h"

namespace host {

namespace {

constexpr const char* kStem = "prefs";

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Each float has an exact double, so narrowing it again on load gives back the same value.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const nlohmann::ordered_json& value) {
    // Whole numbers are accepted too, so a float entry stored as 1 loads as 1.0f.
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

bool IsInt(const nlohmann::ordered_json& value) {
    // The parser stores non-negative numbers as unsigned, so they are tested first. That also
    // keeps values beyond the int64 range from wrapping in the signed read below. With a 32-bit
    // int, 2147483647 passes and 2147483648 does not.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The whole file is rejected when any entry is of the wrong kind: it was not written by Serialize.
bool IsPreferenceFile(const nlohmann::ordered_json& doc) {
    if (!doc.is_object()) return false;
    for (const auto& [name, map] : doc.items()) {
        if (!map.is_object()) return false;
        for (const auto& [key, value] : map.items()) {
            const bool ok = name == "int"      ? IsInt(value)
                            : name == "float"  ? FloatFromJson(value).has_value()
                            : name == "string" ? value.is_string()
                                               : true;  // members of a later format are left alone
            if (!ok) return false;
        }
    }
    return true;
}

// Floats compare by their bits, so that -0 replaces 0.
bool Same(const std::variant<int, float, std::string>& a, const std::variant<int, float, std::string>& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Comparing bits also lets a NaN equal the same NaN. With == it never would, and setting it
    // again each frame would cause a write each time.
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    // Variants holding different types are unequal, so replacing int 1 with float 1.0 counts as a
    // change.
    return a == b;
}

}  // namespace

Preferences::Preferences(std::shared_ptr<FileSystem> fs, std::filesystem::path dataDir)
    : fs_(std::move(fs)), dir_(std::move(dataDir)) {
    Load();
}

std::filesystem::path Preferences::path() const {
    return DurableFile(*fs_, dir_, kStem).currentPath();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                          : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

// The one path by which setters reach the map. A new value replaces the old one whatever its type,
// which keeps a key in a single type. try_emplace gets a copy, so value is still intact for the
// comparison when the key already exists.
void Preferences::Set(const std::string& key, Value value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (Same(it->second, value)) return;  // nothing to write
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    // erase returns the number removed, so deleting an absent key causes no write.
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::string Preferences::Serialize() const {
    // The three maps are present even when empty.
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc["int"][key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc["float"][key] = FloatToJson(*f);
        else
            doc["string"][key] = std::get<std::string>(value);
    }
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Preferences::~Preferences() = default;

bool Preferences::Flush() {
    // Must come before the dirty_ test: a failed background write raises dirty_ again, and
    // returning early would report success for data that never reached the disk. It also leaves
    // the worker idle, so two writes to the file cannot overlap.
    if (writer_) WaitForWrites();
    if (!dirty_) return true;
    if (!MayWrite()) return false;
    if (const std::error_code error = Write(Serialize())) {
        Failed(error.message());
        return false;
    }
    dirty_ = false;
    failing_ = false;
    return true;
}

void Preferences::FlushInBackground() {
    // Taken first, so that a failure of the previous background write makes its changes part of
    // this one.
    TakeOutcome();
    if (!dirty_ || !MayWrite()) return;
    if (!writer_)
        writer_ = std::make_unique<LatestTextWriter>([this](const std::string& text) { return Write(text); });
    // Serialized here, on the calling thread, so later setters can change the map while the worker
    // writes. They raise dirty_ again and go out with the next flush.
    writer_->Hand(Serialize());
    dirty_ = false;
}

void Preferences::WaitForWrites() {
    if (!writer_) return;
    writer_->WaitUntilIdle();
    TakeOutcome();
}

void Preferences::TakeOutcome() {
    if (!writer_) return;
    const std::optional<std::error_code> outcome = writer_->TakeOutcome();
    if (!outcome) return;
    if (*outcome) {
        dirty_ = true;  // what the failed write held is due again
        Failed(outcome->message());
    } else {
        failing_ = false;
    }
}

// Runs on the worker or on the caller, so it uses only fs_ and dir_, which do not change after
// construction, and leaves the flags alone.
std::error_code Preferences::Write(const std::string& text) const {
    std::error_code error = DurableFile::CreateFolder(*fs_, dir_);
    if (!error) error = DurableFile(*fs_, dir_, kStem).Write(text);
    return error;
}

bool Preferences::MayWrite() {
    // unreadable_ is set only by Load, so a store that starts this way refuses to write for its
    // whole life.
    if (!unreadable_) return true;
    // The file on disk was never read: writing would rotate it away unseen.
    Failed("the stored file could not be read");
    return false;
}

void Preferences::Failed(const std::string& why) {
    // failing_ keeps a write retried each frame from logging each time; the next successful write
    // clears it.
    if (!failing_) Debug::LogError("Could not write preferences " + path().string() + ": " + why);
    failing_ = true;
}

void Preferences::Load() {
    // Left by writes that were cut short; this store is the only writer of its stem.
    DurableFile::RemoveTemporaryFiles(*fs_, dir_, kStem);
    DurableFile::Loaded loaded = DurableFile(*fs_, dir_, kStem).Load(IsPreferenceFile);
    unreadable_ = loaded.status == DurableFile::Loaded::Status::Unreadable;
    const std::optional<nlohmann::ordered_json>& doc = loaded.document;
    if (!doc) return;
    // These loops rely on IsPreferenceFile having accepted the document: it makes the int reads
    // fit and the float conversion non-empty. A key found in several maps keeps the last one read,
    // string over float over int. dirty_ stays false, as memory now matches the file.
    if (const auto ints = doc->find("int"); ints != doc->end())
        for (const auto& [key, value] : ints->items()) values_[key] = value.get<int>();
    if (const auto floats = doc->find("float"); floats != doc->end())
        for (const auto& [key, value] : floats->items()) values_[key] = *FloatFromJson(value);
    if (const auto strings = doc->find("string"); strings != doc->end())
        for (const auto& [key, value] : strings->items()) values_[key] = value.get<std::string>();
}

}  // namespace host
