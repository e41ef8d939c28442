/*
 * Reads a whole file into memory and hands out its items one at a time, and builds lines in the
 * same format for writing. A reader holds only the bytes and a position that each readItem moves
 * past one item and its separator, so items come in file order and are read once. The writer
 * collects encoded lines in memory, and only saveAs puts them on disk.
 */
#include "core/sequential_file.h"

#include "core/cp1252.h"
#include "core/program_folder.h"
#include "core/regular_file.h"
#include "core/whole_file.h"

namespace {
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isSeparator(char c) { return c == ',' || isLineEnd(c); }
} // namespace

SequentialReader::SequentialReader(QByteArray data) : data_(std::move(data)) {}

std::optional<SequentialReader> SequentialReader::fromPath(const QString &path, qint64 cap, QString *unreadable)
{
    auto data = RegularFile::read(path, cap, unreadable);
    if (!data)
        return std::nullopt;
    return SequentialReader(std::move(*data));
}

std::optional<SequentialReader> SequentialReader::fromName(const QString &name, qint64 cap, QString *unreadable)
{
    if (unreadable)
        unreadable->clear();
    const QString path = ProgramFolder::findForRead(name);
    if (path.isEmpty())
        return std::nullopt;
    return fromPath(path, cap, unreadable);
}

void SequentialReader::skipSeparator()
{
    if (atEnd())
        return;
    const char c = data_[pos_++];
    // A CR directly followed by LF is consumed as one separator, so a CR LF line end gives no
    // empty item between two lines.
    if (c == '\r' && !atEnd() && data_[pos_] == '\n')
        ++pos_;
}

QString SequentialReader::readItem()
{
    // Only spaces are skipped, and a blank at the end of an unquoted item stays in it.
    while (!atEnd() && data_[pos_] == ' ')
        ++pos_;
    if (atEnd())
        return {};

    if (data_[pos_] == '"') {
        const qsizetype start = ++pos_;
        qsizetype end = data_.indexOf('"', start);
        if (end < 0)
            end = data_.size();
        // Goes past the closing quote, or stops at the end of the data when the quote is missing;
        // in that case the item runs to the end.
        pos_ = qMin(end + 1, data_.size());
        // Whatever stands between the closing quote and the separator is not part of any item.
        while (!atEnd() && !isSeparator(data_[pos_]))
            ++pos_;
        skipSeparator();
        return Cp1252::decode(data_.mid(start, end - start));
    }

    const qsizetype start = pos_;
    while (!atEnd() && !isSeparator(data_[pos_]))
        ++pos_;
    // Two commas in a row give an empty item, and the second comma is still consumed.
    const QByteArray item = data_.mid(start, pos_ - start);
    skipSeparator();
    // Only the unquoted forms become booleans; a quoted #TRUE# stays text.
    if (item == "#TRUE#")
        return QStringLiteral("True");
    if (item == "#FALSE#")
        return QStringLiteral("False");
    return Cp1252::decode(item);
}

QByteArray SequentialWriter::encodeLine(const QList<TaggedValue> &items)
{
    QByteArray line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            line.append(',');
        const TaggedValue &v = items[i];
        switch (v.kind()) {
        case TaggedValue::Kind::Empty: break;
        case TaggedValue::Kind::Text: line.append('"').append(Cp1252::encode(v.toText())).append('"'); break;
        case TaggedValue::Kind::Boolean: line.append(v.toBool() ? "#TRUE#" : "#FALSE#"); break;
        case TaggedValue::Kind::Integer: line.append(QByteArray::number(v.toInt())); break;
        case TaggedValue::Kind::Double: line.append(QByteArray::number(v.toDouble(), 'g', 15)); break;
        }
    }
    return line.append("\r\n");
}

bool SequentialWriter::saveAs(const QString &path, QString *error) const
{
    return SaveWholeFile(path, data_, error);
}
