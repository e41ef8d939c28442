#pragma once
// The program's other pictures: the application icon, the splash picture, the About window's
// badge and background, the Word Scrambler's two panel pictures and the Humorous Thoughts icon.

#include <QImage>
#include <QList>

QImage applicationIcon(int pixels);
QImage splashPicture(QSize pixels);
QImage aboutBadge(QSize pixels);
QImage aboutBackground(QSize pixels);
// The Word Scrambler's "Ap1" (an apple with a spark: the moment it clicks) and "hmm" (a
// thinking face), drawn light because they lie behind the game's panels.
QImage scramblerApple(QSize pixels);
QImage scramblerThinking(QSize pixels);
// The Word Scrambler's right-answer picture: a star with a tick, on a clear ground.
QImage scramblerCorrect(QSize pixels);
QImage smilingFace(int pixels);
// The small picture beside the Thoughts window's content panel.
QImage thoughtsBulb(QSize pixels);

inline const QList<int> ApplicationIconSizes{16, 24, 32, 48, 64, 128, 256};
inline const QList<int> SmilingFaceIconSizes{16, 24, 32, 48, 256};
