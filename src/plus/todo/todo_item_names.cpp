/*
 * Keeps item names in two lists: names_, held up to MaxNames and written to the file, and unheld_,
 * which is only listed. load records why a file could not be read, and rewriteFile refuses to
 * write while that reason stands. rewriteFile clears unheld_ first, so after any rewrite the list
 * shows only the held names.
 */
#include "plus/todo/todo_item_names.h"

#include "core/program_folder.h"
#include "core/vb.h"
#include "plus/todo/todo_rows.h"
#include "core/sequential_file.h"

namespace {

// Shared by fileBytes and rewriteFile so both produce identical bytes: one line per name, with
// double quotes replaced.
SequentialWriter writerFor(const QStringList &names)
{
    SequentialWriter writer;
    for (const QString &name : names)
        writer.writeLine({ToDoList::withoutDoubleQuotes(name)});
    return writer;
}

} // namespace

void ToDoItemNames::load()
{
    clear();
    QString unreadable;
    std::optional<SequentialReader> reader = SequentialReader::fromName(FileName, FileLimits::UserText, &unreadable);
    if (reader)
        read(*reader);
    // Assigned after read, because read calls clear, which would wipe the reason.
    unreadable_ = unreadable;
}

void ToDoItemNames::read(SequentialReader &reader)
{
    clear();
    while (!reader.atEnd()) {
        const QString name = Vb::Trim(reader.readItem());
        (names_.size() < MaxNames ? names_ : unheld_).append(name);
    }
}

void ToDoItemNames::clear()
{
    names_.clear();
    unheld_.clear();
    unreadable_.clear();
}

QStringList ToDoItemNames::listEntries() const
{
    return unheld_.isEmpty() ? names_ : names_ + unheld_;
}

bool ToDoItemNames::isKnown(const QString &text) const
{
    const QString key = Vb::RTrim(text).toUpper();
    if (key.isEmpty())
        return true;
    for (const QString &name : names_) {
        if (Vb::RTrim(name).toUpper() == key)
            return true;
    }
    return false;
}

std::optional<WriteResult> ToDoItemNames::remember(const QString &text)
{
    if (text.isEmpty() || isKnown(text))
        return std::nullopt;
    return add(text);
}

WriteResult ToDoItemNames::add(const QString &text)
{
    // The single empty name left after deleting every name is reused rather than kept ahead of the
    // new one.
    if (listCount() == 1 && names_.first().isEmpty())
        names_.first() = text;
    else if (listCount() < MaxNames)
        names_.append(text);
    return rewriteFile();
}

std::optional<WriteResult> ToDoItemNames::remove(const QString &text)
{
    if (listCount() == 0)
        return std::nullopt;
    const QString key = Vb::Trim(text).toUpper();
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (Vb::Trim(names_.at(i)).toUpper() != key)
            continue;
        if (listCount() == 1)
            names_.first().clear();
        else
            names_.removeAt(i);
        break;
    }
    return rewriteFile();
}

void ToDoItemNames::hold(const QStringList &entries)
{
    // std::min keeps first() within the list when fewer than MaxNames entries are given; sliced
    // then takes the rest, or nothing.
    names_ = entries.first(std::min<qsizetype>(entries.size(), MaxNames));
    unheld_ = entries.sliced(names_.size());
}

QByteArray ToDoItemNames::fileBytes() const
{
    return writerFor(names_).bytes();
}

WriteResult ToDoItemNames::rewriteFile()
{
    unheld_.clear();
    if (!unreadable_.isEmpty())
        return {WriteResult::Failed, FileName, unreadable_};
    QString reason;
    if (writerFor(names_).saveAs(ProgramFolder::pathForWrite(FileName), &reason))
        return {WriteResult::Written, FileName, {}};
    return {WriteResult::Failed, FileName, reason};
}
