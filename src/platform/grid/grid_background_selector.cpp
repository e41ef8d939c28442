/*
 * Builds a panel of sixteen picture thumbnails and four buttons, placed from a Layout in twips,
 * for choosing a FlexGrid's background. A thumbnail click or key previews its wallpaper on the
 * grid and marks it flat inside the marker frame; the buttons apply a colour, the reference colour
 * or the previewed picture, set value_ and kind_ and emit applied. open loads the pictures and
 * focuses a thumbnail; closeSelector hides the panel, hands the focus back and drops the pictures.
 */
#include "platform/grid/grid_background_selector.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/widgets/panel_focus.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "core/vb.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr quint32 kMarkerColor = 0xFF0000; // blue
constexpr int kMarkerOffsetTwips = 30;

bool startsWithWp(const QString &value, Qt::CaseSensitivity cs)
{
    return value.startsWith(QLatin1String("WP"), cs);
}

// Empty image when the value names no picture or no path is found for its file.
QImage loadWallpaper(const QString &value)
{
    const QString name = wallpaperFileName(value);
    const QString path = name.isEmpty() ? QString() : ProgramFolder::findForRead(name);
    return path.isEmpty() ? QImage() : readPicture(path);
}

// A command button whose caption wraps onto a second line when it is too wide.
class WrappedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button face with no caption; the caption is then drawn by hand,
    // word-wrapped 3 by 2 pixels inside the edges, with & shown as an underline, in the enabled or
    // disabled text colour.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 2, -3, -2),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    }
};

} // namespace

// A picture drawn stretched inside a single border, raised or flat; the keyboard reaches it too.
class Thumbnail : public QFrame {
public:
    Thumbnail(QWidget *parent, std::function<void()> onClick)
        : QFrame(parent), onClick_(std::move(onClick))
    {
        // Starts raised and takes the focus by click or Tab, so the keyboard can choose a picture
        // too.
        setFlat(false);
        setFocusPolicy(Qt::StrongFocus);
    }
    void setPicture(const QPixmap &picture)
    {
        picture_ = picture;
        update();
    }
    bool hasPicture() const { return !picture_.isNull(); }
    void setFlat(bool flat)
    {
        flat_ = flat;
        setFrameStyle(flat ? (QFrame::Box | QFrame::Plain) : (QFrame::Panel | QFrame::Raised));
        setLineWidth(flat ? 1 : 2);
    }
    bool isFlat() const { return flat_; }

protected:
    // The stretched picture is painted first so the frame lies over its edges; the focus rectangle
    // sits 2 pixels inside the contents.
    void paintEvent(QPaintEvent *event) override
    {
        if (!picture_.isNull())
            QPainter(this).drawPixmap(contentsRect(), picture_);
        QFrame::paintEvent(event);
        if (hasFocus()) {
            QStylePainter p(this);
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = contentsRect().adjusted(2, 2, -2, -2);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left-button release inside the thumbnail counts as a click, so dragging off
        // cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Space, Return or Enter with no modifier act as a click; other keys go to QFrame.
        if (event->modifiers() == Qt::NoModifier
            && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            onClick_();
            return;
        }
        QFrame::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QFrame::focusOutEvent(event);
        update();
    }

private:
    std::function<void()> onClick_;
    QPixmap picture_;
    bool flat_ = false;
};

QString wallpaperFileName(const QString &value)
{
    return ProgramFolder::backgroundPictureFile(value);
}

// Sizes and places are in twips, converted by Twips when applied; no thumbnail stands apart.
GridBackgroundSelector::Layout GridBackgroundSelector::plannerLayout()
{
    Layout l;
    l.panel = QSize(5445, 6600);
    l.caption = QStringLiteral("Grid Background Selector");
    l.thumbnail = QSize(1200, 1255);
    l.columnLefts = {160, 1460, 2760, 4060};
    l.rowTops = {418, 1839, 3199, 4557};
    l.marker = QSize(1260, 1317);
    l.buttonTop = 5900;
    l.buttonHeight = 479;
    l.buttonLefts = {160, 1410, 2845, 4115};
    l.buttonWidths = {1215, 1410, 1215, 1175};
    return l;
}

GridBackgroundSelector::Layout GridBackgroundSelector::toDoLayout()
{
    // Keeps the planner's caption, columns and button lefts, widths and height; thumbnail 4 leaves
    // the row-and-column pattern for oddPlace.
    Layout l = plannerLayout();
    l.panel = QSize(5445, 6765);
    l.thumbnail = QSize(1200, 1150);
    l.rowTops = {383, 1687, 2963, 4247};
    l.oddThumbnail = 4;
    l.oddPlace = QPoint(180, 1669);
    l.marker = QSize(1260, 1209);
    l.buttonTop = 5801;
    return l;
}

GridBackgroundSelector::Layout GridBackgroundSelector::birthyearLayout()
{
    Layout l = plannerLayout();
    l.panel = QSize(5445, 6285);
    l.thumbnail = QSize(1200, 1190);
    l.rowTops = {396, 1745, 3035, 4324};
    l.marker = QSize(1260, 1249);
    l.buttonTop = 5653;
    l.buttonHeight = 496;
    l.captionFont = Fonts::serif(11.25, true);
    return l;
}

GridBackgroundSelector::GridBackgroundSelector(FlexGrid *grid, const Layout &layout,
                                               QWidget *parent)
    : Panel3D(parent), grid_(grid), layout_(layout), marker_(new QFrame(this)),
      referenceColor_(Colors::kWindowBackground)
{
    setObjectName(QStringLiteral("GridBackgroundSelector"));
    resize(Twips::toPx(layout.panel.width()), Twips::toPx(layout.panel.height()));
    setCaption(layout.caption);
    setAlignment(CenterTop);
    // font() is the parent's here unless the layout names one. The buttons get the plain face
    // explicitly, so the bold caption face set on the panel doesn't reach them.
    QFont plain = layout.font.value_or(font());
    plain.setBold(false);
    QFont caption = plain;
    caption.setBold(true);
    setFont(layout.captionFont.value_or(caption));

    marker_->setObjectName(QStringLiteral("Shape2"));
    marker_->setFrameStyle(QFrame::Box | QFrame::Plain);
    marker_->setLineWidth(2);
    QPalette pal = marker_->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(kMarkerColor));
    marker_->setPalette(pal);
    // Raised over the thumbnail it frames, the marker lets clicks through to it.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();

    for (int i = 0; i < 16; ++i) {
        auto *t = new Thumbnail(this, [this, i] { previewThumbnail(i); });
        t->setObjectName(QStringLiteral("Image3_%1").arg(i));
        t->setGeometry(thumbnailRect(i));
        thumbnails_[size_t(i)] = t;
    }
    const QStringList captions{QStringLiteral("&Select Color Background"),
                               QStringLiteral("Use &Default Background"),
                               QStringLiteral("Use &Above Background"), QStringLiteral("&Cancel")};
    const std::array<void (GridBackgroundSelector::*)(), 4> actions{
        &GridBackgroundSelector::selectColor, &GridBackgroundSelector::useDefault,
        &GridBackgroundSelector::useAbove, &GridBackgroundSelector::cancel};
    for (int i = 0; i < 4; ++i) {
        auto *b = new WrappedButton(captions[i], this);
        b->setObjectName(QStringLiteral("Command16_%1").arg(i));
        b->setFont(plain);
        Twips::place(b, layout.buttonLefts[size_t(i)], layout.buttonTop,
                     layout.buttonWidths[size_t(i)], layout.buttonHeight);
        connect(b, &QPushButton::clicked, this, actions[size_t(i)]);
        buttons_[size_t(i)] = b;
    }
    // Enabled by the first thumbnail click, for as long as the window lives.
    buttons_[2]->setEnabled(false);
    // Starts hidden, so the first toggle opens it.
    hide();
}

QRect GridBackgroundSelector::thumbnailRect(int index) const
{
    // Four per row in index order: index 6 is column 2 of row 1. The odd thumbnail, if any, goes
    // to oddPlace instead.
    const QPoint at = index == layout_.oddThumbnail
        ? layout_.oddPlace
        : QPoint(layout_.columnLefts[size_t(index % 4)], layout_.rowTops[size_t(index / 4)]);
    return Twips::rect(at.x(), at.y(), layout_.thumbnail.width(), layout_.thumbnail.height());
}

QWidget *GridBackgroundSelector::thumbnail(int index) const
{
    return thumbnails_[size_t(index)];
}

bool GridBackgroundSelector::isThumbnailFlat(int index) const
{
    return thumbnails_[size_t(index)]->isFlat();
}

bool GridBackgroundSelector::hasThumbnailPicture(int index) const
{
    return thumbnails_[size_t(index)]->hasPicture();
}

void GridBackgroundSelector::applyStoredValue(const QString &stored)
{
    // Trailing blanks go first. A WP value in any case is kept as it stands and its picture shown,
    // with the grid colour untouched. No branch changes kind_, so a load alone leaves nothing to
    // save.
    const QString v = Vb::RTrim(stored);
    if (startsWithWp(v, Qt::CaseInsensitive)) {
        value_ = v;
        showValuePicture();
        return;
    }
    bool number = false;
    // A number within the 32-bit signed or unsigned range becomes the grid colour, and the value
    // keeps the stored text.
    const qlonglong color = v.trimmed().toLongLong(&number);
    if (v != QLatin1String("Default") && number && color >= INT32_MIN && color <= UINT32_MAX) {
        grid_->setBackColor(quint32(color));
        value_ = v;
        return;
    }
    // "Default", and whatever names no colour: the reference colour.
    grid_->setBackColor(referenceColor_);
    value_ = Colors::toText(referenceColor_);
}

std::optional<QString> GridBackgroundSelector::valueToSave() const
{
    // A colour saves the grid's current colour as text, not value_.
    switch (kind_) {
    case KindColor: return Colors::toText(grid_->backColor());
    case KindDefault: return QStringLiteral("Default");
    case KindPicture: return value_;
    default: return std::nullopt;
    }
}

void GridBackgroundSelector::toggle()
{
    if (isOpen())
        closeSelector();
    else
        open();
}

void GridBackgroundSelector::open()
{
    Services::cursor().set(PointerShape::Busy);
    // Only focus from outside the panel is remembered, for closeSelector to restore.
    if (QWidget *focus = QApplication::focusWidget(); focus && !isAncestorOf(focus))
        focusBeforeOpen_ = focus;
    loadThumbnails();
    marker_->hide();
    // Only an upper-case WP value that names a file is marked: "WP7" marks index 6.
    if (startsWithWp(value_, Qt::CaseSensitive) && !wallpaperFileName(value_).isEmpty())
        markThumbnail(value_.mid(2).toInt() - 1);
    if (placement_) {
        const QPoint at = placement_();
        if (place_)
            place_(at);
        else
            move(Twips::toPx(at.x()), Twips::toPx(at.y()));
    }
    raise();
    show();
    // The keyboard starts at the picture in force, else at the first.
    const int marked = int(std::find_if(thumbnails_.begin(), thumbnails_.end(),
                                        [](const Thumbnail *t) { return t->isFlat(); })
                           - thumbnails_.begin());
    thumbnails_[size_t(marked < 16 ? marked : 0)]->setFocus(Qt::OtherFocusReason);
    Services::cursor().set(PointerShape::Default);
}

void GridBackgroundSelector::loadThumbnails()
{
    // Pictures are read afresh on every open and scaled, aspect ignored, to each thumbnail's
    // current contents; a missing file leaves it empty. Each thumbnail is raised again, clearing
    // the last mark.
    for (int i = 0; i < 16; ++i) {
        Thumbnail *t = thumbnails_[size_t(i)];
        const QImage picture = loadWallpaper(QStringLiteral("WP%1").arg(i + 1));
        t->setPicture(picture.isNull() ? QPixmap()
                                       : QPixmap::fromImage(picture.scaled(
                                             t->contentsRect().size(), Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation)));
        t->setFlat(false);
    }
}

void GridBackgroundSelector::markThumbnail(int index)
{
    // Guards against a WP number outside 1 to 16 coming from open.
    if (index < 0 || index > 15)
        return;
    Thumbnail *t = thumbnails_[size_t(index)];
    t->setFlat(true);
    // Measured on the thumbnail as it stands, which a window's scaler may have enlarged.
    const double x = double(t->width()) / Twips::toPx(layout_.thumbnail.width());
    const double y = double(t->height()) / Twips::toPx(layout_.thumbnail.height());
    // Offset up and left by kMarkerOffsetTwips and sized from the layout, both scaled by the
    // thumbnail's ratios: one laid out 80 pixels wide and now 100 wide gives x = 1.25.
    marker_->setGeometry(t->x() - qRound(Twips::toPx(kMarkerOffsetTwips) * x),
                         t->y() - qRound(Twips::toPx(kMarkerOffsetTwips) * y),
                         qRound(Twips::toPx(layout_.marker.width()) * x),
                         qRound(Twips::toPx(layout_.marker.height()) * y));
    marker_->raise();
    marker_->show();
}

void GridBackgroundSelector::closeSelector()
{
    // The pixmaps are released, so the next open reads the files again.
    HidePanel(this, focusBeforeOpen_);
    for (Thumbnail *t : thumbnails_)
        t->setPicture(QPixmap());
}

void GridBackgroundSelector::previewThumbnail(int index)
{
    if (index < 0 || index > 15)
        return;
    // No later call disables Use Above again. value_ and kind_ stay as they are, so Cancel can
    // bring the value's picture back.
    buttons_[2]->setEnabled(true);
    marker_->hide();
    for (Thumbnail *t : thumbnails_)
        t->setFlat(false);
    markThumbnail(index);
    previewed_ = QStringLiteral("WP%1").arg(index + 1);
    // A picture that is missing shows none.
    grid_->setWallpaper(loadWallpaper(previewed_));
}

void GridBackgroundSelector::showValuePicture()
{
    // A colour or "Default" value clears the wallpaper; the grid colour is left as it is.
    grid_->setWallpaper(startsWithWp(value_, Qt::CaseInsensitive) ? loadWallpaper(value_)
                                                                   : QImage());
}

void GridBackgroundSelector::selectColor()
{
    // Closing first and clearing the wallpaper lets the grid's colour show; the dialog starts from
    // that colour.
    closeSelector();
    grid_->setWallpaper(QImage());
    const quint32 start = Colors::fromQColor(Colors::toQColor(grid_->backColor()));
    const std::optional<quint32> chosen = Services::dialogs().chooseColor(start);
    // A cancelled dialog restores the value's picture and leaves the colour, value and kind as
    // they were.
    if (!chosen) {
        showValuePicture();
        return;
    }
    grid_->setBackColor(*chosen);
    value_ = Colors::toText(*chosen);
    kind_ = KindColor;
    emit applied();
}

void GridBackgroundSelector::useDefault()
{
    closeSelector();
    grid_->setWallpaper(QImage());
    // The reference colour is applied as it stands now; a later setReferenceColor doesn't recolour
    // the grid.
    grid_->setBackColor(referenceColor_);
    value_ = QStringLiteral("Default");
    kind_ = KindDefault;
    emit applied();
}

void GridBackgroundSelector::useAbove()
{
    // Nothing to apply before a thumbnail has been previewed.
    if (previewed_.isEmpty())
        return;
    closeSelector();
    value_ = previewed_;
    kind_ = KindPicture;
    refreshGridWallpaper();
    emit applied();
}

void GridBackgroundSelector::cancel()
{
    closeSelector();
    // Undoes a preview: the value's picture again, or none.
    showValuePicture();
}

void GridBackgroundSelector::refreshGridWallpaper()
{
    // The data-row texts of every column are read row by row. The grid is then cut to its heading
    // row and grown back, so its rows are fresh and their cell colours gone, and the picture is
    // shown. The texts then return in the same order, counted by i.
    const int rows = grid_->rows();
    const int cols = grid_->cols();
    QStringList held;
    held.reserve((rows - 1) * cols);
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            held << grid_->textAt(r, c);
    grid_->setRows(1);
    grid_->setRows(rows);
    showValuePicture();
    for (int r = 1, i = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid_->setTextAt(r, c, held.at(i++));
    grid_->setRow(1);
    grid_->setCol(1);
}
