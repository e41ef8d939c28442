#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Partial {
    double ratio; // to the note's frequency
    double amp;
    double decay; // per second, exponential
};

struct Timbre {
    std::vector<Partial> partials;
    double attack; // seconds
};

// Struck and plucked timbres ring down; the blown ones hold until their release.
const Timbre kBell{{{1, 1, 3}, {2, 0.5, 4}, {2.76, 0.45, 6}, {5.4, 0.25, 10}, {8.93, 0.12, 16}}, 0.003};
const Timbre kGlass{{{1, 1, 4}, {2, 0.3, 6}, {3, 0.12, 9}, {4.2, 0.08, 12}}, 0.004};
const Timbre kMarimba{{{1, 1, 7}, {3.93, 0.35, 18}, {9.2, 0.1, 35}}, 0.002};
const Timbre kPluck{{{1, 1, 5}, {2, 0.5, 8}, {3, 0.33, 11}, {4, 0.25, 14}, {5, 0.2, 17}, {6, 0.16, 20}}, 0.003};
const Timbre kBrass{{{1, 1, 0.8}, {2, 0.8, 0.9}, {3, 0.6, 1}, {4, 0.45, 1.2}, {5, 0.3, 1.4},
                     {6, 0.2, 1.6}, {7, 0.12, 1.8}, {8, 0.08, 2}}, 0.025};
const Timbre kHorn{{{1, 1, 1}, {2, 0.5, 1.1}, {3, 0.25, 1.3}, {4, 0.12, 1.5}, {5, 0.06, 1.7}}, 0.035};
const Timbre kPad{{{1, 1, 1.2}, {2, 0.4, 1.4}, {3, 0.2, 1.6}, {4, 0.15, 1.8}}, 0.03};
// Wrong-answer timbres: low and rounded, a buzz without a rasp.
const Timbre kReed{{{1, 1, 1.5}, {2, 0.5, 1.6}, {3, 0.45, 1.8}, {4, 0.3, 2}, {5, 0.25, 2.2},
                    {6, 0.15, 2.4}, {7, 0.12, 2.6}}, 0.015};
const Timbre kHollow{{{1, 1, 2}, {3, 0.12, 2.5}, {5, 0.04, 3}}, 0.02};
const Timbre kMuted{{{1, 1, 3}, {2, 0.25, 4}, {3, 0.1, 5}}, 0.012};
const Timbre kSine{{{1, 1, 0}, {2, 0.04, 0}}, 0.005};

struct Note {
    double start;  // seconds
    double length; // seconds, release included
    double freq;
    const Timbre *timbre;
    double amp = 1;
    double glide = 0;   // semitones reached by the end of the note
    double vibrato = 0; // depth in semitones, at kVibratoRate
};

constexpr double kVibratoRate = 6.5;

double pitch(double root, double semitones)
{
    return root * std::exp2(semitones / 12);
}

// Raised-cosine edges: a note never starts or stops with a step.
double edge(double t, double width)
{
    if (t >= width)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / width);
}

void addNote(std::vector<double> &mix, const Note &n)
{
    const auto first = static_cast<std::size_t>(std::lround(n.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(n.length * kSampleRate));
    if (mix.size() < first + count)
        mix.resize(first + count, 0.0);
    const double attack = std::min(n.timbre->attack, n.length * 0.3);
    const double release = std::min(0.06, n.length * 0.4);
    const double highest = n.freq * std::max(1.0, std::exp2((n.glide + n.vibrato) / 12));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double f = n.freq * std::exp2(n.glide * t / n.length / 12);
        if (n.vibrato != 0)
            f *= std::exp2(n.vibrato * std::sin(kTwoPi * kVibratoRate * t) / 12);
        const double env = edge(t, attack) * edge(n.length - t, release);
        double s = 0;
        for (const Partial &p : n.timbre->partials) {
            if (p.ratio * highest < 0.45 * kSampleRate) // nothing folds back below Nyquist
                s += p.amp * std::exp(-p.decay * t) * std::sin(p.ratio * phase);
        }
        mix[first + i] += n.amp * env * s;
        phase += kTwoPi * f / kSampleRate; // unwrapped: partial ratios are not whole numbers
    }
}

// The mix scaled to a fixed peak, with a short silence after the last release.
std::vector<std::int16_t> finish(std::vector<double> mix, double peak)
{
    mix.resize(mix.size() + kSampleRate / 100, 0.0);
    double highest = 0;
    for (double s : mix)
        highest = std::max(highest, std::abs(s));
    const double scale = highest > 0 ? peak * 32767 / highest : 0;
    std::vector<std::int16_t> out;
    out.reserve(mix.size());
    for (double s : mix)
        out.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return out;
}

// One event of a pattern, timed in beats and pitched in semitones above the clip's root.
struct Event {
    double beat;
    double semitones;
    double beats; // length
    double glide = 0;
    double vibrato = 0;
};
using Pattern = std::vector<Event>;

std::vector<std::int16_t> play(const Pattern &pattern, double root, double beat,
                               const Timbre &timbre, double peak)
{
    std::vector<double> mix;
    for (const Event &e : pattern) {
        // Chord tones share the level of a single note.
        const auto together = std::count_if(pattern.begin(), pattern.end(),
                                            [&](const Event &o) { return o.beat == e.beat; });
        addNote(mix, {e.beat * beat, e.beats * beat, pitch(root, e.semitones), &timbre,
                      1.0 / std::sqrt(double(together)), e.glide, e.vibrato});
    }
    return finish(std::move(mix), peak);
}

// Right answers: bright chimes, arpeggios and bells, high up.
const std::vector<Pattern> kRightPatterns{
    {{0, 0, 2}, {1, 4, 2}, {2, 7, 2}, {3, 12, 5}},
    {{0, 7, 3}, {1.5, 12, 6}, {1.5, 16, 6}},
    {{0, 0, 4}, {0, 4, 4}, {0, 7, 4}, {2, 12, 6}, {2, 16, 6}},
    {{0, 0, 1}, {0.5, 2, 1}, {1, 4, 1}, {1.5, 7, 1}, {2, 9, 1}, {2.5, 12, 5}},
    {{0, 12, 1.5}, {1, 7, 1.5}, {2, 12, 1.5}, {3, 16, 5}},
    {{0, 12, 0.5}, {0.4, 14, 0.5}, {0.8, 16, 5}, {0.8, 7, 5}},
    {{0, 4, 1}, {0.6, 7, 1}, {1.2, 12, 1}, {1.8, 16, 1}, {2.4, 19, 5}},
    {{0, 7, 1}, {1, 12, 1}, {2, 7, 1}, {3, 12, 1}, {4, 16, 4}},
    {{0, 0, 2}, {1, 9, 2}, {2, 4, 2}, {3, 12, 5}},
};
const Timbre *const kRightTimbres[] = {&kBell, &kGlass, &kMarimba, &kPluck};
const double kRightBeats[] = {0.085, 0.11, 0.135};

// Wrong answers: soft, low, falling; never a rasp.
const std::vector<Pattern> kWrongPatterns{
    {{0, 0, 5, -1}},
    {{0, 0, 2}, {2.2, -3, 4.5, -0.5}},
    {{0, 0, 1.6}, {2.4, 0, 2.4, -1}},
    {{0, 0, 2}, {2.2, -6, 4}},
    {{0, 0, 6, -12}},
    {{0, 0, 7, -2, 0.4}},
    {{0, 0, 1.6}, {1.8, -1, 1.6}, {3.6, -2, 3.5, -0.5}},
};
const Timbre *const kWrongTimbres[] = {&kReed, &kHollow, &kMuted};
const double kWrongBeats[] = {0.085, 0.1, 0.115};

// Opening: rising fanfares ending on a held chord.
const std::vector<Pattern> kOpeningPatterns{
    {{0, -5, 0.9}, {1, 0, 0.9}, {2, 4, 0.9}, {3, 7, 5}, {3, 0, 5}, {3, 4, 5}},
    {{0, 0, 0.6}, {0.7, 0, 0.6}, {1.4, 0, 0.6}, {2.1, 7, 5}, {2.1, 4, 5}},
    {{0, 0, 0.6}, {0.5, 4, 0.6}, {1, 7, 0.6}, {1.5, 12, 0.6}, {2, 16, 5}, {2, 12, 5}, {2, 7, 5}},
    {{0, 0, 0.5}, {0.5, 2, 0.5}, {1, 4, 0.5}, {1.5, 5, 0.5}, {2, 7, 1.2}, {3.2, 12, 5}},
    {{0, 0, 2}, {2, 7, 2}, {4, 12, 4}, {4, 0, 4}, {4, 7, 4}},
    {{0, 0, 0.8}, {1, 4, 0.8}, {2, 7, 0.8}, {3, 11, 0.8}, {4, 12, 4}},
    {{0, 0, 0.9}, {0, 4, 0.9}, {0, 7, 0.9}, {1, 0, 0.9}, {1, 5, 0.9}, {1, 9, 0.9},
     {2, -1, 0.9}, {2, 2, 0.9}, {2, 7, 0.9}, {3, 0, 4}, {3, 4, 4}, {3, 12, 4}},
    {{0, 0, 1.5}, {1.5, 12, 1}, {2.5, 7, 1}, {3.5, 16, 4.5}, {3.5, 12, 4.5}},
};
const Timbre *const kOpeningTimbres[] = {&kBrass, &kHorn};
const double kOpeningRoots[] = {261.63, 293.66, 329.63, 349.23, 392.0, 233.08, 246.94, 311.13};
const double kOpeningBeats[] = {0.1, 0.115, 0.13};

// Closing: falling lines and cadences coming home to the root.
const std::vector<Pattern> kClosingPatterns{
    {{0, 12, 1}, {1, 7, 1}, {2, 4, 1}, {3, 0, 3.5}},
    {{0, 7, 0.9}, {1, 5, 0.9}, {2, 4, 0.9}, {3, 2, 0.9}, {4, 0, 3}},
    {{0, 7, 1.8}, {0, 11, 1.8}, {0, 14, 1.8}, {2, 0, 3.5}, {2, 4, 3.5}, {2, 7, 3.5}, {2, 12, 3.5}},
    {{0, 5, 1.8}, {0, 9, 1.8}, {0, 12, 1.8}, {2, 0, 3.5}, {2, 4, 3.5}, {2, 7, 3.5}},
    {{0, 2, 0.9}, {0, 5, 0.9}, {0, 9, 0.9}, {1, -1, 0.9}, {1, 2, 0.9}, {1, 7, 0.9},
     {2, 0, 3.5}, {2, 4, 3.5}, {2, 7, 3.5}},
    {{0, 12, 1.4}, {1.5, 7, 1.4}, {3, 0, 3.5}},
    {{0, 4, 1.4}, {1.5, 2, 1.4}, {3, 0, 3.5}, {3, -12, 3.5}},
    {{0, 9, 0.7}, {0.7, 7, 0.7}, {1.4, 4, 0.7}, {2.1, 2, 0.7}, {2.8, 0, 3.5}},
    {{0, 12, 0.8}, {1, 11, 0.8}, {2, 9, 0.8}, {3, 7, 0.8}, {4, 0, 3}, {4, 4, 3}},
    {{0, 7, 0.9}, {0, 12, 0.9}, {0, 16, 0.9}, {1, 7, 0.9}, {1, 11, 0.9}, {1, 14, 0.9},
     {2, 0, 3.5}, {2, 4, 3.5}, {2, 12, 3.5}},
    {{0, 12, 0.9}, {1, 7, 0.9}, {2, 5, 0.9}, {3, 0, 3.5}},
};
const Timbre *const kClosingTimbres[] = {&kPad, &kHorn, &kGlass, &kBell};
const double kClosingRoots[] = {261.63, 293.66, 329.63, 349.23, 392.0, 220.0,
                                246.94, 277.18, 311.13, 369.99, 207.65};
const double kClosingBeats[] = {0.15, 0.17, 0.19};

// A fixed-seed generator, so scattered events land in the same places on every build.
class Lcg {
public:
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    std::uint32_t state_ = 20240611u;
};

std::vector<std::int16_t> windChimes()
{
    Lcg rng;
    const double degrees[] = {0, 2, 4, 7, 9, 12};
    std::vector<double> mix;
    for (int i = 0; i < 8; ++i) {
        const double at = 0.09 * i + 0.05 * rng.next();
        const double degree = degrees[int(rng.next() * 6)];
        addNote(mix, {at, 0.6, pitch(1046.5, degree), i % 2 ? &kGlass : &kBell, 0.6 + 0.4 * rng.next()});
    }
    return finish(std::move(mix), 0.5);
}

// Handclaps: short bursts of noise rung through a resonance, thick in the middle, thinning out.
std::vector<std::int16_t> applause()
{
    Lcg rng;
    const double length = 1.3;
    std::vector<double> mix(std::size_t(length * kSampleRate), 0.0);
    for (int clap = 0; clap < 90; ++clap) {
        const double at = 1.15 * rng.next();
        const double swell = edge(at, 0.15) * edge(1.15 - at, 0.5);
        const double centre = 800 + 1400 * rng.next();
        const double r = 0.93;
        const double a1 = 2 * r * std::cos(kTwoPi * centre / kSampleRate);
        const double a2 = -r * r;
        const double amp = swell * (0.4 + 0.6 * rng.next());
        double y1 = 0;
        double y2 = 0;
        const auto first = std::size_t(at * kSampleRate);
        const auto count = std::size_t(0.06 * kSampleRate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double x = (rng.next() * 2 - 1) * std::exp(-120 * t) * edge(t, 0.001);
            const double y = x + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            mix[first + i] += amp * y * edge(0.06 - t, 0.01);
        }
    }
    return finish(std::move(mix), 0.45);
}

// The key of clip `group` of a pool's `pattern`: one of twelve semitones above `lowest`. Two
// clips share a key only when their patterns lie four or eight apart, and then their timbres
// differ as well; the pools order their patterns so those pairs move differently.
double keyOf(double lowest, std::size_t pattern, std::size_t group)
{
    return pitch(lowest, double((pattern * 5 + group * 4) % 12));
}

std::string numbered(const char *prefix, std::size_t n, const char *suffix)
{
    return prefix + std::to_string(n) + suffix;
}

} // namespace

std::vector<Clip> makeAllClips()
{
    std::vector<Clip> clips;
    // Each pool mixes pattern, timbre, key and tempo with steps that never repeat a combination,
    // so clips sharing a pattern still differ in sound, key and pace.
    for (std::size_t i = 0; i < 27; ++i) {
        const std::size_t p = i % 9;
        const std::size_t g = i / 9;
        clips.push_back({numbered("", i + 1, ".wa4"),
                         play(kRightPatterns[p], keyOf(440.0, p, g),
                              kRightBeats[(p + g) % 3], *kRightTimbres[(p + 3 * g) % 4], 0.5)});
    }
    for (std::size_t i = 0; i < 21; ++i) {
        const std::size_t p = i % 7;
        const std::size_t g = i / 7;
        clips.push_back({numbered("", i + 1, ".wa2"),
                         play(kWrongPatterns[p], keyOf(146.83, p, g),
                              kWrongBeats[(p + 2 * g) % 3], *kWrongTimbres[(p + g) % 3], 0.35)});
    }
    for (std::size_t i = 0; i < 8; ++i)
        clips.push_back({numbered("Start", i + 1, ".wa1"),
                         play(kOpeningPatterns[i], kOpeningRoots[(i * 3) % 8], kOpeningBeats[i % 3],
                              *kOpeningTimbres[i % 2], 0.5)});
    for (std::size_t i = 0; i < 11; ++i)
        clips.push_back({numbered("GEnd", i + 1, ".wa1"),
                         play(kClosingPatterns[i], kClosingRoots[(i * 4) % 11], kClosingBeats[i % 3],
                              *kClosingTimbres[i % 4], 0.5)});

    clips.push_back({"Default.wav", play({{0, 0, 2}, {1, -5, 3}}, 659.26, 0.15, kGlass, 0.45)});
    clips.push_back({"Beep.wav", play({{0, 0, 1}}, 880.0, 0.18, kSine, 0.4)});
    clips.push_back({"Chime.wav", windChimes()});
    clips.push_back({"Applause.wav", applause()});
    clips.push_back({"Bells.wav", play({{0, 12, 4}, {1, 11, 4}, {2, 9, 4}, {3, 7, 4}, {4, 5, 4},
                                        {5, 4, 4}, {6, 2, 4}, {7, 0, 4.5}},
                                       392.0, 0.12, kBell, 0.5)});
    return clips;
}

std::string waveBytes(const std::vector<std::int16_t> &samples)
{
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(char((v >> (8 * i)) & 0xff));
    };
    const auto dataSize = std::uint32_t(samples.size() * 2);
    out += "RIFF";
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataSize, 4);
    for (std::int16_t s : samples)
        put(std::uint16_t(s), 2);
    return out;
}

std::string checkClips(const std::vector<Clip> &clips)
{
    std::string faults;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Clip &c = clips[i];
        const auto &s = c.samples;
        if (s.empty() || double(s.size()) / kSampleRate > kLongestSeconds)
            faults += c.name + ": length " + std::to_string(s.size()) + " samples\n";
        else if (std::abs(s.front()) > 300 || std::abs(s.back()) > 300)
            faults += c.name + ": starts or ends with a click\n";
        for (std::int16_t v : s) {
            if (std::abs(int(v)) > 29000) {
                faults += c.name + ": too loud\n";
                break;
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (clips[j].samples == s)
                faults += c.name + ": the same as " + clips[j].name + "\n";
        }
    }
    return faults;
}

} // namespace sounds
