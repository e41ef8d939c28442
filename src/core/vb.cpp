/*
 * Numeric and text helpers: flooring, rounding halves to even, saturating conversions to integers,
 * a lenient parse of a leading number from text, number formatting with a sign slot, trimming of
 * blanks only, and a 1-based draw from a uniform value. The functions share no state; Draw builds
 * on Int, and Trim on RTrim and LTrim.
 */
#include "core/vb.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Vb {

double Int(double x)
{
    return std::floor(x);
}

// NaN gives 0, and values past the long long range clamp to its ends; for example 2.5 gives 2 and
// 3.5 gives 4.
long long Round(double x)
{
    const double r = std::nearbyint(x); // default rounding mode: halves to even
    if (std::isnan(r))
        return 0;
    if (r >= 9223372036854775807.0) // 2^63: the first double past the range
        return std::numeric_limits<long long>::max();
    if (r < -9223372036854775807.0)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

// Truncates toward zero, so -1.7 gives -1, after mapping NaN to 0 and clamping values outside the
// int range.
int ToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

double Val(const QString &text)
{
    // Blanks, tabs and line feeds are skipped anywhere, as the original does.
    QString digits;
    bool seenDot = false, seenExp = false, seenDigit = false;
    int i = 0;
    QString s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s.append(c);
    // A "&H" prefix reads hex digits up to the first non-hex character, so "&H1FZ" gives 31; with
    // no hex digits the result is 0.
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        QString hex;
        for (i = 2; i < s.size() && std::isxdigit(s.at(i).toLatin1()); ++i)
            hex.append(s.at(i));
        const qlonglong v = hex.toLongLong(&ok, 16);
        return ok ? double(v) : 0.0;
    }
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        digits.append(s.at(i++));
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits.append(c);
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenDot && !seenExp) {
            digits.append(c);
            seenDot = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && seenDigit && !seenExp) {
            QString exp(QLatin1Char('e'));
            int j = i + 1;
            if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
                exp.append(s.at(j++));
            if (j < s.size() && s.at(j).isDigit()) {
                digits.append(exp);
                seenExp = true;
                // Leaves i on the 'e' or its sign, so the loop's increment resumes on the
                // exponent's first digit.
                i = j - 1;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

QString Str(double x)
{
    QString s = QString::number(x, 'g', 15);
    // Non-negative numbers get a leading space where a minus sign would go, so 5 gives " 5".
    return x >= 0 ? QLatin1Char(' ') + s : s;
}

QString RTrim(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString LTrim(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

QString Trim(const QString &text) { return RTrim(LTrim(text)); }

// With uniform in [0,1) the result runs from 1 to n: n=6 and uniform 0.999 give floor(5.994)+1 =
// 6.
int Draw(int n, double uniform)
{
    return int(Int(double(n) * uniform)) + 1;
}

} // namespace Vb
