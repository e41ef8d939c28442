#pragma once

#include <QString>

// The program folder (per-user, writable, the current directory) and the content folder
// (shipped files, read-only). Files are named without a path, matched without regard to case.
namespace ProgramFolder {

// Creates the per-user program folder and makes it the current directory; finds the content
// folder beside the executable (<bin>/../share/kestrova).
void initialise();
// Tests point both folders at temporary folders.
void setFolders(const QString &programDir, const QString &contentDir);

QString programDir();
QString contentDir();

// A bare file name is one name inside a folder: no separators, no "." or "..".
bool isBareName(const QString &name);

// The existing entry named `name` (any case) in the program folder, else in the content folder,
// whatever its kind; empty when neither has it or the name is not bare.
QString findForRead(const QString &name);
// The path to write `name` in the program folder: the existing spelling when there is one,
// else the given spelling. A shipped file is copied in first. Empty when the name is not bare,
// or when the shipped file could not be copied (`reason` then says why).
QString pathForWrite(const QString &name, QString *reason = nullptr);
// The picture a background value names: "WP1" to "WP16", in any case, name "WP1.jpg" to
// "WP16.jpg"; any other value names no file (empty).
QString backgroundPictureFile(const QString &value);
// A path inside the content folder (sub-folders allowed, for help pages and pictures).
QString contentPath(const QString &relative);
// Looks for `name` in `dir` without regard to case; empty when absent.
QString findInFolder(const QString &dir, const QString &name);

} // namespace ProgramFolder
