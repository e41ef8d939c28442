#pragma once
// What the print service and the print engine share: the paper a print document is laid out on,
// in twips (1440 to the inch), the way a print goes and how it ended.

#include <QPageLayout>
#include <QPageSize>
#include <QString>

enum class PageOrientation { Portrait = 0, Landscape = 1 };

struct PageLayout {
    QPageSize paper{QPageSize::Letter};
    PageOrientation orientation = PageOrientation::Portrait;
    double marginLeft = 1440;
    double marginTop = 1440;
    double marginRight = 1440;
    double marginBottom = 1440;

    // The paper's size as it lies: Letter portrait is 12240 x 15840, landscape 15840 x 12240.
    double pageWidth() const;
    double pageHeight() const;

    // Qt's form of the paper and its orientation; margins in points.
    QPageLayout toQPageLayout(bool withMargins) const;
    static PageLayout fromQPageLayout(const QPageLayout &layout);

    bool operator==(const PageLayout &other) const;
};

enum class PrintRoute { Dialog, DefaultPrinter };

struct PrintOutcome {
    enum Status { Printed, Cancelled, NoPrinter, Failed };
    Status status = Printed;
    QString reason; // why it failed
};
