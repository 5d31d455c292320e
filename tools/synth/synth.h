#pragma once
// vx_synth core: turns a score text into PCM samples and a WAV file.
// The score format is described at the top of every file in scores/.
// Everything here is plain integer/IEEE arithmetic, so the same score
// always gives the same bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::synth {

// A malformed score; line() is 1-based (0 when the problem is not tied to a line).
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message);
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    int line_;
    std::string message_;
};

enum class Wave { Square, Triangle, Saw, Noise, Metal };

struct Instrument {
    std::string name;
    Wave wave = Wave::Square;
    double duty = 0.5;     // square only, 0..1
    double attack = 0.005; // seconds
    double decay = 0.05;   // seconds
    double sustain = 0.7;  // level 0..1
    double release = 0.05; // seconds, after the note's gate closes
    double volume = 0.5;   // 0..1
    double gate = 1.0;     // fraction of the note length the key is held
    double bend = 0.0;     // semitones reached at bendtime after note start
    double bendTime = 0.0; // seconds
    double vibrato = 0.0;  // depth in semitones
    double vibratoRate = 5.0;
    double lowpass = 0.0;  // Hz, 0 = off
    double highpass = 0.0; // Hz, 0 = off
    double echo = 0.0;     // delay in beats, 0 = off
    double echoFeedback = 0.3;
    double detune = 0.0; // cents
};

struct Note {
    double start = 0.0;  // beats from the start of the voice
    double length = 0.0; // beats
    double freq = 0.0;   // Hz; 0 = rest
    double freqTo = 0.0; // Hz; glide target, 0 = no glide
    double velocity = 1.0;
};

struct Section {
    std::string name;
    int line = 0;
    double beats = 0.0;                                    // length of the longest voice
    std::vector<std::pair<int, std::vector<Note>>> voices; // instrument index -> notes
};

struct Score {
    double tempo = 120.0; // quarter notes per minute
    int rate = 22050;
    int bits = 8;
    double volume = 1.0;
    std::vector<Instrument> instruments;
    std::vector<Section> sections;
    std::vector<int> arrangement; // section indices in play order
};

// Parses a score; throws ScoreError with the offending line number.
Score parseScore(const std::string& text);

struct Pcm {
    int rate = 22050;
    int bits = 8;
    std::vector<std::int16_t> samples; // full-scale 16-bit values (8-bit output is derived)
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

Pcm render(const Score& score);

// A complete RIFF/WAVE file (PCM, mono) with the score's bit depth.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

// Reads SCORE, writes OUT; returns 0 on success, otherwise prints one
// line to `err` and returns non-zero.
int runSynth(const std::string& scorePath, const std::string& outPath, std::string* err);

} // namespace vx::synth
