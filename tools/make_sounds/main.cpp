// Writes the program's sound clips into the content folder given as the only argument.
#include "synth.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sounds <content folder>\n";
        return 2;
    }
    const auto clips = sounds::makeAllClips();
    if (const std::string faults = sounds::checkClips(clips); !faults.empty()) {
        std::cerr << "make_sounds: clips fail their checks:\n" << faults;
        return 1;
    }
    for (const auto &clip : clips) {
        const std::string path = std::string(argv[1]) + "/" + clip.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << sounds::waveBytes(clip.samples);
        if (!out.flush()) {
            std::cerr << "make_sounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
