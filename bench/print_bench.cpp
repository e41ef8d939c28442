// Print engine figures: building a long document, painting one page in the preview at fit
// width, and writing the whole document as a PDF. Prints one "<name> <ms>" line per run.
//
//   kestrova_print_bench [runs]

#include "platform/printing/print_preview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

namespace {

constexpr int kPages = 25;
constexpr int kRowsPerPage = 20; // three text runs a row: 1,500 runs
constexpr int kLinesPerPage = 12; // 300 lines

// A list printout of the To Do kind: a framed page of rows, each an item field and two dates.
void buildDocument(PrintDocument &doc)
{
    doc.setFont(PrintFont{QStringLiteral("Times New Roman"), 12});
    doc.startDoc();
    const double w = doc.pageWidth();
    const double top = doc.marginTop() + 300;
    const double bottom = doc.pageHeight() - doc.marginBottom();
    for (int p = 0; p < kPages; ++p) {
        if (p > 0)
            doc.newPage();
        for (int i = 0; i < kLinesPerPage / 2; ++i) {
            const double y = top + i * (bottom - top) / 5;
            doc.drawLine(100, y, w - 100, y);
            const double x = 100 + i * (w - 200) / 5;
            doc.drawLine(x, top, x, bottom);
        }
        doc.setCurrentY(top + 100);
        for (int r = 0; r < kRowsPerPage; ++r) {
            const int n = p * kRowsPerPage + r + 1;
            const double y = doc.currentY();
            doc.setCurrentX(doc.marginLeft() + 360);
            doc.printField(QStringLiteral("To do item number %1").arg(n).leftJustified(25, QChar(' ')));
            const QString due = QStringLiteral("3/%1/2026").arg(n % 28 + 1);
            doc.setCurrentY(y);
            doc.setCurrentX(w / 1.9 - doc.textWidth(due) / 2);
            doc.printField(due);
            const QString done = QStringLiteral("4/%1/2026").arg(n % 28 + 1);
            doc.setCurrentY(y);
            doc.setCurrentX(w / 1.2 - doc.textWidth(done) / 2);
            doc.printLine(done);
        }
    }
    doc.endDoc();
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

    PrintPreview preview;
    preview.resize(1000, 800);
    preview.setZoom(PrintPreview::FitWidth);
    preview.show();
    // Painting counts only once the window is on screen.
    QElapsedTimer exposed;
    exposed.start();
    while (!(preview.windowHandle() && preview.windowHandle()->isExposed()) && exposed.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!preview.windowHandle() || !preview.windowHandle()->isExposed())
        return 1;
    PrintDocument &doc = preview.document();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));

    buildDocument(doc); // warm the font caches once
    int texts = 0, lines = 0;
    for (const PrintPage &page : doc.pages())
        for (const PrintItem &item : page.items)
            (item.kind == PrintItem::Text ? texts : lines) += 1;
    std::printf("document pages %d texts %d lines %d\n", doc.pageCount(), texts, lines);

    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        buildDocument(doc);
        std::printf("build_ms %.2f\n", msSince(t));
    }
    for (int i = 0; i < runs; ++i) {
        doc.setPageShown(i % kPages + 1);
        QElapsedTimer t;
        t.start();
        preview.viewport()->repaint();
        std::printf("paint_ms %.2f\n", msSince(t));
    }
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!doc.writePdf(pdf))
            return 1;
        std::printf("pdf_ms %.2f\n", msSince(t));
    }
    return 0;
}
