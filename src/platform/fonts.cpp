/*
 * Maps the classic face names of the program's windows to installed look-alikes and builds the
 * fonts its controls use. registerSubstitutions must run before the classic names are drawn if
 * they are to resolve to the Liberation or DejaVu faces; installedFace and printerFontName then
 * read names back as real families. prepareWindowFonts measures the classic faces and the two
 * window faces at each pixel size from 8 to 40. It keeps them in a static list so the font cache
 * holds on to them. fittedToWidth shrinks a font until a text fits its rectangle.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace Fonts {

void registerSubstitutions()
{
    // Each classic name gets the Liberation face first and the DejaVu face as fallback.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("System"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitutions(QStringLiteral("Courier"), mono);
}

QFont fittedToWidth(QFont font, const QString &text, const QRect &room, int flags)
{
    // Measured with the same room and flags the text is drawn with, so wrapping and alignment
    // count in the width.
    const auto tooWide = [&] { return QFontMetrics(font).boundingRect(room, flags, text).width() > room.width(); };
    // A font set in pixels has no point size (pointSizeF gives -1), so it shrinks a pixel at a
    // time instead. From 12 pt the loop tries 11.5, 11 and so on, and it stops at 4 pt even when
    // the text is still too wide.
    if (font.pointSizeF() > 0) {
        while (font.pointSizeF() > 4 && tooWide())
            font.setPointSizeF(font.pointSizeF() - 0.5);
    } else {
        while (font.pixelSize() > 5 && tooWide())
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

QStringList classicNames()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Serif"),
            QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("Courier"),
            QStringLiteral("Courier New"), QStringLiteral("System")};
}

std::optional<QString> printerFontName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // Classic names are matched first, so one that is also installed still comes back in the
    // program's spelling.
    for (const QString &classic : classicNames())
        if (classic.compare(wanted, Qt::CaseInsensitive) == 0)
            return classic;
    for (const QString &family : QFontDatabase::families())
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    return std::nullopt;
}

} // namespace Fonts

namespace Fonts {

namespace {
QFont face(const char *family, double points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

QFont installedFace(QFont font)
{
    // The look-alikes come in the order they were registered; the first one the system has becomes
    // the family, and a font without any stays as it was.
    for (const QString &family : QFont::substitutes(font.family())) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

void prepareWindowFonts()
{
    // Held for the run: the font cache lets go of what no font holds once it grows past a few
    // megabytes, and these would be the first to go.
    static QList<QFont> held;
    // Runs once; later calls find the fonts already held.
    if (!held.isEmpty())
        return;
    const auto load = [](const QFont &font) {
        // Asking for the height makes the face load now instead of at a window's first opening.
        QFontMetrics(font).height();
        held.append(font);
    };
    load(QApplication::font());
    for (const QString &name : classicNames()) {
        // Each classic name, both upright and italic.
        for (bool italic : {false, true}) {
            QFont font(name);
            font.setItalic(italic);
            load(font);
        }
    }
    // The windows' two faces, upright, in every size a maximised window scales them to: each
    // new size costs a window's first opening half a millisecond. About a megabyte in all.
    for (const char *name : {"MS Sans Serif", "Times New Roman"}) {
        for (bool bold : {false, true}) {
            // 33 pixel sizes, bold and not, for two faces: 132 fonts.
            for (int pixels = 8; pixels <= 40; ++pixels) {
                QFont font(QString::fromLatin1(name));
                font.setBold(bold);
                font.setPixelSize(pixels);
                load(font);
            }
        }
    }
}

QFont sans(double points, bool bold)
{
    return face("MS Sans Serif", points, bold);
}

QFont serif(double points, bool bold)
{
    return face("Times New Roman", points, bold);
}

} // namespace Fonts
