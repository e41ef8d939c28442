// The Word Scrambler's word file on arbitrary bytes: the six levels never hold more than their
// slots, and every word drawn from them scrambles into its own letters in another order.
#include "core/scrambler_words.h"
#include "fuzz_support.h"
#include "core/sequential_file.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SequentialReader file(fuzz::bytesOf(data, size));
    ScramblerWords words;
    words.readLevels(file);
    for (int level = 1; level <= ScramblerWords::LevelCount; ++level) {
        fuzz::require(words.LevelWordCount[size_t(level)] >= 0);
        fuzz::require(words.LevelWordCount[size_t(level)] <= ScramblerWords::capacity(level));
        fuzz::require(words.LevelWords[size_t(level)].size() == ScramblerWords::capacity(level) + 1);
    }
    words.CurrentLevel = 1;
    // A fixed sequence, so that a finding replays.
    quint32 state = 12345;
    const ScramblerWords::Uniform uniform = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    for (int round = 0; round < 8; ++round) {
        const ScramblerWords::NextWord next = words.drawNextWord(uniform);
        if (!next.found)
            break;
        fuzz::require(ScramblerWords::canScramble(words.CurrentWord));
        words.Scramble(uniform);
        QString a = words.CurrentWord, b = words.ScrambledWord;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        fuzz::require(a == b && words.ScrambledWord != words.CurrentWord);
        words.WordFinished = 1;
    }
    return 0;
}
