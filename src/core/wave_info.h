#pragma once

#include <QString>

// What the sound player needs to know of a RIFF/WAVE file before it plays it.
struct WaveInfo {
    bool valid = false;
    int durationMs = 0;
    // The format tag of the fmt chunk: 1 integer PCM, 3 float PCM, 0xFFFE extensible.
    int format = 0;
};

WaveInfo readWaveInfo(const QString &path);
// The same, from the bytes of a file (at most its first few kilobytes are looked at).
WaveInfo parseWaveInfo(const QByteArray &bytes, qint64 fileSize);
