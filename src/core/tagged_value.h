#pragma once

#include <QString>
#include <variant>

// A value that is empty or holds one whole number, floating-point number, boolean or text,
// and says which. Empty compares equal to the empty text.
class TaggedValue {
public:
    enum class Kind { Empty, Integer, Double, Boolean, Text };

    TaggedValue() = default;
    TaggedValue(qint32 v) : value_(v) {}
    TaggedValue(double v) : value_(v) {}
    TaggedValue(bool v) : value_(v) {}
    TaggedValue(const QString &v) : value_(v) {}
    TaggedValue(const char *v) : value_(QString::fromUtf8(v)) {}

    Kind kind() const { return Kind(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Double; }

    qint32 toInt() const;
    double toDouble() const;
    bool toBool() const;
    QString toText() const;

    bool operator==(const TaggedValue &o) const;
    bool operator==(const QString &text) const;

private:
    std::variant<std::monostate, qint32, double, bool, QString> value_;
};
