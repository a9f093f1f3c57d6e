/*
 * Stores the path, format and length as given, without opening the file.
 */
#include "host/audio/AudioClip.h"

#include <utility>

namespace host {

AudioClip::AudioClip(std::string name, std::filesystem::path filePath, AudioFormat format, float length)
    : filePath_(std::move(filePath)), format_(format), length_(length) {
    SetName(name);
}

}  // namespace host
