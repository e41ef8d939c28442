#pragma once
// The program's sound clips, synthesised from note lists so nothing binary lives in the sources.
// Output depends on nothing but this code: the same bytes on every build.

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 22050;
// The player blocks the window while a clip sounds, so every clip stays well short of this.
constexpr double kLongestSeconds = 1.45;

struct Clip {
    std::string name;
    std::vector<std::int16_t> samples; // mono, kSampleRate
};

// Every clip the program ships: the answer, opening and closing pools, the default sound for a
// missing file, the beep, and a few example wave files for the sound choices.
std::vector<Clip> makeAllClips();

// A RIFF/WAVE file (PCM, 16-bit, mono) holding the samples.
std::string waveBytes(const std::vector<std::int16_t> &samples);

// What is wrong with the set (too long, clipped, clicking edges, two clips alike), or empty.
std::string checkClips(const std::vector<Clip> &clips);

} // namespace sounds
