#pragma once
// The To Do window's remembered item names: `ItemNames` (slots 1 to 5000, in the order the names
// were added) and "TODONAME.FIL", one quoted name a line. The window shows `listEntries()` in its
// sorted name list `Combo1` and refills it after every call that rewrites the file.

#include "core/record_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class SequentialReader;

class ToDoItemNames {
public:
    static constexpr int MaxNames = 5000;
    // The spelling a new file gets and the message names; the program also opens it as
    // "TODONAME.Fil", and an existing file keeps its own spelling.
    static inline const QString FileName = QStringLiteral("TODONAME.FIL");

    // `LoadItemNames`: every name of the file, trimmed of blanks at both ends; no names when
    // there is no file. A name after the 5000th is listed but not held, so the next rewrite
    // leaves it out. A file that is there but cannot be read gives no names, and until the next
    // load every rewrite is refused with `unreadable()` as its reason: it would lose them all.
    void load();
    void read(SequentialReader &reader);
    // No names (the window's Unload).
    void clear();
    // Why the file could not be read at the last load; empty when it was read or not there.
    const QString &unreadable() const { return unreadable_; }

    // Slots 1 to n, n at most 5000. After every name was deleted, one empty name.
    const QStringList &names() const { return names_; }
    // What the name list shows, unsorted: the held names, then any listed past the 5000th.
    QStringList listEntries() const;
    int listCount() const { return int(names_.size() + unheld_.size()); }

    // `RememberItemName`'s match: the text, trailing blanks removed and in upper case, equals a
    // held name treated the same way (leading blanks count). A text of blanks counts as known.
    bool isKnown(const QString &text) const;

    // `RememberItemName`: an empty or known text does nothing (nullopt); a new one is added.
    std::optional<WriteResult> remember(const QString &text);
    // `AddItemName`: the text as it stands becomes the next name (in place of the one empty name
    // left after every name was deleted) unless 5000 are held; the file is rewritten either way.
    WriteResult add(const QString &text);
    // `DeleteItemName`: with no names listed nothing happens (nullopt). Otherwise the first held
    // name that equals the text, both trimmed and in upper case, goes (the only name becomes the
    // one empty name), and the file is rewritten, also when nothing matched.
    std::optional<WriteResult> remove(const QString &text);

    // The names held become the list's entries as given (the spelling check copies the list
    // shown back into `ItemNames`); entries past the 5000th stay listed but unheld. The file is
    // not touched.
    void hold(const QStringList &entries);

    // `RewriteItemNamesFile`: the held names, a double quote written as an apostrophe; the list
    // then shows exactly these. On failure the old file stays and the names held and listed are
    // still the new ones.
    WriteResult rewriteFile();
    QByteArray fileBytes() const;

private:
    QStringList names_;
    QStringList unheld_;
    QString unreadable_;
};
