/*
 * Forwards static calls to the Preferences object owned by the current engine's storage service.
 * The store is looked up again on each call and no reference is kept, so an engine must be current
 * whenever one of these is used.
 */
#include "host/storage/PlayerPrefs.h"

#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace host {

namespace {
Preferences& Store() {
    return Engine::Current().Service<StorageService>().preferences();
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
// Flush's result is dropped here, so a caller learns of a failed write only from the error log.
void PlayerPrefs::Save() {
    Store().Flush();
}

}  // namespace host
