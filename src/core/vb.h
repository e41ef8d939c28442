#pragma once

#include <QString>

// The number rules of the original program, in one place.
namespace Vb {
// Whole part: the largest whole number not above x (Int).
double Int(double x);
// Rounding to a whole number, halves to even (CInt, CLng); held to the range of the result.
long long Round(double x);
// The whole number toward zero, held to the range of int, 0 for NaN. Files and users can give
// any number, and a conversion out of range is undefined.
int ToInt(double x);
// The leading number of a text, blanks skipped; 0 when there is none (Val).
double Val(const QString &text);
// A number as text with a leading blank when it is not negative (Str).
QString Str(double x);
// The text without its trailing blanks (RTrim); other characters, NULs included, stay.
QString RTrim(const QString &text);
// Without its leading blanks (LTrim), or without blanks at either end (Trim); only blanks go.
QString LTrim(const QString &text);
QString Trim(const QString &text);
// Whole part of n x uniform + 1: the draw every random choice uses.
int Draw(int n, double uniform);
}
