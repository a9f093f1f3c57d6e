// The headers of WAV and Ogg files, as the audio probe reads them.
#include <cstdint>
#include <span>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioFileProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    host::AudioFileProbe::Probe(bytes, host::AudioFormat::Wav);
    host::AudioFileProbe::Probe(bytes, host::AudioFormat::Ogg);
    return 0;
}
