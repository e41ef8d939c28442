/*
 * Converts a held value into the kind a caller asks for and compares values by kind. Text is
 * parsed with Vb::Val, and rounding goes through Vb::Round.
 */
#include "core/tagged_value.h"

#include "core/vb.h"

qint32 TaggedValue::toInt() const
{
    switch (kind()) {
    case Kind::Integer: return std::get<qint32>(value_);
    case Kind::Double: return qint32(Vb::Round(std::get<double>(value_)));
    case Kind::Boolean: return std::get<bool>(value_) ? -1 : 0;
    case Kind::Text: return qint32(Vb::Round(Vb::Val(std::get<QString>(value_))));
    case Kind::Empty: break;
    }
    return 0;
}

double TaggedValue::toDouble() const
{
    switch (kind()) {
    case Kind::Integer: return std::get<qint32>(value_);
    case Kind::Double: return std::get<double>(value_);
    case Kind::Boolean: return std::get<bool>(value_) ? -1 : 0;
    case Kind::Text: return Vb::Val(std::get<QString>(value_));
    case Kind::Empty: break;
    }
    return 0;
}

bool TaggedValue::toBool() const
{
    if (kind() == Kind::Boolean)
        return std::get<bool>(value_);
    if (kind() == Kind::Text) {
        const QString t = std::get<QString>(value_).trimmed();
        // " true " is true in any case; other text is true when Vb::Val reads a nonzero number
        // from it.
        return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || Vb::Val(t) != 0;
    }
    return toDouble() != 0;
}

QString TaggedValue::toText() const
{
    switch (kind()) {
    case Kind::Integer: return QString::number(std::get<qint32>(value_));
    case Kind::Double: return QString::number(std::get<double>(value_), 'g', 15);
    case Kind::Boolean: return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return std::get<QString>(value_);
    case Kind::Empty: break;
    }
    return {};
}

bool TaggedValue::operator==(const TaggedValue &o) const
{
    // Empty equals only a value whose text is empty, such as Text ""; Integer 0 reads "0" and
    // differs.
    if (isEmpty() || o.isEmpty())
        return toText() == o.toText();
    // Numbers compare by value, so Integer 2 equals Double 2.0. Text "2" and Integer 2 differ
    // because their kinds do.
    if (isNumber() && o.isNumber())
        return toDouble() == o.toDouble();
    return kind() == o.kind() && toText() == o.toText();
}

bool TaggedValue::operator==(const QString &text) const
{
    return (kind() == Kind::Text || isEmpty()) && toText() == text;
}
