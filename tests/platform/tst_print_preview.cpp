// The print preview and the outputs of a document: the same page on screen, as an image and in a
// PDF; zoom, page bar, guide lines, copy, and printing through the service only when asked.
#include "event_helpers.h"
#include "fakes.h"
#include "platform/printing/print_preview.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Reports whether any pixel in the area, clipped to the image, is darker than gray level 160.
bool hasInk(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

// A box of the page in twips as pixels of an image of the page at `scale` pixels a twip.
QRect toPixels(const QRectF &twips, double scale, QPointF origin = {})
{
    // Scales the box and moves it by origin, then rounds outward to whole pixels so that no partly
    // covered pixel is dropped.
    return QRectF(origin + twips.topLeft() * scale, twips.size() * scale).toAlignedRect();
}

// Three pages, each with a few lines near the top and nothing in its lower half.
void buildSample(PrintDocument &doc)
{
    // At 20 points each page gets four items: the heading, the indented line, the field, and the
    // rest of that line, which printLine follows on from the field.
    doc.startDoc();
    doc.setFontSize(20);
    for (int p = 1; p <= 3; ++p) {
        if (p > 1)
            doc.newPage();
        doc.printLine(QStringLiteral("Page %1 heading").arg(p));
        doc.setCurrentX(6000);
        doc.printLine(QStringLiteral("indented line"));
        doc.printField(QStringLiteral("field"));
        doc.printLine(QStringLiteral(" and the rest"));
    }
    doc.endDoc();
}

// The band spans x 2000–10000 and y 9000–13000. Every sample page's few lines end well above it.
const QRectF kEmptyBand(2000, 9000, 8000, 4000); // twips, empty on every sample page

QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // On a timeout or a nonzero exit the result is the text "failed: " plus the error output, so
    // the test's checks on the result fail and print it.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("failed: ") + program + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QImage pdfPage(const QString &pdf, int page, int dpi)
{
    // pdftoppm renders only the one page, at the given dpi. -singlefile writes it to the output
    // name plus ".png". If the tool fails, no file exists and the image comes back null.
    const QString out = pdf + QStringLiteral("-page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, out});
    return QImage(out + QStringLiteral(".png"));
}

// Fake services and a preview on screen.
struct ShownPreview {
    // env is declared before preview, so the fake services are in place when the preview is built
    // and are destroyed only after it.
    explicit ShownPreview(QSize size)
    {
        preview.resize(size);
        preview.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&preview); }
    TestEnvironment env;
    PrintPreview preview;
};

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    // Each item of page 2 must leave ink inside its box on screen, in the rendered image and in
    // the PDF, and the empty band must stay blank in all three. s is screen pixels per twip, and
    // 96 / 1440 is image pixels per twip at 96 dpi.
    void previewImageAndPdfShowTheSameItems()
    {
        ShownPreview shown({640, 820});
        QVERIFY(shown.exposed());
        PrintPreview &preview = shown.preview;
        PrintDocument &doc = preview.document();
        buildSample(doc);
        doc.setPageShown(2);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
        QString error;
        QVERIFY2(doc.writePdf(pdf, &error), qPrintable(error));

        const double s = preview.pageRect().width() / doc.pageWidth();
        const QImage screen = preview.viewport()->grab().toImage();
        const QImage image = doc.pageImage(2, 96);
        const QImage paper = pdfPage(pdf, 2, 96);
        // A letter page at 96 dpi is 816 × 1056 pixels in both the image and the rendered PDF.
        QCOMPARE(paper.size(), image.size());
        const QList<PrintItem> &items = doc.page(2).items;
        QCOMPARE(items.size(), 4);
        for (const PrintItem &item : items) {
            QVERIFY2(hasInk(screen, toPixels(item.box, s, preview.pageRect().topLeft())), qPrintable(item.text));
            QVERIFY2(hasInk(image, toPixels(item.box, 96 / 1440.0)), qPrintable(item.text));
            QVERIFY2(hasInk(paper, toPixels(item.box, 96 / 1440.0)), qPrintable(item.text));
        }
        QVERIFY(!hasInk(screen, toPixels(kEmptyBand, s, preview.pageRect().topLeft())));
        QVERIFY(!hasInk(image, toPixels(kEmptyBand, 96 / 1440.0)));
        QVERIFY(!hasInk(paper, toPixels(kEmptyBand, 96 / 1440.0)));
        // The heading of page 2 is in the PDF's second page, not its first.
        const QRect heading = toPixels(items.first().box, 96 / 1440.0);
        // Comparing the same area on pages 1 and 2 shows that each page renders its own text.
        QVERIFY(image.copy(heading) != doc.pageImage(1, 96).copy(heading));
    }

    void pdfPagesHaveTheDocumentsPaper()
    {
        PrintDocument doc;
        buildSample(doc);
        QTemporaryDir dir;
        const QString portrait = dir.filePath(QStringLiteral("portrait.pdf"));
        QVERIFY(doc.writePdf(portrait));
        const QStringList everyPage{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QStringLiteral("99")};
        QString info = runTool(QStringLiteral("pdfinfo"), everyPage + QStringList{portrait});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        // A letter page is 8.5 × 11 inches, which is 612 × 792 points at 72 points to the inch.
        // Landscape swaps the two.
        QCOMPARE(info.count(QRegularExpression(QStringLiteral("Page +\\d+ size: +612 x 792 pts"))), 3);

        // Changing the orientation swaps the page's width and height, so the sample is rebuilt on
        // the landscape page.
        doc.setOrientation(PageOrientation::Landscape);
        QCOMPARE(doc.pageWidth(), 15840.0);
        buildSample(doc);
        const QString landscape = dir.filePath(QStringLiteral("landscape.pdf"));
        QVERIFY(doc.writePdf(landscape));
        info = runTool(QStringLiteral("pdfinfo"), everyPage + QStringList{landscape});
        QCOMPARE(info.count(QRegularExpression(QStringLiteral("Page +\\d+ size: +792 x 612 pts"))), 3);

        QString error;
        // Writing into a folder that does not exist fails and fills in the error text.
        QVERIFY(!doc.writePdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")), &error));
        QVERIFY(!error.isEmpty());
    }

    void zoomWholePageAndFitWidth()
    {
        ShownPreview shown({500, 480});
        QVERIFY(shown.exposed());
        PrintPreview &preview = shown.preview;
        buildSample(preview.document());

        // The preview opens at whole-page zoom. The page fits inside the viewport with the paper's
        // 12240 : 15840 proportions, so it needs no scroll bar.
        QCOMPARE(preview.zoom(), int(PrintPreview::WholePage));
        const QRect view = preview.viewport()->rect();
        QVERIFY(view.contains(preview.pageRect().toAlignedRect()));
        QCOMPARE(qRound(preview.pageRect().height() * 12240 / 15840), qRound(preview.pageRect().width()));
        QVERIFY(!preview.verticalScrollBar()->isVisible());

        // At fit-width zoom the page is as wide as the viewport. Its height then exceeds the view,
        // which brings in the vertical scroll bar.
        preview.setZoom(PrintPreview::FitWidth);
        QTRY_VERIFY(preview.verticalScrollBar()->isVisible());
        QCOMPARE(preview.pageRect().width(), double(preview.viewport()->width()));
        QVERIFY(preview.verticalScrollBar()->maximum() > 0);
        // Scrolled either way, the page's edge shows with some surround beyond it, and the page
        // bar lies below the scrolled area, never over the page.
        QVERIFY(preview.pageRect().top() >= 4);
        preview.verticalScrollBar()->setValue(preview.verticalScrollBar()->maximum());
        QVERIFY(preview.pageRect().bottom() <= preview.viewport()->height() - 4);
        QVERIFY(preview.pageRect().bottom() >= preview.viewport()->height() - 16);
        QVERIFY(preview.findChild<QWidget *>(QStringLiteral("PageBar"))->geometry().top()
                > preview.viewport()->geometry().bottom());

        // An unknown zoom value is ignored and the current zoom stays.
        preview.setZoom(7); // not a zoom the preview has
        QCOMPARE(preview.zoom(), int(PrintPreview::FitWidth));
        preview.setZoom(PrintPreview::WholePage);
        QTRY_VERIFY(!preview.verticalScrollBar()->isVisible());
        QVERIFY(view.contains(preview.pageRect().toAlignedRect()));
    }

    // The label, the buttons and PageUp/PageDown move the page shown within 1 to the page count.
    // Each control is disabled, or does nothing, at its end of the range.
    void pageBarAndKeysFollowThePageShown()
    {
        ShownPreview shown({500, 600});
        QVERIFY(shown.exposed());
        PrintPreview &preview = shown.preview;
        auto *label = preview.findChild<QLabel *>(QStringLiteral("PageNumber"));
        auto *next = preview.findChild<QToolButton *>(QStringLiteral("NextPage"));
        auto *previous = preview.findChild<QToolButton *>(QStringLiteral("PreviousPage"));
        QVERIFY(label && next && previous);
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!next->isEnabled());

        buildSample(preview.document());
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!previous->isEnabled());
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QCOMPARE(preview.document().pageShown(), 2);
        QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(preview.document().pageShown(), 3);
        QVERIFY(!next->isEnabled());
        QTest::keyClick(&preview, Qt::Key_PageDown);
        QCOMPARE(preview.document().pageShown(), 3);
        QTest::keyClick(&preview, Qt::Key_PageUp);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));

        // The window's code may set the page shown too; a rebuild with fewer pages keeps it in range.
        preview.document().setPageShown(3);
        QCOMPARE(label->text(), QStringLiteral("Page 3 of 3"));
        // Rebuilding down to one page pulls the page shown from 3 back to 1 and updates the label.
        preview.document().startDoc();
        preview.document().printLine(QStringLiteral("one page"));
        preview.document().endDoc();
        QCOMPARE(preview.document().pageShown(), 1);
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 1"));
    }

    void repaintsWhenTheDocumentEnds()
    {
        ShownPreview shown({400, 500});
        QVERIFY(shown.exposed());
        PrintPreview &preview = shown.preview;
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        // Clears the paints already pending before the filter is installed, so the filter counts
        // only paints caused by the document.
        runPostedEvents();
        preview.viewport()->installEventFilter(&counter);
        PrintDocument &doc = preview.document();
        doc.startDoc();
        doc.printLine(QStringLiteral("Hello"));
        runPostedEvents();
        QCOMPARE(counter.paints, 0); // nothing while the document is being built
        doc.endDoc();
        // endDoc makes the preview repaint. QTRY_VERIFY waits for the paint event to arrive.
        QTRY_VERIFY(counter.paints > 0);
    }

    void guideLinesSurroundAndCopy()
    {
        ShownPreview shown({640, 820});
        QVERIFY(shown.exposed());
        TestEnvironment &env = shown.env;
        PrintPreview &preview = shown.preview;
        buildSample(preview.document());
        preview.setSurroundColor(0x0000FF); // red in blue-green-red
        preview.setGuideLines(true);
        const QImage screen = preview.viewport()->grab().toImage();
        // In blue-green-red order, 0x0000FF is red. The corner pixel lies in the surround outside
        // the page.
        QCOMPARE(QColor(screen.pixel(2, 2)), QColor(Qt::red));

        // The left margin's guide crosses the empty band on screen.
        const double s = preview.pageRect().width() / preview.document().pageWidth();
        // The guide for the left margin, at x = 1440, crosses the empty band at y = 11000. A pixel
        // within one of that spot must be clearly bluer than it is red.
        const QPointF guide = preview.pageRect().topLeft() + QPointF(1440, 11000) * s;
        bool guideShown = false;
        for (int dx = -1; dx <= 1; ++dx)
            guideShown |= qBlue(screen.pixel(guide.toPoint() + QPoint(dx, 0))) > qRed(screen.pixel(guide.toPoint() + QPoint(dx, 0))) + 50;
        QVERIFY(guideShown);

        preview.copyPage();
        const QImage copied = QApplication::clipboard()->image();
        // The copied page is rendered at 150 dpi: 8.5 × 150 = 1275 by 11 × 150 = 1650 pixels.
        QCOMPARE(copied.size(), QSize(1275, 1650));
        // The band is widened 1000 twips to the left so that it covers x = 1440. Guide lines
        // appear only on screen, never in the copy or the PDF.
        QVERIFY(!hasInk(copied, toPixels(kEmptyBand.adjusted(-1000, 0, 0, 0), 150 / 1440.0)));
        QVERIFY(hasInk(copied, toPixels(preview.document().page(1).items.first().box, 150 / 1440.0)));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("guides.pdf"));
        QVERIFY(preview.document().writePdf(pdf));
        QVERIFY(!hasInk(pdfPage(pdf, 1, 96), toPixels(kEmptyBand.adjusted(-1000, 0, 0, 0), 96 / 1440.0)));
        // Copying and writing a PDF make no call to the printing service.
        QCOMPARE(env.printing->calls, QStringList());
    }

    void printAndPageSetupGoThroughTheService()
    {
        ShownPreview shown({500, 600});
        QVERIFY(shown.exposed());
        TestEnvironment &env = shown.env;
        PrintPreview &preview = shown.preview;
        buildSample(preview.document());
        preview.setZoom(PrintPreview::FitWidth);
        preview.document().setPageShown(2);
        runPostedEvents();
        // The fake service records each call it receives, so an empty list shows that nothing was
        // sent to the printer.
        QCOMPARE(env.printing->calls, QStringList()); // building and previewing ask nothing

        QCOMPARE(preview.print().status, PrintOutcome::Printed);
        QCOMPARE(env.printing->calls, QStringList{QStringLiteral("print")});
        QCOMPARE(env.printing->printed.size(), 1);
        QCOMPARE(env.printing->printed[0].pages.size(), 3);
        QCOMPARE(env.printing->printed[0].route, PrintRoute::Dialog);
        // A cancelled print returns Cancelled and adds no entry to the printed list.
        env.printing->expectOutcome({PrintOutcome::Cancelled, {}});
        QCOMPARE(preview.print().status, PrintOutcome::Cancelled);
        QCOMPARE(env.printing->printed.size(), 1);

        const PageLayout before = preview.document().layout();
        // When page setup is cancelled, pageSetup returns false and leaves the layout as it was.
        env.printing->expectPageSetup(std::nullopt);
        QVERIFY(!preview.pageSetup());
        QVERIFY(preview.document().layout() == before);
        PageLayout landscape = before;
        landscape.orientation = PageOrientation::Landscape;
        landscape.marginLeft = 720;
        env.printing->expectPageSetup(landscape);
        QVERIFY(preview.pageSetup());
        // The service is given the layout in force before the call as its starting point, and the
        // layout it returns is applied to the document.
        QVERIFY(env.printing->pageSetupInitials.last() == before);
        QCOMPARE(preview.document().orientation(), PageOrientation::Landscape);
        QCOMPARE(preview.document().pageWidth(), 15840.0);
        QCOMPARE(preview.document().marginLeft(), 720.0);
    }

    void aDocumentMayStandAlone()
    {
        TestEnvironment env;
        auto *outside = new PrintDocument;
        PrintPreview preview;
        preview.setDocument(outside);
        buildSample(*outside);
        QCOMPARE(&preview.document(), outside);
        delete outside; // the preview falls back to its own
        QCOMPARE(preview.document().pageCount(), 0);
        // Grabbing the preview paints it, and that paint has to work with the preview's own empty
        // document.
        preview.grab();

        PrintDocument dateFunction;
        // A document can be printed without startDoc and without a preview, straight to the
        // default printer through the printing service.
        dateFunction.printLine(QStringLiteral("Printed straight away"));
        dateFunction.endDoc();
        QCOMPARE(Services::printing().print(dateFunction, PrintRoute::DefaultPrinter).status, PrintOutcome::Printed);
        QCOMPARE(env.printing->printed.last().route, PrintRoute::DefaultPrinter);
        // With no printer available, printing reports NoPrinter.
        env.printing->noPrinter = true;
        QCOMPARE(Services::printing().print(dateFunction, PrintRoute::DefaultPrinter).status, PrintOutcome::NoPrinter);
    }
};

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
