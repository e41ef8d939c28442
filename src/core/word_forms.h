#pragma once
// The forms of an English word that a reader takes for the word itself: its plurals and its
// past and -ing forms. Content checks use them to see a hint or clue naming another answer.
// Words are in capital letters.

#include <QString>

// Whether `form` is `word`, or its plural, past or -ing form, regular or not: COWS and COW,
// BOXES and BOX, HATTED and HAT, RAINING and RAIN, FEET and FOOT. A longer word that only
// begins like it (PARTY and PART, CORNER and CORN, HATED and HAT) is not.
bool isFormOf(const QString &form, const QString &word);

// Whether one of the two is the other's plural of the kind that is not the word with S or ES:
// LEAVES and LEAF, MICE and MOUSE.
bool irregularPlural(const QString &a, const QString &b);
