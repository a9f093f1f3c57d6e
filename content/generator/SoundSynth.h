#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content::generator {

// The game's sounds, synthesised: short tones and chimes for the effects and small tunes for the
// music, as 16-bit mono PCM. Everything is computed from fixed notes and a seeded noise source, so the
// same build writes the same bytes.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    struct Sound {
        std::string name;
        bool music = false;
        double volume = 1.0;
        std::vector<std::int16_t> samples;
    };

    // The effects (Tap, TapButton, PutDecor, RoomResult, Congratulation, ClaimReward, TapWrong) and the
    // looping tunes (Menu, Gameplay, Edit). A tune's length is a whole number of bars and every note fades
    // out inside it, so the loop point meets silence on both sides and never clicks.
    static std::vector<Sound> All();

    // A RIFF WAVE file: PCM, 16 bits, one channel.
    static std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples);
};

}  // namespace content::generator
