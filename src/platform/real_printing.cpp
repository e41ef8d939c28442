// The real Printing service: the system's print and page setup dialogs over QPrinter.
#include "platform/fonts.h"
#include "platform/print_document.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QWidget *activeParent()
{
    QWidget *w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

// Paints pages first..last onto a printer already set to the document's paper, full page.
PrintOutcome paintOnto(QPrinter &printer, const PrintDocument &document, int first, int last)
{
    // A printer that makes copies itself gets each page once. Otherwise the range is painted
    // copyCount times over, so 2 copies of pages 2 to 3 give the sheets 2, 3, 2, 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintOutcome::Failed, QStringLiteral("The printer could not start the document.")};
    // Printer units per twip: at 1200 dpi and 1440 twips per inch, the scale is about 0.833.
    const double scale = printer.resolution() / PrintDocument::kTwipsPerInch;
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            // Every sheet after the first needs a new page; if that fails, the painter is ended
            // before returning.
            if (!firstSheet && !printer.newPage()) {
                painter.end();
                return {PrintOutcome::Failed, QStringLiteral("The printer could not start a new page.")};
            }
            firstSheet = false;
            // save and restore undo the scale, so it does not build up from one page to the next.
            painter.save();
            painter.scale(scale, scale);
            document.paintPage(painter, page);
            painter.restore();
        }
    }
    // A printer error state counts as a failure even when end succeeds.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {PrintOutcome::Failed, QStringLiteral("The printer reported an error.")};
    return {PrintOutcome::Printed, {}};
}

} // namespace

std::optional<PageLayout> QtPrinting::pageSetup(const PageLayout &current)
{
    // A PDF printer offers every paper and needs no installed printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(current.toQPageLayout(true));
    QPageSetupDialog dialog(&printer, activeParent());
    // Cancel returns nothing, and the caller's layout stays as it was.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PageLayout::fromQPageLayout(printer.pageLayout());
}

PrintOutcome QtPrinting::print(const PrintDocument &document, PrintRoute route)
{
    const int pages = qMax(1, document.pageCount());
    std::unique_ptr<QPrinter> printer;
    if (route == PrintRoute::DefaultPrinter) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // Without a system default printer, the default route prints nothing and reports
        // NoPrinter.
        if (info.isNull())
            return {PrintOutcome::NoPrinter, {}};
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    // Full page puts the painter's origin at the sheet's corner, which matches paintPage's
    // whole-sheet coordinates.
    printer->setFullPage(true);
    printer->setPageLayout(document.layout().toQPageLayout(false));
    printer->setDocName(QStringLiteral("Kestrova"));
    int first = 1;
    int last = pages;
    if (route == PrintRoute::Dialog) {
        QPrintDialog dialog(printer.get(), activeParent());
        // The dialog offers only pages 1 to pages.
        dialog.setMinMax(1, pages);
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::Cancelled, {}};
        if (printer->printRange() == QPrinter::PageRange) {
            // Both ends are clamped into the document. With 5 pages, a range of 4 to 9 prints
            // pages 4 to 5, and an end below the start prints only the start page.
            first = qBound(1, printer->fromPage(), pages);
            last = qBound(first, printer->toPage(), pages);
        } else if (printer->printRange() == QPrinter::CurrentPage) {
            // Current page prints only the page the document shows.
            first = last = document.pageShown();
        }
        // The dialog may change the paper; the document keeps the layout it was built for.
        printer->setFullPage(true);
    }
    // Routes other than the dialog print every page.
    return paintOnto(*printer, document, first, last);
}

FontNameAnswer QtPrinting::setFontName(const QString &name)
{
    const std::optional<QString> accepted = Fonts::printerFontName(name);
    if (!accepted)
        return FontNameAnswer::Refused;
    // Only a name that the font lookup accepts replaces fontName_.
    fontName_ = *accepted;
    return FontNameAnswer::Accepted;
}
