// Writes the program's pictures into the content folder:
//   make_pictures <content-folder>
//   make_pictures --contact-sheet <file.png>   (every picture on one sheet, for review)
//   make_pictures --card-sheet <file.png>      (the Matching Game's card pictures, for review)

#include "artwork.h"
#include "card_pictures.h"
#include "ico_file.h"
#include "toolbar_icons.h"
#include "wallpapers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <functional>

namespace {

struct PictureFile {
    QString path; // inside the content folder
    std::function<QImage()> image;
    std::function<QByteArray()> bytes; // for files that hold more than one image
};

QList<QImage> smilingFaceSet()
{
    QList<QImage> images;
    for (int size : SmilingFaceIconSizes)
        images << smilingFace(size);
    return images;
}

QList<PictureFile> pictureFiles()
{
    QList<PictureFile> files;
    for (int key = 1; key <= ToolbarButtonCount; ++key) {
        files.append({QStringLiteral("icons/toolbar-%1.png").arg(key), [key] { return toolbarIcon(key, 32); }, {}});
        files.append({QStringLiteral("icons/toolbar-%1@2x.png").arg(key), [key] { return toolbarIcon(key, 64); }, {}});
    }
    for (int size : ApplicationIconSizes)
        files.append({QStringLiteral("icons/kestrova-%1.png").arg(size), [size] { return applicationIcon(size); }, {}});
    for (int n = 1; n <= WallpaperCount; ++n)
        files.append({QStringLiteral("WP%1.jpg").arg(n), [n] { return wallpaper(n); }, {}});
    files.append({QStringLiteral("pictures/splash.png"), [] { return splashPicture({506, 236}); }, {}});
    files.append({QStringLiteral("pictures/about-badge.png"), [] { return aboutBadge({150, 57}); }, {}});
    files.append({QStringLiteral("pictures/about-badge@2x.png"), [] { return aboutBadge({300, 114}); }, {}});
    files.append({QStringLiteral("pictures/about-background.png"), [] { return aboutBackground({694, 354}); }, {}});
    files.append({QStringLiteral("Ap1.bmp"), [] { return scramblerApple({626, 480}); }, {}});
    files.append({QStringLiteral("hmm.bmp"), [] { return scramblerThinking({626, 480}); }, {}});
    files.append({QStringLiteral("pictures/thoughts-bulb.png"), [] { return thoughtsBulb({76, 98}); }, {}});
    files.append({QStringLiteral("pictures/scrambler-correct.png"), [] { return scramblerCorrect({180, 150}); }, {}});
    files.append({QStringLiteral("2.ico"), [] { return smilingFace(256); }, [] { return icoFile(smilingFaceSet()); }});
    for (int n = 1; n <= CardPictureCount; ++n) {
        files.append({QStringLiteral("pictures/cards/card-%1.png").arg(n), [n] { return cardPicture(n, 1); }, {}});
        files.append({QStringLiteral("pictures/cards/card-%1@2x.png").arg(n), [n] { return cardPicture(n, 2); }, {}});
    }
    files.append({QStringLiteral("pictures/match.png"), [] { return matchPicture(1); }, {}});
    files.append({QStringLiteral("pictures/match@2x.png"), [] { return matchPicture(2); }, {}});
    return files;
}

QByteArray encode(const PictureFile &file)
{
    if (file.bytes)
        return file.bytes();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString suffix = QFileInfo(file.path).suffix().toLower();
    QImageWriter writer(&buffer, suffix.toLatin1());
    QImage image = file.image();
    if (suffix != QLatin1String("png"))
        image = image.convertToFormat(QImage::Format_RGB32);
    if (suffix == QLatin1String("jpg"))
        writer.setQuality(92);
    if (!writer.write(image))
        return {};
    return bytes;
}

bool writeAll(const QString &folder)
{
    // Two cards of the game must never look alike.
    const QString repeated = repeatedCardPicture();
    if (!repeated.isEmpty()) {
        std::fprintf(stderr, "make_pictures: %s\n", qPrintable(repeated));
        return false;
    }
    for (const PictureFile &file : pictureFiles()) {
        const QString path = QDir(folder).filePath(file.path);
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray bytes = encode(file);
        QSaveFile out(path);
        if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// Every picture laid out on one sheet, icons on a light and a dark strip as a toolbar shows them.
QImage contactSheet()
{
    const int width = 1400;
    QImage sheet(width, 2600, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfa, 0xfa));
    QPainter p(&sheet);
    int y = 20;
    for (const QColor &strip : {QColor(0xec, 0xef, 0xf3), QColor(0x2b, 0x2f, 0x36)}) {
        p.fillRect(QRect(10, y - 6, 20 * 44 + 12, 44), strip);
        for (int key = 1; key <= ToolbarButtonCount; ++key)
            p.drawImage(QPoint(16 + (key - 1) * 44, y), toolbarIcon(key, 32));
        y += 50;
    }
    for (int key = 1; key <= ToolbarButtonCount; ++key)
        p.drawImage(QPoint(16 + (key - 1) % 10 * 76, y + (key - 1) / 10 * 72), toolbarIcon(key, 64));
    int x = 800;
    for (int size : ApplicationIconSizes) {
        if (size > 128)
            continue;
        p.drawImage(QPoint(x, y), applicationIcon(size));
        x += size + 12;
    }
    x = 1190;
    for (const QImage &face : smilingFaceSet()) {
        if (face.width() > 48)
            continue;
        p.drawImage(QPoint(x, y), face);
        x += face.width() + 12;
    }
    // The 32-pixel icons enlarged pixel for pixel, to judge them as the toolbar shows them.
    for (int key = 1; key <= ToolbarButtonCount; ++key)
        p.drawImage(QPoint(16 + (key - 1) % 10 * 136, y + 150 + (key - 1) / 10 * 136), toolbarIcon(key, 32).scaled(128, 128));
    y += 440;
    p.drawImage(QPoint(16, y), splashPicture({506, 236}));
    p.drawImage(QPoint(540, y), aboutBadge({150, 57}));
    p.drawImage(QPoint(540, y + 70), aboutBadge({300, 114}));
    p.drawImage(QPoint(860, y), aboutBackground({694, 354}).scaled(347, 177));
    p.drawImage(QPoint(16, y + 250), applicationIcon(256));
    y += 250;
    p.drawImage(QPoint(300, y), scramblerApple({626, 480}).scaled(470, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawImage(QPoint(790, y), scramblerThinking({626, 480}).scaled(470, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.fillRect(QRect(1270, y, 120, 100), QColor(0x00, 0xff, 0xff));
    p.drawImage(QRect(1270, y, 120, 100), scramblerCorrect({180, 150}));
    y += 380;
    for (int n = 1; n <= WallpaperCount; ++n)
        p.drawImage(QPoint(16 + (n - 1) % 4 * 340, y + (n - 1) / 4 * 260),
                    wallpaper(n).scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.end();
    return sheet.copy(0, 0, width, y + 4 * 260);
}

} // namespace

int main(int argc, char **argv)
{
    // A build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--contact-sheet"))
        return contactSheet().save(args[2]) ? 0 : 1;
    if (args.size() == 3 && args[1] == QLatin1String("--card-sheet"))
        return cardSheet().save(args[2]) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_pictures <content-folder> | --contact-sheet <file.png> | --card-sheet <file.png>\n");
        return 2;
    }
    return writeAll(args[1]) ? 0 : 1;
}
