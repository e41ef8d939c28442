#include "platform/print_setup.h"

#include "platform/twips.h"

#include <QMarginsF>
#include <QSizeF>

double PageLayout::pageWidth() const
{
    const QSizeF pt = paper.size(QPageSize::Point);
    const double w = orientation == PageOrientation::Portrait ? pt.width() : pt.height();
    return w * Twips::kPerPoint;
}

double PageLayout::pageHeight() const
{
    const QSizeF pt = paper.size(QPageSize::Point);
    const double h = orientation == PageOrientation::Portrait ? pt.height() : pt.width();
    return h * Twips::kPerPoint;
}

QPageLayout PageLayout::toQPageLayout(bool withMargins) const
{
    const QMarginsF margins = withMargins
        ? QMarginsF(marginLeft, marginTop, marginRight, marginBottom) / Twips::kPerPoint
        : QMarginsF();
    return QPageLayout(paper,
                       orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                : QPageLayout::Landscape,
                       margins, QPageLayout::Point, QMarginsF());
}

PageLayout PageLayout::fromQPageLayout(const QPageLayout &layout)
{
    PageLayout out;
    out.paper = layout.pageSize();
    out.orientation = layout.orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                     : PageOrientation::Portrait;
    const QMarginsF m = layout.margins(QPageLayout::Point) * Twips::kPerPoint;
    out.marginLeft = m.left();
    out.marginTop = m.top();
    out.marginRight = m.right();
    out.marginBottom = m.bottom();
    return out;
}

bool PageLayout::operator==(const PageLayout &other) const
{
    return paper.isEquivalentTo(other.paper) && orientation == other.orientation
        && marginLeft == other.marginLeft && marginTop == other.marginTop
        && marginRight == other.marginRight && marginBottom == other.marginBottom;
}
