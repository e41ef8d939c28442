#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

// The program's windows name the classic faces; they are mapped to installed look-alikes once,
// and every control gets its font through the builders here.
namespace Fonts {
void registerSubstitutions();

// "MS Sans Serif", the face of nearly every control.
QFont sans(double points, bool bold = false);
// "Times New Roman".
QFont serif(double points, bool bold = false);

// The classic face names the program uses, in their own spelling.
QStringList classicNames();
// A font name as the printer takes it: a classic name or an installed family, in that name's own
// spelling ("times new roman" gives "Times New Roman"); nothing for a face that is not there.
std::optional<QString> printerFontName(const QString &name);
} // namespace Fonts
