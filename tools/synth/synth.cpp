/*
 * Parses a line-based score text into a Score of instruments, sections and a play order, renders
 * it to mono 16-bit samples, and packs those into a RIFF/WAVE byte buffer. runSynth drives the
 * fixed order: read the file, parseScore, render, encodeWav, write. A Parser carries state across
 * lines and stops at the first bad line by throwing ScoreError. Rendering goes one instrument at a
 * time: each played note gets a fresh Oscillator and an envelope and is summed into a float
 * buffer, which is filtered and echoed before being added to a double mix that is scaled and
 * clamped.
 */
#include "synth.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace vx::synth {

// what() gets the "line N: " prefix only when line is positive, while message() keeps the bare
// text so runSynth can build its own "path:line: error:" form.
ScoreError::ScoreError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line),
      message_(message)
{
}

namespace {

// ---------------------------------------------------------------- parsing

std::vector<std::string> splitWords(const std::string& line)
{
    // Splits on any whitespace, so an all-blank line gives an empty vector, which parse skips.
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

bool parseNumber(const std::string& s, double* out)
{
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars must consume the whole string, so "3x", "1/4", a leading space or a leading '+'
    // all fail. isfinite rejects inf and nan.
    auto [p, ec] = std::from_chars(begin, end, *out);
    return ec == std::errc() && p == end && std::isfinite(*out);
}

double number(const std::string& s, int line, const std::string& what)
{
    double v = 0.0;
    if (!parseNumber(s, &v)) throw ScoreError(line, "'" + s + "' is not a number (" + what + ")");
    return v;
}

// 2^(k/12) by repeated multiplication: exact same result on every machine.
double semitoneRatio(int k)
{
    // Built once: twelve ratios, each the previous one times the semitone constant.
    static const std::vector<double> table = [] {
        std::vector<double> t(12);
        t[0] = 1.0;
        for (int i = 1; i < 12; ++i)
            t[i] = t[i - 1] * 1.0594630943592953;
        return t;
    }();
    // Rounds toward minus infinity so step stays in 0..11. For example, k=-1 gives octave -1 and
    // step 11, k=-12 gives octave -1 and step 0, and k=13 gives octave 1 and step 1.
    int octave = k >= 0 ? k / 12 : -((-k + 11) / 12);
    int step = k - octave * 12;
    // ldexp scales by 2^octave exactly, so rounding comes only from the twelve table products.
    return std::ldexp(table[step], octave);
}

// "C4", "F#3", "Bb5" -> frequency in Hz (A4 = 440). Returns false if not a pitch.
bool parsePitch(const std::string& s, double* freq)
{
    if (s.size() < 2) return false;
    // Indexed by letter-'A'. Values are semitones above C.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semis = base[letter - 'A'];
    size_t i = 1;
    // Only a lowercase 'b' in second place is a flat. The letter is upper-cased, so "bb4" is B
    // flat 4. semis can reach -1 (Cb) or 12 (B#), which the octave arithmetic below absorbs.
    if (s[i] == '#') {
        ++semis;
        ++i;
    } else if (s[i] == 'b') {
        --semis;
        ++i;
    }
    if (i >= s.size()) return false;
    bool neg = false;
    if (s[i] == '-') {
        neg = true;
        ++i;
    }
    // The octave must be exactly one digit, optionally negated: "C-1" parses, "C10" does not.
    if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    int octave = (s[i] - '0') * (neg ? -1 : 1);
    // Distance from A4 in semitones. "A4" gives 9-9=0, so 440 Hz. "C4" gives -9. "F#3" gives
    // -12+6-9=-15.
    int fromA4 = (octave - 4) * 12 + semis - 9;
    *freq = 440.0 * semitoneRatio(fromA4);
    return true;
}

// "1/4" (a quarter = 1 beat), "3/8", "1", "1/8." (dotted) -> beats.
bool parseDuration(const std::string& s, double* beats)
{
    std::string t = s;
    bool dotted = false;
    // A trailing dot multiplies the length by 1.5.
    if (!t.empty() && t.back() == '.') {
        dotted = true;
        t.pop_back();
    }
    // Requiring a leading digit is what lets isDuration tell "1/4" apart from note tokens such as
    // "C4" or "r".
    if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return false;
    auto slash = t.find('/');
    double num = 0, den = 1;
    if (slash == std::string::npos) {
        if (!parseNumber(t, &num)) return false;
    } else {
        if (!parseNumber(t.substr(0, slash), &num) || !parseNumber(t.substr(slash + 1), &den)) return false;
    }
    if (num <= 0 || den <= 0) return false;
    *beats = 4.0 * num / den * (dotted ? 1.5 : 1.0);
    return true;
}

bool isDuration(const std::string& s)
{
    double b;
    return parseDuration(s, &b);
}

// Holds the Score being built plus name-to-index maps, used to reject duplicates and resolve
// names. An instrument must be defined before a voice line uses it, and a section before a play
// line names it.
struct Parser {
    Score score;
    std::map<std::string, int> instrumentIndex;
    std::map<std::string, int> sectionIndex;

    void setInstrumentParam(Instrument& ins, const std::string& kv, int line)
    {
        auto eq = kv.find('=');
        // Also rejects an empty key such as "=3".
        if (eq == std::string::npos || eq == 0) throw ScoreError(line, "expected key=value, got '" + kv + "'");
        std::string key = kv.substr(0, eq);
        std::string val = kv.substr(eq + 1);
        if (key == "wave") {
            if (val == "square")
                ins.wave = Wave::Square;
            else if (val == "triangle")
                ins.wave = Wave::Triangle;
            else if (val == "saw")
                ins.wave = Wave::Saw;
            else if (val == "noise")
                ins.wave = Wave::Noise;
            else if (val == "metal")
                ins.wave = Wave::Metal;
            else
                throw ScoreError(line, "unknown wave '" + val + "' (square, triangle, saw, noise, metal)");
            return;
        }
        struct Field {
            const char* name;
            double Instrument::*member;
            double lo, hi;
        };
        // Maps each numeric key to its member and an inclusive range, so one loop validates and
        // assigns them all. A key repeated on the same line keeps its last value.
        static const Field fields[] = {
            {"duty", &Instrument::duty, 0.01, 0.99},
            {"attack", &Instrument::attack, 0.0, 10.0},
            {"decay", &Instrument::decay, 0.0, 10.0},
            {"sustain", &Instrument::sustain, 0.0, 1.0},
            {"release", &Instrument::release, 0.0, 10.0},
            {"volume", &Instrument::volume, 0.0, 1.0},
            {"gate", &Instrument::gate, 0.01, 1.0},
            {"bend", &Instrument::bend, -96.0, 96.0},
            {"bendtime", &Instrument::bendTime, 0.0, 10.0},
            {"vibrato", &Instrument::vibrato, 0.0, 12.0},
            {"vibratorate", &Instrument::vibratoRate, 0.0, 50.0},
            {"lowpass", &Instrument::lowpass, 0.0, 20000.0},
            {"highpass", &Instrument::highpass, 0.0, 20000.0},
            {"echo", &Instrument::echo, 0.0, 16.0},
            {"feedback", &Instrument::echoFeedback, 0.0, 0.95},
            {"detune", &Instrument::detune, -100.0, 100.0},
        };
        for (const Field& f : fields) {
            if (key == f.name) {
                double v = number(val, line, key);
                if (v < f.lo || v > f.hi) {
                    std::ostringstream m;
                    m << key << "=" << val << " is out of range " << f.lo << ".." << f.hi;
                    throw ScoreError(line, m.str());
                }
                ins.*f.member = v;
                return;
            }
        }
        throw ScoreError(line, "unknown instrument setting '" + key + "'");
    }

    // Expands one voice line (after its label) into notes appended at *cursor.
    void parseNotes(const std::vector<std::string>& tok, size_t& i, std::vector<Note>& out, double& cursor, int line,
                    int depth)
    {
        // Consumes token pairs until the tokens run out or a ']' token appears. The cursor
        // advances for notes and rests alike, but only sounding notes are stored.
        while (i < tok.size()) {
            const std::string& t = tok[i];
            // A group is parsed into its own list with a cursor starting at 0, then copied N
            // times. Each copy is shifted by the outer cursor, which grows by the group length
            // every time. So "[ C4 1/4 ]x2" at cursor 0 yields notes at beats 0 and 1 and leaves
            // the cursor at 2.
            if (t == "[") {
                ++i;
                std::vector<Note> inner;
                double innerCursor = 0.0;
                parseNotes(tok, i, inner, innerCursor, line, depth + 1);
                // The inner call also returns when tokens run out, so reaching the end here means
                // no closing token was seen.
                if (i >= tok.size()) throw ScoreError(line, "'[' without matching ']xN'");
                const std::string& close = tok[i];
                double times = 0.0;
                // Accepts only "]x" followed by a whole number from 1 to 1000. "]x2.5" and "]x0"
                // are rejected.
                if (close.size() < 3 || close.compare(0, 2, "]x") != 0 || !parseNumber(close.substr(2), &times) ||
                    times < 1 || times > 1000 || times != std::floor(times))
                    throw ScoreError(line, "expected ']xN' with N a whole number, got '" + close + "'");
                ++i;
                for (int r = 0; r < int(times); ++r) {
                    for (Note n : inner) {
                        n.start += cursor;
                        out.push_back(n);
                    }
                    cursor += innerCursor;
                }
                continue;
            }
            // Any token starting with ']' ends the current level and is left at i for the caller
            // to validate. At the top level it has no matching '['.
            if (t.size() >= 1 && t[0] == ']') {
                if (depth == 0) throw ScoreError(line, "'" + t + "' without matching '['");
                return;
            }
            // A note: PITCH[>PITCH][@VEL] DURATION, or r DURATION.
            if (i + 1 >= tok.size() || !isDuration(tok[i + 1]))
                throw ScoreError(line, "note '" + t + "' needs a duration such as 1/4 after it");
            Note n;
            // The result is ignored because isDuration has just accepted the same token.
            parseDuration(tok[i + 1], &n.length);
            n.start = cursor;
            std::string p = t;
            auto at = p.find('@');
            if (at != std::string::npos) {
                n.velocity = number(p.substr(at + 1), line, "velocity");
                if (n.velocity < 0 || n.velocity > 1) throw ScoreError(line, "velocity must be 0..1 in '" + t + "'");
                p = p.substr(0, at);
            }
            // A rest keeps freq 0, so the check below drops it, but its length still advances the
            // cursor.
            if (p == "r" || p == "-") {
                n.freq = 0.0;
            } else {
                auto gt = p.find('>');
                // For a glide "C4>G4", the note starts at C4 and freqTo holds G4. Without '>' the
                // whole token is the pitch.
                std::string from = gt == std::string::npos ? p : p.substr(0, gt);
                if (!parsePitch(from, &n.freq))
                    throw ScoreError(line, "'" + from + "' is not a pitch such as C4, F#3 or r");
                if (gt != std::string::npos) {
                    std::string to = p.substr(gt + 1);
                    if (!parsePitch(to, &n.freqTo)) throw ScoreError(line, "'" + to + "' is not a pitch to glide to");
                }
            }
            if (n.freq > 0) out.push_back(n);
            cursor += n.length;
            i += 2;
        }
    }

    // Reads line by line. While a section is open, only voice lines and "end" are allowed. Outside
    // a section, keywords set global values, define instruments or sections, or extend the play
    // order.
    void parse(const std::string& text)
    {
        std::istringstream in(text);
        std::string raw;
        int line = 0;
        // Points into score.sections. It stays valid only because a new section is pushed solely
        // while none is open.
        Section* open = nullptr;
        std::map<std::string, size_t> openVoices; // voice label -> index in open->voices
        std::map<std::string, double> openCursor; // voice label -> beats so far
        bool sawPlay = false;
        while (std::getline(in, raw)) {
            ++line;
            auto hash = raw.find('#');
            // '#' starts a comment unless it is a sharp inside a note name (C#4).
            while (hash != std::string::npos && hash > 0 && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
                hash = raw.find('#', hash + 1);
            if (hash != std::string::npos) raw.erase(hash);
            std::vector<std::string> w = splitWords(raw);
            if (w.empty()) continue;

            if (open) {
                // The section length is the longest voice cursor. Cursors include trailing rests,
                // so a voice of only rests still gives the section a length.
                if (w[0] == "end" && w.size() == 1) {
                    for (auto& [label, beats] : openCursor)
                        open->beats = std::max(open->beats, beats);
                    if (open->beats <= 0) throw ScoreError(line, "section '" + open->name + "' has no notes");
                    open = nullptr;
                    continue;
                }
                const std::string& label = w[0];
                if (label.size() < 2 || label.back() != ':')
                    throw ScoreError(line, "expected 'voice: notes...' or 'end' inside section '" + open->name + "'");
                // "bass.2:" gives voice "bass.2" on instrument "bass". Different suffixes make
                // separate voices with their own cursors. Repeating a label continues where that
                // voice's last line ended.
                std::string voice = label.substr(0, label.size() - 1);
                std::string insName = voice.substr(0, voice.find('.'));
                auto it = instrumentIndex.find(insName);
                if (it == instrumentIndex.end()) throw ScoreError(line, "unknown instrument '" + insName + "'");
                if (!openVoices.count(voice)) {
                    openVoices[voice] = open->voices.size();
                    open->voices.push_back({it->second, {}});
                    openCursor[voice] = 0.0;
                }
                std::vector<std::string> notes(w.begin() + 1, w.end());
                size_t i = 0;
                // The voice's note list and cursor are passed by reference, so this line appends
                // after the voice's earlier lines.
                parseNotes(notes, i, open->voices[openVoices[voice]].second, openCursor[voice], line, 0);
                continue;
            }

            const std::string& kw = w[0];
            // Allowed anywhere outside a section. A later line overrides an earlier one.
            if (kw == "tempo" || kw == "rate" || kw == "bits" || kw == "volume") {
                if (w.size() != 2) throw ScoreError(line, "'" + kw + "' takes one value");
                double v = number(w[1], line, kw);
                if (kw == "tempo") {
                    if (v < 20 || v > 400) throw ScoreError(line, "tempo must be 20..400");
                    score.tempo = v;
                } else if (kw == "rate") {
                    // Exact comparisons are used because number returns a double, so "22050.0" is
                    // also accepted.
                    if (v != 11025 && v != 22050 && v != 44100)
                        throw ScoreError(line, "rate must be 11025, 22050 or 44100");
                    score.rate = int(v);
                } else if (kw == "bits") {
                    if (v != 8 && v != 16) throw ScoreError(line, "bits must be 8 or 16");
                    score.bits = int(v);
                } else {
                    if (v <= 0 || v > 4) throw ScoreError(line, "volume must be above 0 and at most 4");
                    score.volume = v;
                }
            } else if (kw == "instrument") {
                if (w.size() < 2) throw ScoreError(line, "instrument needs a name");
                const std::string& name = w[1];
                // These characters are reserved for voice labels and repeat groups.
                if (name.find_first_of(".:[]") != std::string::npos)
                    throw ScoreError(line, "bad instrument name '" + name + "'");
                if (instrumentIndex.count(name)) throw ScoreError(line, "instrument '" + name + "' defined twice");
                Instrument ins;
                ins.name = name;
                for (size_t k = 2; k < w.size(); ++k)
                    setInstrumentParam(ins, w[k], line);
                instrumentIndex[name] = int(score.instruments.size());
                score.instruments.push_back(ins);
            } else if (kw == "section") {
                if (w.size() != 2) throw ScoreError(line, "section needs exactly one name");
                if (sectionIndex.count(w[1])) throw ScoreError(line, "section '" + w[1] + "' defined twice");
                sectionIndex[w[1]] = int(score.sections.size());
                // The header line is stored so a missing "end" can be reported there.
                score.sections.push_back(Section{w[1], line, 0.0, {}});
                open = &score.sections.back();
                openVoices.clear();
                openCursor.clear();
            } else if (kw == "play") {
                sawPlay = true;
                // "play intro verse*2" appends intro, verse, verse. Several play lines append in
                // order.
                for (size_t k = 1; k < w.size(); ++k) {
                    std::string name = w[k];
                    double times = 1;
                    auto star = name.find('*');
                    if (star != std::string::npos) {
                        if (!parseNumber(name.substr(star + 1), &times) || times < 1 || times > 1000 ||
                            times != std::floor(times))
                            throw ScoreError(line, "bad repeat count in '" + name + "'");
                        name = name.substr(0, star);
                    }
                    auto it = sectionIndex.find(name);
                    if (it == sectionIndex.end()) throw ScoreError(line, "unknown section '" + name + "'");
                    for (int r = 0; r < int(times); ++r)
                        score.arrangement.push_back(it->second);
                }
            } else {
                throw ScoreError(line, "unknown keyword '" + kw + "'");
            }
        }
        if (open) throw ScoreError(open->line, "section '" + open->name + "' is missing its 'end'");
        // A "play" line with no names sets sawPlay but leaves the arrangement empty, so it is
        // still rejected.
        if (!sawPlay || score.arrangement.empty()) throw ScoreError(line, "no 'play' line: nothing to render");
    }
};

// ---------------------------------------------------------------- rendering

constexpr double kSemitoneLog = 0.057762265046662105; // ln(2)/12

// One-pole filter coefficient for a cutoff in Hz (w / (1 + w), no exp needed).
double onePole(double hz, int rate)
{
    // w/(1+w) approximates the exact coefficient without exp. At 1000 Hz and 22050 Hz, w is about
    // 0.285 and a is about 0.222.
    double w = 2.0 * 3.141592653589793 * hz / rate;
    return w / (1.0 + w);
}

// Per-note state. phase lies in [0,1) for the periodic waves and doubles as the noise clock
// accumulator, and metal holds six partial phases. Each note builds a fresh one, so every note
// starts from the same phase and LFSR state.
struct Oscillator {
    double phase = 0.0;
    double metal[6] = {0, 0, 0, 0, 0, 0};
    std::uint32_t lfsr = 0x4A3Bu;
    int noiseBit = 1;

    double next(const Instrument& ins, double freq, int rate)
    {
        double step = freq / rate;
        double v = 0.0;
        switch (ins.wave) {
        case Wave::Square:
            // Centred on zero so narrow pulses do not push the mix off-centre.
            v = (phase < ins.duty ? 1.0 : -1.0) - (2.0 * ins.duty - 1.0);
            break;
        case Wave::Triangle:
            // Gives 1 at phase 0, -1 at phase 0.5, and 1 again near phase 1.
            v = 4.0 * std::fabs(phase - 0.5) - 1.0;
            break;
        case Wave::Saw:
            v = 2.0 * phase - 1.0;
            break;
        case Wave::Noise: {
            // 15-bit LFSR clocked at 16x the note frequency (higher note = brighter hiss).
            double clocks = step * 16.0;
            phase += clocks;
            int n = 0;
            // At most 64 shifts per sample. Leftover whole clocks are discarded below. Feedback is
            // the XOR of bits 0 and 1, shifted into bit 14.
            while (phase >= 1.0 && n < 64) {
                phase -= 1.0;
                std::uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1u;
                lfsr = (lfsr >> 1) | (bit << 14);
                noiseBit = (lfsr & 1u) ? 1 : -1;
                ++n;
            }
            if (phase >= 1.0) phase -= std::floor(phase);
            // Returns early, bypassing the shared phase advance at the end of next().
            return noiseBit;
        }
        case Wave::Metal: {
            // Six square partials at inharmonic ratios: a clangy, bell-like hit.
            static const double ratio[6] = {1.0, 1.4828, 1.8002, 2.5460, 2.6303, 3.8967};
            double sum = 0.0;
            for (int k = 0; k < 6; ++k) {
                metal[k] += step * ratio[k];
                if (metal[k] >= 1.0) metal[k] -= std::floor(metal[k]);
                sum += metal[k] < 0.5 ? 1.0 : -1.0;
            }
            // Six ±1 terms sum to -6..6, so the output spans -2..2.
            return sum / 3.0;
        }
        }
        phase += step;
        // floor also handles a step above 1, when freq exceeds the sample rate.
        if (phase >= 1.0) phase -= std::floor(phase);
        return v;
    }
};

// t is seconds since note start. The shape ramps linearly 0→1 over attack, falls linearly to
// sustain over decay, then holds. After the gate, it fades linearly from the level reached at
// gateTime. A zero attack or decay makes its comparison false for t≥0, so no division by zero
// happens. With the defaults, t=0.03 gives 1-0.3*0.5=0.85.
double envelopeAt(const Instrument& ins, double t, double gateTime)
{
    auto held = [&](double x) {
        if (x < ins.attack) return x / ins.attack;
        x -= ins.attack;
        if (x < ins.decay) return 1.0 - (1.0 - ins.sustain) * (x / ins.decay);
        return ins.sustain;
    };
    if (t < gateTime) return held(t);
    // With zero release the note goes silent the moment its gate closes.
    if (ins.release <= 0.0) return 0.0;
    double r = (t - gateTime) / ins.release;
    return r >= 1.0 ? 0.0 : held(gateTime) * (1.0 - r);
}

// A quarter note at tempo 120 (spb 0.5) with gate 1 holds for 0.5 s. Adding a 0.05 s release gives
// 0.55 s, which is 12128 samples at 22050 Hz.
void renderNote(const Instrument& ins, const Note& n, double spb, int rate, long startSample, std::vector<float>& buf)
{
    const double gateTime = n.length * spb * ins.gate;
    const double total = gateTime + ins.release;
    const long count = std::lround(total * rate);
    Oscillator osc;
    // Linear approximation of 2^(cents/1200): +100 cents gives about 1.0578 instead of 1.0595.
    double freq = n.freq * (1.0 + ins.detune * kSemitoneLog / 100.0);
    // Glide across the held part of the note, bend over bendtime: both as per-sample ratios.
    const long gateSamples = std::max(1L, std::lround(gateTime * rate));
    // A per-sample ratio: after gateSamples multiplications, freq reaches freqTo and then holds
    // during the release. The max(1, …) guard keeps the exponent finite.
    const double glideStep = n.freqTo > 0 ? std::pow(n.freqTo / n.freq, 1.0 / double(gateSamples)) : 1.0;
    const long bendSamples = ins.bendTime > 0 ? std::max(1L, std::lround(ins.bendTime * rate)) : 0;
    // After bendSamples multiplications, the pitch factor reaches 2^(bend/12). A bendtime of 0
    // disables bend whatever its depth.
    const double bendStep = bendSamples > 0 ? std::pow(2.0, ins.bend / 12.0 / double(bendSamples)) : 1.0;
    double bend = 1.0;
    double vibPhase = 0.0;
    const double amp = ins.volume * n.velocity;
    for (long k = 0; k < count; ++k) {
        long at = startSample + k;
        // Samples that would fall past the end of the buffer are dropped.
        if (at >= long(buf.size())) break;
        double t = double(k) / rate;
        double f = freq * bend;
        if (ins.vibrato > 0) {
            double lfo = 4.0 * std::fabs(vibPhase - 0.5) - 1.0;
            // Vibrato depth ramps in over the first 0.25 s. The triangle LFO spans -1..1
            // semitone-scaled depth.
            double fadeIn = std::min(1.0, t / 0.25);
            f *= 1.0 + ins.vibrato * kSemitoneLog * lfo * fadeIn;
            vibPhase += ins.vibratoRate / rate;
            if (vibPhase >= 1.0) vibPhase -= 1.0;
        }
        double v = osc.next(ins, f, rate) * envelopeAt(ins, t, gateTime) * amp;
        // Adds rather than assigns, so overlapping notes on one instrument sum.
        buf[at] += float(v);
        if (k < gateSamples) freq *= glideStep;
        if (k < bendSamples) bend *= bendStep;
    }
}

} // namespace

Score parseScore(const std::string& text)
{
    Parser p;
    p.parse(text);
    return std::move(p.score);
}

Pcm render(const Score& score)
{
    Pcm pcm;
    pcm.rate = score.rate;
    pcm.bits = score.bits;
    // Seconds per beat: tempo 120 gives 0.5.
    const double spb = 60.0 / score.tempo;
    double totalBeats = 0.0;
    std::vector<double> sectionStart;
    // Offsets are kept per arrangement slot, so a section played twice gets two different start
    // beats.
    for (int s : score.arrangement) {
        sectionStart.push_back(totalBeats);
        totalBeats += score.sections[s].beats;
    }
    // The longest release of any instrument is added to the length so the final note's fade fits.
    double tail = 0.0;
    for (const Instrument& ins : score.instruments)
        tail = std::max(tail, ins.release);
    const long total = std::lround((totalBeats * spb + tail) * score.rate);
    // mix sums all instruments in double. buf is reused for each instrument and cleared at the top
    // of the loop.
    std::vector<double> mix(size_t(total), 0.0);
    std::vector<float> buf(size_t(total), 0.0f);

    for (size_t ii = 0; ii < score.instruments.size(); ++ii) {
        const Instrument& ins = score.instruments[ii];
        std::fill(buf.begin(), buf.end(), 0.0f);
        bool used = false;
        for (size_t a = 0; a < score.arrangement.size(); ++a) {
            const Section& sec = score.sections[score.arrangement[a]];
            for (const auto& [insIndex, notes] : sec.voices) {
                if (insIndex != int(ii)) continue;
                for (const Note& n : notes) {
                    long start = std::lround((sectionStart[a] + n.start) * spb * score.rate);
                    renderNote(ins, n, spb, score.rate, start, buf);
                    used = true;
                }
            }
        }
        // Instruments with no played notes skip filtering and contribute nothing.
        if (!used) continue;
        // Per-instrument tone shaping, then an optional echo.
        if (ins.highpass > 0) {
            // High-pass is the input minus a one-pole low-pass of itself.
            double a = onePole(ins.highpass, score.rate), low = 0.0;
            for (float& x : buf) {
                low += a * (x - low);
                x = float(x - low);
            }
        }
        if (ins.lowpass > 0) {
            double a = onePole(ins.lowpass, score.rate), y = 0.0;
            for (float& x : buf) {
                y += a * (x - y);
                x = float(y);
            }
        }
        if (ins.echo > 0) {
            // Runs forward in place, so delayed copies are themselves echoed, each repeat scaled
            // by the feedback again. Echo 0.5 at tempo 120 and 22050 Hz gives a delay of 5513
            // samples.
            long d = std::lround(ins.echo * spb * score.rate);
            for (long k = d; k < total; ++k)
                buf[k] += float(buf[k - d] * ins.echoFeedback);
        }
        for (long k = 0; k < total; ++k)
            mix[k] += buf[k];
    }

    pcm.samples.resize(size_t(total));
    for (long k = 0; k < total; ++k) {
        // The global volume is applied to the mixed signal before clamping to ±1. For example, 0.5
        // becomes 16384.
        double x = std::clamp(mix[k] * score.volume, -1.0, 1.0);
        pcm.samples[k] = std::int16_t(std::lround(x * 32767.0));
    }
    return pcm;
}

// Writes a 44-byte little-endian header followed by the samples. For 8-bit output, the high byte
// of each sample is shifted to unsigned with 128 as centre: -32767 becomes 0 and 32767 becomes
// 255. For 16-bit output, samples are written as signed little-endian.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm)
{
    const int bytesPerSample = pcm.bits / 8;
    const std::uint32_t dataLen = std::uint32_t(pcm.samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    // Room for the header, the data, and a possible pad byte.
    out.reserve(44 + dataLen + 1);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* s) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(s[i]));
    };
    // RIFF chunks are word-aligned, so an odd data length gets one zero byte. The pad counts
    // toward the RIFF size but not toward the data chunk length.
    const std::uint32_t pad = dataLen & 1u;
    tag("RIFF");
    // 4 for "WAVE", plus 24 for the fmt chunk, plus 8 for the data header, plus the data and pad,
    // makes 36 + dataLen + pad.
    u32(36 + dataLen + pad);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(pcm.rate));
    u32(std::uint32_t(pcm.rate * bytesPerSample)); // byte rate
    u16(std::uint16_t(bytesPerSample));            // block align
    u16(std::uint16_t(pcm.bits));
    tag("data");
    u32(dataLen);
    for (std::int16_t s : pcm.samples) {
        if (pcm.bits == 8)
            out.push_back(std::uint8_t((s >> 8) + 128));
        else
            u16(std::uint16_t(s));
    }
    if (pad) out.push_back(0);
    return out;
}

// Returns 2 if the score cannot be opened, 1 on a ScoreError, 3 if writing fails (after deleting
// the partial output), and 0 on success.
int runSynth(const std::string& scorePath, const std::string& outPath, std::string* err)
{
    std::ifstream in(scorePath, std::ios::binary);
    if (!in) {
        if (err) *err = "vx_synth: cannot read score '" + scorePath + "'";
        return 2;
    }
    // Binary mode keeps any '\r'. The word splitter treats it as whitespace.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Score score;
    try {
        score = parseScore(text);
    } catch (const ScoreError& e) {
        if (err) *err = scorePath + ":" + std::to_string(e.line()) + ": error: " + e.message();
        return 1;
    }
    std::vector<std::uint8_t> bytes = encodeWav(render(score));
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    // The stream is checked after both the write and the close, so a failure while flushing on
    // close is also reported.
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (out) out.close();
    if (!out) {
        if (err) *err = "vx_synth: cannot write '" + outPath + "'";
        std::remove(outPath.c_str());
        return 3;
    }
    return 0;
}

} // namespace vx::synth
