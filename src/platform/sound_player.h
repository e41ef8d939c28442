#pragma once
// The playing side of the sound service lives in a module of its own (src/modules/sound), the only code
// that uses the audio libraries: the program loads it while the splash shows, or at the first
// sound, so its first frame never waits for those libraries to load.

#include "core/wave_info.h"

#include <QtPlugin>

class QUrl;

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Gets the audio output ready; the first time costs a good tenth of a second.
    virtual void prepare() = 0;
    // Plays a clip to its end, waiting never much longer than its length: a machine without an
    // audio device must not hang.
    virtual void play(const QUrl &source, const WaveInfo &info) = 0;
};

#define KESTROVA_SOUND_PLAYER_IID "org.kestrova.SoundPlayer/1.0"
Q_DECLARE_INTERFACE(SoundPlayer, KESTROVA_SOUND_PLAYER_IID)
