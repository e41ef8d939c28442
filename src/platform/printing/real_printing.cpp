// The real Printing service: the system's print and page setup dialogs, from the printing module.
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printer_driver.h"
#include "platform/program_module.h"
#include "platform/real_services.h"

#include <QApplication>

namespace {

QWidget *activeParent()
{
    // An open modal dialog is preferred, so the system dialog stacks over it rather than over the
    // window beneath.
    QWidget *w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

PrinterDriver *driver()
{
    // Null when the printing module could not be loaded; the methods below then give up without
    // showing a dialog.
    return ProgramModule::load<PrinterDriver>(ProgramModule::Printing);
}

} // namespace

std::optional<PageLayout> QtPrinting::pageSetup(const PageLayout &current)
{
    PrinterDriver *d = driver();
    if (!d)
        return std::nullopt;
    const std::optional<QPageLayout> chosen = d->pageSetup(current.toQPageLayout(true), activeParent());
    if (!chosen)
        return std::nullopt;
    return PageLayout::fromQPageLayout(*chosen);
}

PrintOutcome QtPrinting::print(const PrintDocument &document, PrintRoute route)
{
    PrinterDriver *d = driver();
    if (!d)
        return {PrintOutcome::Failed, QStringLiteral("The program's printing module is missing.")};
    PrinterJob job;
    job.layout = document.layout().toQPageLayout(false);
    job.pageCount = document.pageCount();
    job.pageShown = document.pageShown();
    job.twipsPerInch = PrintDocument::kTwipsPerInch;
    // The lambda captures the document by reference, so it is only valid while d->print runs.
    job.paintPage = [&document](QPainter &painter, int page) { document.paintPage(painter, page); };
    return d->print(job, route, activeParent());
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
