/*
 * Gives a frameless fixed dialog a title strip and a one-pixel border drawn by the program.
 * `install` is the only way in: it sets the dialog's window flags, makes the strip a child of the
 * dialog, reserves room for it in the dialog's contents margins and filters the dialog's events.
 * From then on the filter re-lays the strip on resize, repaints the title when it changes, fixes
 * the dialog's size when it is first shown and draws the border on each dialog paint. A left press
 * on the strip hands the drag to the window system.
 */
#include "platform/widgets/own_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {

// Border thickness in pixels; the contents margins reserve it and the Paint filter draws into it.
constexpr int kBorder = 1;

// The close box: an X in the title's colour, framed while the pointer is over it.
class CloseBox : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // The frame is drawn only while hovered or pressed, darker when pressed; the X is drawn in
    // every state.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = palette().color(QPalette::Active, QPalette::HighlightedText);
        // The half-pixel inset puts a one-pixel antialiased pen on pixel centres, so the frame
        // does not blur across two pixels.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (underMouse() || isDown()) {
            p.setPen(ink);
            p.setBrush(isDown() ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 40));
            p.drawRoundedRect(box, 2, 2);
        }
        // Each arm of the X stays 30% of the height clear of each edge; an 18-pixel box gives an
        // inset of 5.4, so the X spans about 7 pixels.
        const qreal inset = height() * 0.3;
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QRectF x = box.adjusted(inset, inset, -inset, -inset);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
};

} // namespace

// Private, so only `install` creates a bar, and only after the window flags and margins are in
// place.
OwnTitleBar::OwnTitleBar(QWidget *dialog, bool closeBox) : QWidget(dialog)
{
    setObjectName(QStringLiteral("OwnTitleBar"));
    setFont(titleFont());
    if (closeBox) {
        closeBox_ = new CloseBox(this);
        closeBox_->setObjectName(QStringLiteral("closeBox"));
        closeBox_->setFocusPolicy(Qt::NoFocus);
        closeBox_->setToolTip(QStringLiteral("Close"));
        connect(closeBox_, &QToolButton::clicked, dialog, &QWidget::close);
    }
}

OwnTitleBar *OwnTitleBar::install(QWidget *dialog, bool closeBox)
{
    // The flags drop the window manager's frame, so the dialog needs the strip and border drawn
    // here.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *bar = new OwnTitleBar(dialog, closeBox);
    // With a 16-pixel font height the strip is 24 pixels, so the top margin is 25 and the others
    // 1; the dialog's contents start below the strip.
    dialog->setContentsMargins(kBorder, kBorder + bar->stripHeight(), kBorder, kBorder);
    dialog->installEventFilter(bar);
    // The first layout is done here because no Resize event has reached the filter yet.
    bar->layOut();
    return bar;
}

// Looks only among direct children under the name set in the constructor; a null dialog gives
// null.
OwnTitleBar *OwnTitleBar::of(const QWidget *dialog)
{
    return dialog ? dialog->findChild<OwnTitleBar *>(QStringLiteral("OwnTitleBar"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QFont OwnTitleBar::titleFont() const
{
    // The application's font, not the dialog's: the strip keeps one height whatever font the
    // dialog's controls take.
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
}

int OwnTitleBar::stripHeight() const
{
    // Font height plus 4 pixels above and below the title.
    return QFontMetrics(titleFont()).height() + 8;
}

void OwnTitleBar::layOut()
{
    QWidget *dialog = parentWidget();
    // qMax stops a dialog narrower than two borders from giving the strip a negative width.
    setGeometry(kBorder, kBorder, qMax(0, dialog->width() - 2 * kBorder), stripHeight());
    if (closeBox_) {
        // A square box 3 pixels inside the strip's top and right edges; a 24-pixel strip gives an
        // 18-pixel box at x = width − 21.
        const int side = stripHeight() - 6;
        closeBox_->setGeometry(width() - side - 3, 3, side, side);
    }
    // Keeps the strip above any dialog child laid over the margin area.
    raise();
}

bool OwnTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the dialog is filtered, but the guard keeps stray events from other objects out.
    if (watched != parentWidget())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        layOut();
        break;
    case QEvent::WindowTitleChange:
        update();
        break;
    case QEvent::Show:
        // A fixed dialog keeps the size it opens at; a layout of Qt's own would let it take another.
        if (QWidget *dialog = parentWidget(); dialog->minimumSize() != dialog->maximumSize()) {
            // Without this, the layout could resize the dialog again after the fixed size is set.
            if (dialog->layout())
                dialog->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            dialog->setFixedSize(dialog->size());
        }
        break;
    case QEvent::Paint: {
        // The border, along the edges the contents margins keep free.
        QPainter p(parentWidget());
        p.setPen(parentWidget()->palette().color(QPalette::Dark));
        // The rectangle is shrunk by one because a one-pixel pen drawn along the rectangle's edges
        // reaches one pixel past its right and bottom.
        p.drawRect(parentWidget()->rect().adjusted(0, 0, -1, -1));
        break;
    }
    default:
        break;
    }
    // Every event still goes on to the dialog, painting included.
    return false;
}

void OwnTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    // The same gap is kept on the left as on the right, so the title stays centred on the whole
    // strip.
    const int right = closeBox_ ? closeBox_->width() + 6 : 6;
    // Centred on the strip as a title bar centres it, clear of the close box.
    const QRect room = rect().adjusted(right, 0, -right, 0);
    p.drawText(room, Qt::AlignCenter,
               p.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, room.width()));
}

void OwnTitleBar::mousePressEvent(QMouseEvent *e)
{
    // The window handle exists only once the dialog is shown; before that a press does nothing.
    if (e->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}
