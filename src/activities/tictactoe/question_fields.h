#pragma once
// The two texts of a question file's entry: the question, whose first character may be its kind
// digit, and the answer field, whose four answers stand between "*" marks, the correct one first.

#include <QString>
#include <array>

// The numeric value of a question's first character: 1 to 9 for a digit, else 0.
int questionKindDigit(const QString &question);

// The four answers between the first five "*" of an answer field; a field that breaks the
// format gives empty or cut answers.
std::array<QString, 4> splitAnswerField(const QString &field);
