#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's windows name the classic faces; map them to installed look-alikes once.
namespace Fonts {
void registerSubstitutions();

// The classic face names the program uses, in their own spelling.
QStringList classicNames();
// A font name as the printer takes it: a classic name or an installed family, in that name's own
// spelling ("times new roman" gives "Times New Roman"); nothing for a face that is not there.
std::optional<QString> printerFontName(const QString &name);
}
