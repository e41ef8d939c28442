#pragma once

#include <QString>

// Every sound the program makes. Each plays to its end before it returns.

// The right-answer sound by its setting and Sound Information's unsaved choice.
void PlayCorrectSound();
void PlayIncorrectSound();
// A clip from the pool, without repetition until every clip of the pool has played.
void PlayRandomCorrectSound();
void PlayRandomIncorrectSound();
void PlayOpeningSound();
void PlayClosingSound();
// The habit of every activity: the pool when the saved setting is "100", else the setting.
void PlayAnswerSound(bool correct);

// Plays a wave file named without a path from the program or content folder; a name that cannot
// be found or played (or is not a bare name) plays the default sound instead.
void PlayNamedSound(const QString &name);

// The file played when a named sound cannot be found.
inline const QString kDefaultSoundFile = QStringLiteral("Default.wav");
