#pragma once
// Sequential text files read and written item by item, in 8-bit (Windows-1252) characters.
// Written: a text item in double quotes, true and false as #TRUE# and #FALSE#, numbers bare,
// the items of one line separated by commas, every line ended by CR LF.
// Read: items separated by commas or line ends (CR LF, LF or CR), leading blanks skipped, a
// quoted item running to its closing quote (or to the end of the data when there is none).

#include "core/regular_file.h"
#include "core/tagged_value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class SequentialReader {
public:
    explicit SequentialReader(QByteArray data = {});
    // The whole file at `path`; nullopt when it cannot be read, is no regular file or is larger
    // than `cap` bytes (a damaged file), and `unreadable` then says why. The cap is always the
    // file's own kind's (FileLimits): a user's file read under a smaller one would come up empty.
    static std::optional<SequentialReader> fromPath(const QString &path, qint64 cap, QString *unreadable = nullptr);
    // A file named without a path, from the program folder or else the content folder. A file
    // that is not there leaves `unreadable` empty.
    static std::optional<SequentialReader> fromName(const QString &name, qint64 cap, QString *unreadable = nullptr);

    // The next item; an unquoted #TRUE# or #FALSE# reads as "True" or "False". Past the end
    // every item is empty. Each call before the end consumes at least one byte.
    QString readItem();
    bool atEnd() const { return pos_ >= data_.size(); }

private:
    void skipSeparator();

    QByteArray data_;
    qsizetype pos_ = 0;
};

class SequentialWriter {
public:
    // One line: the items joined by commas, then CR LF. An empty value writes nothing between
    // its commas; a floating-point number uses a point whatever the locale.
    static QByteArray encodeLine(const QList<TaggedValue> &items);

    void writeLine(const QList<TaggedValue> &items) { data_.append(encodeLine(items)); }
    const QByteArray &bytes() const { return data_; }
    // Replaces the file at `path` whole (through a temporary file); on failure the old file
    // stays and `error` gets the system's reason.
    bool saveAs(const QString &path, QString *error = nullptr) const;

private:
    QByteArray data_;
};
