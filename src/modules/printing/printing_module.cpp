// The printing module: the system's print and page setup dialogs over QPrinter. Loaded by
// QtPrinting (platform/printing/real_printing).

#include "platform/printing/printer_driver.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <memory>

namespace {

// Paints pages first..last onto a printer already set to the job's paper, full page.
PrintOutcome paintOnto(QPrinter &printer, const PrinterJob &job, int first, int last)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintOutcome::Failed, QStringLiteral("The printer could not start the document.")};
    const double scale = printer.resolution() / job.twipsPerInch;
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstSheet && !printer.newPage()) {
                painter.end();
                return {PrintOutcome::Failed, QStringLiteral("The printer could not start a new page.")};
            }
            firstSheet = false;
            painter.save();
            painter.scale(scale, scale);
            job.paintPage(painter, page);
            painter.restore();
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {PrintOutcome::Failed, QStringLiteral("The printer reported an error.")};
    return {PrintOutcome::Printed, {}};
}

// Where a printout to a file is looked for: the user's documents folder, or home without one.
QString printoutFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The system's print dialog proposes its file in the current folder, which is the program
// folder; it is built while the current folder is the printout folder instead.
std::unique_ptr<QPrintDialog> printDialog(QPrinter *printer, QWidget *parent)
{
    const QString programFolder = QDir::currentPath();
    QDir::setCurrent(printoutFolder());
    auto dialog = std::make_unique<QPrintDialog>(printer, parent);
    QDir::setCurrent(programFolder);
    return dialog;
}

} // namespace

class PrintingModule : public QObject, public PrinterDriver {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KESTROVA_PRINTER_DRIVER_IID)
    Q_INTERFACES(PrinterDriver)

public:
    std::optional<QPageLayout> pageSetup(const QPageLayout &current, QWidget *parent) override
    {
        // A PDF printer offers every paper and needs no installed printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(current);
        QPageSetupDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return printer.pageLayout();
    }

    PrintOutcome print(const PrinterJob &job, PrintRoute route, QWidget *parent) override
    {
        const int pages = qMax(1, job.pageCount);
        std::unique_ptr<QPrinter> printer;
        if (route == PrintRoute::DefaultPrinter) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull())
                return {PrintOutcome::NoPrinter, {}};
            printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        } else {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        }
        printer->setFullPage(true);
        printer->setPageLayout(job.layout);
        printer->setDocName(QStringLiteral("Kestrova"));
        int first = 1;
        int last = pages;
        if (route == PrintRoute::Dialog) {
            const std::unique_ptr<QPrintDialog> dialog = printDialog(printer.get(), parent);
            dialog->setMinMax(1, pages);
            if (dialog->exec() != QDialog::Accepted)
                return {PrintOutcome::Cancelled, {}};
            if (printer->printRange() == QPrinter::PageRange) {
                first = qBound(1, printer->fromPage(), pages);
                last = qBound(first, printer->toPage(), pages);
            } else if (printer->printRange() == QPrinter::CurrentPage) {
                first = last = qBound(1, job.pageShown, pages);
            }
            // The dialog may change the paper; the document keeps the layout it was built for.
            printer->setFullPage(true);
        }
        return paintOnto(*printer, job, first, last);
    }
};

#include "printing_module.moc"
