/*
 * Shows one page of a PrintDocument in a scroll area, scaled either to fit whole inside the
 * viewport or to the viewport's width with a vertical scroll bar. A page bar below the viewport
 * and the PgUp/PgDn keys step the document's page shown. The preview listens to the document's
 * changed and pageShownChanged signals and redoes its scroll range, page bar and painting from
 * them. pageScale and pageRect are worked out afresh from the viewport and scroll bar on each
 * call, so resizing and scrolling need only a repaint. When no outside document is set, or the
 * outside one is destroyed, the preview falls back to its own.
 */
#include "platform/printing/print_preview.h"

#include "platform/colors.h"
#include "platform/services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int kGap = 8; // pixels round the whole page, and above and below the page as wide as the preview

} // namespace

// document_ starts on own_, so document() has a target before setDocument runs at the end of the
// constructor.
PrintPreview::PrintPreview(QWidget *parent) : QAbstractScrollArea(parent), document_(&own_)
{
    setFocusPolicy(Qt::StrongFocus);
    // Both scroll bars start off to match the default WholePage zoom; setZoom switches the
    // vertical one on for FitWidth.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("PageBar"));
    auto *row = new QHBoxLayout(bar_);
    row->setContentsMargins(2, 1, 2, 1);
    auto pageButton = [this](const QString &name, Qt::ArrowType arrow, const QString &tip, int step) {
        auto *b = new QToolButton(bar_);
        b->setObjectName(name);
        b->setArrowType(arrow);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this,
                [this, step] { document().setPageShown(document().pageShown() + step); });
        return b;
    };
    previous_ = pageButton(QStringLiteral("PreviousPage"), Qt::LeftArrow,
                           QStringLiteral("Previous Page (PgUp)"), -1);
    next_ = pageButton(QStringLiteral("NextPage"), Qt::RightArrow, QStringLiteral("Next Page (PgDn)"), 1);
    pageNumber_ = new QLabel(bar_);
    pageNumber_->setObjectName(QStringLiteral("PageNumber"));
    pageNumber_->setAlignment(Qt::AlignCenter);
    row->addStretch();
    row->addWidget(previous_);
    row->addWidget(pageNumber_);
    row->addWidget(next_);
    row->addStretch();

    // Wires up the preview's own document's signals and fills in the page bar; the bar itself is
    // placed by placePageBar on resize.
    setDocument(nullptr);
}

PrintPreview::~PrintPreview()
{
    // Connections to an outside document are broken so that it cannot call back into a preview
    // that is being destroyed.
    for (const auto &c : connections_)
        disconnect(c);
}

PrintDocument &PrintPreview::document() const
{
    // document_ is a QPointer, so it reads null once an outside document is deleted, and own_
    // answers instead.
    return document_ ? *document_ : own_;
}

void PrintPreview::setDocument(PrintDocument *document)
{
    for (const auto &c : connections_)
        disconnect(c);
    // Only the current document's signals reach the preview, so the old document's connections go
    // first.
    connections_.clear();
    document_ = document ? document : &own_;
    connections_ << connect(document_, &PrintDocument::changed, this, &PrintPreview::documentChanged);
    // A newly shown page appears from its top.
    connections_ << connect(document_, &PrintDocument::pageShownChanged, this, [this] {
        verticalScrollBar()->setValue(0);
        updatePageBar();
        viewport()->update();
    });
    // When an outside document is destroyed, the preview goes back to its own document with fresh
    // connections.
    if (document_ != &own_)
        connections_ << connect(document_, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    documentChanged();
}

void PrintPreview::setZoom(int zoom)
{
    // Only the two Zoom values are taken.
    if (zoom != WholePage && zoom != FitWidth)
        return;
    zoom_ = zoom;
    setVerticalScrollBarPolicy(zoom == FitWidth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    placePageBar();
    verticalScrollBar()->setValue(0);
    updateScrollRange();
    viewport()->update();
}

void PrintPreview::setGuideLines(bool on)
{
    guideLines_ = on;
    viewport()->update();
}

void PrintPreview::setSurroundColor(quint32 color)
{
    surround_ = color;
    viewport()->update();
}

double PrintPreview::pageScale() const
{
    const PrintDocument &doc = document();
    const QSize v = viewport()->size();
    // Fit-width uses the whole viewport width, with no side gaps. For a viewport 600 pixels wide
    // and a page 12240 twips wide, the scale is about 0.049.
    if (zoom_ == FitWidth)
        return v.width() / doc.pageWidth();
    // Whole page must fit both ways inside the gaps. In a 616 by 816 viewport, a 12240 by 15840
    // twip page gives min(600/12240, 800/15840), about 0.049. A viewport smaller than the gaps
    // clamps to 0.
    return qMax(0.0, qMin((v.width() - 2.0 * kGap) / doc.pageWidth(),
                          (v.height() - 2.0 * kGap) / doc.pageHeight()));
}

QRectF PrintPreview::pageRect() const
{
    const PrintDocument &doc = document();
    const double s = pageScale();
    const QSizeF size(doc.pageWidth() * s, doc.pageHeight() * s);
    // Fit-width puts the page at the left edge and kGap below the top, moved up by the scroll
    // value; whole page centres it.
    if (zoom_ == FitWidth)
        return QRectF(QPointF(0, kGap - verticalScrollBar()->value()), size);
    const QSize v = viewport()->size();
    return QRectF(QPointF((v.width() - size.width()) / 2, (v.height() - size.height()) / 2), size);
}

void PrintPreview::documentChanged()
{
    updateScrollRange();
    updatePageBar();
    viewport()->update();
}

void PrintPreview::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    if (zoom_ != FitWidth) {
        bar->setRange(0, 0);
        return;
    }
    // The gaps let the page's top and bottom edges scroll into view clear of the page bar.
    const int pageHeight = qCeil(document().pageHeight() * pageScale()) + 2 * kGap;
    const int viewHeight = viewport()->height();
    // For example, at a scale of 0.049 a page 15840 twips high is 777 pixels, plus 16 for the gaps
    // gives 793. In a 400-pixel viewport the bar then runs from 0 to 393, with a page step of 400
    // and a single step of 20.
    bar->setRange(0, qMax(0, pageHeight - viewHeight));
    bar->setPageStep(viewHeight);
    bar->setSingleStep(qMax(1, viewHeight / 20));
}

void PrintPreview::updatePageBar()
{
    const PrintDocument &doc = document();
    // An empty document still counts as one page.
    const int count = qMax(1, doc.pageCount());
    const int shown = doc.pageShown();
    pageNumber_->setText(QStringLiteral("Page %1 of %2").arg(shown).arg(count));
    // Each button is disabled at its own end of the document.
    previous_->setEnabled(shown > 1);
    next_->setEnabled(shown < count);
}

void PrintPreview::placePageBar()
{
    // Under the viewport, beside the scroll bar when there is one.
    const int h = bar_->sizeHint().height();
    // The bottom margin makes room for the bar. The viewport geometry is read after it is set, so
    // the bar lands just below the shrunk viewport and is as wide as it, which leaves the scroll
    // bar beside it.
    setViewportMargins(0, 0, 0, h);
    const QRect view = viewport()->geometry();
    bar_->setGeometry(view.left(), view.bottom() + 1, view.width(), h);
}

void PrintPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The bar is placed before the scroll range is worked out, because the range reads the
    // viewport height with the bar's margin already taken off.
    placePageBar();
    updateScrollRange();
}

void PrintPreview::scrollContentsBy(int, int)
{
    // pageRect reads the scroll value at paint time, so a repaint is all a scroll needs.
    viewport()->update();
}

void PrintPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        document().setPageShown(document().pageShown() - 1);
        return;
    case Qt::Key_PageDown:
        document().setPageShown(document().pageShown() + 1);
        return;
    default:
        // Other keys, such as the arrows, go to the scroll area.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PrintPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Colors::toQColor(surround_));
    const PrintDocument &doc = document();
    const QRectF page = pageRect();
    // Nothing more is drawn when the viewport is too small to hold a page.
    if (page.isEmpty())
        return;
    // A translucent shadow 2 pixels down and to the right, with the white sheet painted over it.
    painter.fillRect(page.translated(2, 2), QColor(0, 0, 0, 90));
    painter.fillRect(page, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    const double s = pageScale();
    // From here on, one unit is one twip, as paintPage expects.
    painter.scale(s, s);
    doc.paintPage(painter, doc.pageShown());
    if (guideLines_) {
        QPen pen(QColor(0, 0, 160), 1, Qt::DashLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const double w = doc.pageWidth();
        const double h = doc.pageHeight();
        const double left = doc.marginLeft();
        // The right and bottom margins are measured in from the far edges of the page.
        const double right = w - doc.marginRight();
        const double top = doc.marginTop();
        const double bottom = h - doc.marginBottom();
        painter.drawLine(QLineF(left, 0, left, h));
        painter.drawLine(QLineF(right, 0, right, h));
        painter.drawLine(QLineF(0, top, w, top));
        painter.drawLine(QLineF(0, bottom, w, bottom));
    }
}

void PrintPreview::copyPage()
{
    const PrintDocument &doc = document();
    // The image comes from pageImage, apart from the screen painting, so it has no guide lines.
    QGuiApplication::clipboard()->setImage(doc.pageImage(doc.pageShown(), kCopyDpi));
}

PrintOutcome PrintPreview::print()
{
    // Goes through whichever Printing service the registry holds, using its dialog route.
    return Services::printing().print(document(), PrintRoute::Dialog);
}

bool PrintPreview::pageSetup()
{
    const std::optional<PageLayout> chosen = Services::printing().pageSetup(document().layout());
    // A cancelled dialog leaves the layout as it was.
    if (!chosen)
        return false;
    document().setLayout(*chosen);
    return true;
}
