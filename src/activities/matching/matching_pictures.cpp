/*
 * Reads each picture file once per run, keyed by its full content path, and keeps the result for
 * later requests. A CardPicture loads two images for a base name: the plain file and its "@2x"
 * file. When painted, it stretches the plain image over the whole control while the control is at
 * most 1.2 times that image's width in device pixels. Beyond that, or when the plain image is
 * missing, it uses the large image with smooth scaling.
 */
#include "activities/matching/matching_pictures.h"

#include "platform/picture_file.h"
#include "core/program_folder.h"

#include <QHash>
#include <QPainter>

namespace {

// Each file is read once for the run.
QImage cached(const QString &relative)
{
    // Keyed by the full path from ProgramFolder::contentPath; whatever readPicture returns is
    // stored, a failed read included, so a file is never read twice.
    static QHash<QString, QImage> images;
    const QString path = ProgramFolder::contentPath(relative);
    auto it = images.find(path);
    if (it == images.end())
        it = images.insert(path, readPicture(path));
    return it.value();
}

} // namespace

CardPicture::CardPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CardPicture::load(const QString &base)
{
    normal_ = cached(base + QStringLiteral(".png"));
    large_ = cached(base + QStringLiteral("@2x.png"));
    update();
}

void CardPicture::setPicture(int number)
{
    // Any number outside 1 to 50 becomes 0 and clears both images, so 51 or -3 show nothing and
    // picture() then reports 0.
    number_ = number >= 1 && number <= 50 ? number : 0;
    if (number_ == 0) {
        normal_ = large_ = QImage();
        update();
        return;
    }
    load(QStringLiteral("pictures/cards/card-%1").arg(number_));
}

void CardPicture::setMatchPicture()
{
    number_ = 0;
    load(QStringLiteral("pictures/match"));
}

void CardPicture::paintEvent(QPaintEvent *)
{
    if (normal_.isNull() && large_.isNull())
        return;
    QPainter p(this);
    const double devicePixels = width() * devicePixelRatioF();
    // Example: a 32-pixel plain image fits a control up to 38.4 device pixels wide; a 40-pixel
    // control at ratio 1 switches to the large image, scaled smoothly.
    const bool fits = !normal_.isNull() && devicePixels <= normal_.width() * 1.2;
    const QImage &image = fits || large_.isNull() ? normal_ : large_;
    p.setRenderHint(QPainter::SmoothPixmapTransform, !fits);
    p.drawImage(rect(), image);
}
