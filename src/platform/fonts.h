#pragma once

#include <QFont>
#include <QRect>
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

// The same font named by the installed face it is drawn in. A classic name is no installed
// family, so its first use in each style makes the font machine ask the system for fallbacks
// (a millisecond or two): the splash, painted before anything else, is spared that.
QFont installedFace(QFont font);

// Loads the fonts the windows use, so their first openings need not: the font machine asks the
// system for a classic name's fallbacks the first time it meets the name in a style, and builds
// each face anew for every new size, half a millisecond to a millisecond each. Called while the
// splash waits; the fonts stay loaded for the run.
void prepareWindowFonts();

// `font`, or a smaller size of it in which `text`, laid out in `room` with the drawing `flags`,
// is no wider than the room: half a point (a pixel) at a time, down to a size still worth
// reading.
QFont fittedToWidth(QFont font, const QString &text, const QRect &room, int flags);

// The classic face names the program uses, in their own spelling.
QStringList classicNames();
// A font name as the printer takes it: a classic name or an installed family, in that name's own
// spelling ("times new roman" gives "Times New Roman"); nothing for a face that is not there.
std::optional<QString> printerFontName(const QString &name);
} // namespace Fonts
