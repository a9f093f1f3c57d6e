/*
 * Builds the sound effects and looping tunes by adding decaying sine notes and filtered noise into
 * a buffer of doubles, then turning that buffer into 16-bit samples. Times are given in seconds
 * and converted to sample indices at the fixed rate, and whatever runs past the buffer's end is
 * dropped. Notes may overlap and sum above full level, so scaling waits until Pcm has seen the
 * whole buffer. All gathers the finished sounds with their playback volumes, and Wav separately
 * wraps one sample list in a file header.
 */
#include "content/generator/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::generator {

namespace {

// A buffer of float samples that notes are mixed into.
struct Track {
    // Not limited to -1..1 while notes are being added; only Pcm brings the sum into range.
    std::vector<double> data;

    // The length is fixed here and cut down to whole samples; Note and Knock never grow the
    // buffer.
    explicit Track(double seconds) : data(std::size_t(seconds * SoundSynth::kSampleRate), 0.0) {}

    // One note: a sine with a little second and third harmonic, a short attack and an exponential decay
    // that is forced to reach zero at the note's end.
    void Note(double start, double length, double frequency, double gain, double bright = 0.3, double slide = 0) {
        // The start must not be negative, because from + i is later cast to an unsigned index.
        const int from = int(start * SoundSynth::kSampleRate);
        const int count = int(length * SoundSynth::kSampleRate);
        // Notes shorter than 0.03 s use a fifth of their length as attack, so the rise still
        // finishes well before the end.
        const double attack = std::min(0.006, length * 0.2);
        double phase = 0;
        for (int i = 0; i < count && from + i < int(data.size()); ++i) {
            const double t = double(i) / SoundSynth::kSampleRate;
            // The slide is a fraction of the starting pitch reached at the note's end: 1320 Hz
            // with -0.2 falls to about 1056 Hz.
            const double f = frequency * (1.0 + slide * t / length);
            // Phase is summed step by step because the frequency can change; computing it as
            // frequency times t would bend the pitch by the wrong amount.
            phase += 2 * std::numbers::pi * f / SoundSynth::kSampleRate;
            const double rise = std::min(1.0, t / attack);
            // The exponential alone would stop at exp(-4), about 0.018, and click; the linear
            // factor takes it down to zero.
            const double fall = std::exp(-4.0 * t / length) * (1.0 - t / length);
            // The harmonics from one sine and cosine: sin 2p = 2 s c, sin 3p = s (3 - 4 s^2).
            const double s = std::sin(phase), c = std::cos(phase);
            // With bright 0.3 the second harmonic has weight 0.15 and the third 0.075.
            const double wave = s + bright * 0.5 * (2 * s * c) + bright * 0.25 * s * (3 - 4 * s * s);
            data[std::size_t(from + i)] += gain * rise * fall * wave;
        }
    }

    // A soft noise burst (seeded, so it repeats exactly), for the knock of a placed decoration.
    void Knock(double start, double length, double gain) {
        std::uint32_t seed = 0x2545F491u;
        const int from = int(start * SoundSynth::kSampleRate);
        const int count = int(length * SoundSynth::kSampleRate);
        double low = 0;
        for (int i = 0; i < count && from + i < int(data.size()); ++i) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on; a signed type
            // would overflow here.
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^24 give 0 up to just under 1, stretched to -1 up to
            // just under 1.
            const double noise = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
            // A one-pole low-pass: each sample moves 8 percent of the way to the new noise value,
            // which dulls the hiss into a thud.
            low += (noise - low) * 0.08;
            const double t = double(i) / count;
            data[std::size_t(from + i)] += gain * low * 4.0 * (1.0 - t) * (1.0 - t);
        }
    }

    // Scales by the loudest sample and rounds. Loud tracks are lowered to a peak of 0.89 and quiet
    // ones keep their level: a peak of 2.0 is scaled by 0.445, a peak of 0.5 stays 0.5.
    std::vector<std::int16_t> Pcm() const {
        // Starts above zero so that a silent track does not divide by zero below.
        double peak = 1e-9;
        for (double v : data) peak = std::max(peak, std::abs(v));
        const double scale = std::min(1.0, 0.89 / peak) * 32767.0;
        std::vector<std::int16_t> out(data.size());
        for (std::size_t i = 0; i < data.size(); ++i) out[i] = std::int16_t(std::lround(data[i] * scale));
        return out;
    }
};

// Equal temperament around note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 gives 880
// Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Lays one four-beat bar per chord. Each chord needs at least one note, since the arpeggio takes
// an index modulo its size and the melody starts from its first note.
std::vector<std::int16_t> Tune(double bpm, const std::vector<std::vector<int>>& chords, int melodySeed, double bright) {
    const double beat = 60.0 / bpm;
    const int beatsPerChord = 4;
    // At 96 bpm a beat is 0.625 s, so four chords make a 10 s loop.
    Track track(beat * beatsPerChord * double(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double bar = double(c) * beat * beatsPerChord;
        // A held chord under the bar, then an arpeggio and a small melody over it.
        for (int note : chords[c]) track.Note(bar, beat * beatsPerChord * 0.98, Midi(note - 12), 0.12, 0.1);
        for (int b = 0; b < beatsPerChord * 2; ++b) {
            // Eight half-beat steps over a three-note chord run 0, 1, 2, 0, 1, 2, 0, 1.
            const int note = chords[c][std::size_t(b) % chords[c].size()];
            track.Note(bar + b * beat * 0.5, beat * 0.48, Midi(note), 0.16, bright);
        }
        for (int b = 0; b < beatsPerChord; ++b) {
            // A fixed formula in place of random choice: seed 1 in the first bar gives steps 2, 0,
            // 3, 1.
            const int step = (melodySeed * 7 + int(c) * 5 + b * 3) % 5;
            static const int scale[] = {0, 2, 4, 7, 9};
            // Leaves rests that shift from bar to bar: beat index 2 in the first bar, 1 in the
            // second, 0 and 3 in the third.
            if ((b + int(c)) % 3 == 2) continue;
            track.Note(bar + b * beat, beat * 0.9, Midi(chords[c][0] + 12 + scale[step]), 0.2, bright * 0.6);
        }
    }
    return track.Pcm();
}

}  // namespace

std::vector<SoundSynth::Sound> SoundSynth::All() {
    std::vector<Sound> sounds;
    // Takes the track by value, so a caller can move its buffer in; effects are marked as not
    // music.
    auto effect = [&](const std::string& name, double volume, Track track) {
        sounds.push_back({name, false, volume, track.Pcm()});
    };
    {
        Track t(0.09);
        t.Note(0, 0.08, 1320, 0.8, 0.2, -0.2);
        effect("Tap", 0.7, std::move(t));
    }
    {
        Track t(0.16);
        t.Note(0, 0.07, Midi(84), 0.7, 0.3);
        t.Note(0.05, 0.1, Midi(91), 0.6, 0.3);
        effect("TapButton", 0.8, std::move(t));
    }
    {
        Track t(0.35);
        t.Knock(0, 0.09, 0.9);
        t.Note(0.02, 0.3, Midi(76), 0.5, 0.2);
        t.Note(0.06, 0.28, Midi(83), 0.35, 0.2);
        effect("PutDecor", 0.9, std::move(t));
    }
    {
        Track t(1.1);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) t.Note(i * 0.14, i == 3 ? 0.9 : 0.3, Midi(notes[i]), 0.5, 0.35);
        effect("RoomResult", 1.0, std::move(t));
    }
    {
        Track t(1.6);
        const int notes[] = {67, 72, 76, 79, 76, 79, 84};
        const double at[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.84};
        for (int i = 0; i < 7; ++i) t.Note(at[i], i == 6 ? 0.75 : 0.22, Midi(notes[i]), 0.45, 0.5);
        for (int note : {60, 64, 67}) t.Note(0.84, 0.75, Midi(note), 0.25, 0.2);
        effect("Congratulation", 1.0, std::move(t));
    }
    {
        Track t(0.8);
        for (int i = 0; i < 6; ++i) t.Note(i * 0.06, 0.45, Midi(84 + i * 2), 0.35, 0.15);
        t.Note(0.36, 0.42, Midi(96), 0.3, 0.1);
        effect("ClaimReward", 0.9, std::move(t));
    }
    {
        Track t(0.36);
        t.Note(0, 0.16, Midi(52), 0.7, 0.8, -0.1);
        t.Note(0.17, 0.18, Midi(47), 0.7, 0.8, -0.15);
        effect("TapWrong", 0.8, std::move(t));
    }
    sounds.push_back({"Menu", true, 0.5, Tune(96, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 1, 0.25)});
    sounds.push_back({"Gameplay", true, 0.45, Tune(112, {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 60, 64}}, 2, 0.2)});
    sounds.push_back({"Edit", true, 0.45, Tune(84, {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}}, 3, 0.15)});
    return sounds;
}

std::vector<std::uint8_t> SoundSynth::Wav(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(s[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        // Lowest byte first by shifting, so the result does not depend on the machine's byte
        // order.
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    text("RIFF");
    // The size field leaves out the 8 bytes before its end: 44 header bytes minus 8 is 36.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second: 44100 samples of 2 bytes make 88200.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    // The unsigned cast keeps the bit pattern of negative samples, so -1 is written as FF FF.
    for (std::int16_t s : samples) u16(std::uint16_t(s));
    return out;
}

}  // namespace content::generator
