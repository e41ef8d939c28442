#pragma once
// Every file of the program folder and the content folder is opened here, and only when it is
// a regular file (a symlink to one included) no larger than its kind's cap. The kind is decided
// on the opened descriptor (opened without blocking, then fstat), so a FIFO, a device or a
// folder under a file's name never blocks, never reads forever and never swaps in between the
// check and the read. Callers treat a refusal as a damaged file.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

class QFile;

// The largest file of each kind that is read, in bytes: each well above any real file (the
// shipped content files are 6 to 26 KB). A larger file is not read at all.
namespace FileLimits {
// Settings, family names, hall of fame, planner year files (at most 388 KB), birthyear texts.
constexpr qint64 RecordFile = 4 * 1024 * 1024;
// Question files, the word file, thought files, the price table.
constexpr qint64 ContentText = 1024 * 1024;
// Files the user fills: the user dictionary, the To Do list, month files.
constexpr qint64 UserText = 4 * 1024 * 1024;
// The toolbar layout: twenty keys and their commas with room to spare.
constexpr qint64 ToolbarLayout = 4096;
// Sound clips (a minute of CD-quality sound is 10.6 MB) and pictures.
constexpr qint64 Sound = 32 * 1024 * 1024;
constexpr qint64 Picture = 32 * 1024 * 1024;
} // namespace FileLimits

namespace RegularFile {

// Opens `path` into `file` with `mode` (read-only, or read-write creating a missing file) when
// it is a regular file of at most `cap` bytes. On refusal `file` stays closed and `reason` says
// why in words the user can be shown.
bool open(QFile &file, const QString &path, QIODevice::OpenMode mode, qint64 cap, QString *reason = nullptr);

// The whole file, or nullopt when it cannot be opened, is no regular file, is (or grows) over
// `cap`, or fails while read.
std::optional<QByteArray> read(const QString &path, qint64 cap, QString *reason = nullptr);

// The rest of an opened `file` from its position, as `read` gives a whole file.
std::optional<QByteArray> readRest(QFile &file, qint64 cap, QString *reason = nullptr);

// Whether `path` may be replaced whole: it is missing, or it is a regular file. A FIFO, a
// device or a folder under the name is refused with `reason`.
bool replaceable(const QString &path, QString *reason = nullptr);

} // namespace RegularFile
