// Print documents: measures, Auto Size, the layout of lines, fields and tables, and font names.
#include "fakes.h"
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printer_driver.h"
#include "platform/program_module.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Collects the items of one page that have the given kind, keeping their order on the page. Pages
// are numbered from 1, as every call in these tests shows.
QList<PrintItem> itemsOf(const PrintDocument &doc, int page, PrintItem::Kind kind)
{
    QList<PrintItem> out;
    for (const PrintItem &item : doc.page(page).items)
        if (item.kind == kind)
            out << item;
    return out;
}

// Builds a Times New Roman font at a size in points and leaves every other font setting at its
// default.
PrintFont timesNewRoman(double size)
{
    PrintFont f;
    f.name = QStringLiteral("Times New Roman");
    f.size = size;
    return f;
}

} // namespace

class TestPrintDocument : public QObject {
    Q_OBJECT
private slots:
    // The document measures in twips, 1440 to the inch. A 24-point font is 480 twips, so if each
    // 'n' is half of that, 42 of them measure 42 × 240 = 10080.
    void measuresAt1440Dpi()
    {
        PrintDocument doc;
        doc.setFont(timesNewRoman(24));
        QCOMPARE(doc.textWidth(QString(42, QChar('n'))), 10080.0);
        doc.setFontSize(12);
        // At 12 points, which is 240 twips, one printed line takes 276 twips, so the line height
        // is more than the font size.
        QCOMPARE(doc.lineHeight(), 276.0);
        // A paragraph counts its CR and LF lines and the lines it wraps into.
        QCOMPARE(doc.textHeight(QStringLiteral("one\rtwo\r\nthree\nfour")), 4 * 276.0);
        // A hundred 'n's at 12 points measure about 100 × 120 = 12000 twips. That is wider than
        // the 9360 twips between the default margins, so the text wraps onto a second line.
        QCOMPARE(doc.textHeight(QString(100, QChar('n'))), 2 * 276.0);
        // The width of text that holds a line break is the width of its widest line, here the four
        // 'n's after the CR.
        QCOMPARE(doc.textWidth(QStringLiteral("nn\rnnnn")), doc.textWidth(QStringLiteral("nnnn")));
    }

    // The reference text is 42 'n's, which measure 10080 twips at 24 points. The fitted size is
    // the start size scaled by width over measure and rounded down: 24 × 12240 / 10080 = 29.1
    // gives 29, 24 × 15840 / 10080 = 37.7 gives 37, and 60 × 12240 / 25200 = 29.1 gives 29. The
    // result is held between 1 and 400 points.
    void autoSize_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("size");
        QTest::newRow("portrait, growing") << 24.0 << 12240.0 << 29;
        QTest::newRow("landscape, growing") << 24.0 << 15840.0 << 37;
        QTest::newRow("shrinking") << 60.0 << 12240.0 << 29;
        QTest::newRow("exact fit stays") << 24.0 << 10080.0 << 24;
        QTest::newRow("never below 1 point") << 10.0 << 1.0 << 1;
        QTest::newRow("never above 400 points") << 24.0 << 1e9 << 400;
    }
    void autoSize()
    {
        QFETCH(double, start);
        QFETCH(double, width);
        QFETCH(int, size);
        QCOMPARE(fitFontSizeToWidth(timesNewRoman(start), QString(42, QChar('n')), width), size);
    }

    // Uses a measure that returns the same width at any size. Fitting must still stop, give back
    // the start size whichever way it would have moved, and call the measure only a few times.
    void autoSizeEndsWhenTheWidthStaysPut()
    {
        int asked = 0;
        const auto fixed = [&](double) { ++asked; return 5000.0; };
        QCOMPARE(fitFontSizeToWidth(24, 12240, fixed), 24);
        QCOMPARE(fitFontSizeToWidth(24, 100, fixed), 24);
        QVERIFY(asked <= 4);
        // An empty reference measures nothing at any size.
        QCOMPARE(fitFontSizeToWidth(timesNewRoman(18), QString(), 12240), 18);
    }

    // The default page is 8.5 × 11 inches (12240 × 15840 twips) with margins of 1440. That leaves
    // 12960 twips of height, which holds 12960 / 276 = 46.96, so 46 lines at 12 points.
    void linesFlowDownAndOverPages()
    {
        PrintDocument doc;
        QCOMPARE(doc.pageWidth(), 12240.0);
        QCOMPARE(doc.pageHeight(), 15840.0);
        doc.setFont(timesNewRoman(12));
        doc.startDoc();
        for (int i = 1; i <= 100; ++i)
            doc.printLine(QStringLiteral("Line %1").arg(i));
        doc.endDoc();

        // 100 lines fill pages of 46 + 46 + 8 lines.
        QCOMPARE(doc.pageCount(), 3);
        const QList<PrintItem> first = itemsOf(doc, 1, PrintItem::Text);
        QCOMPARE(first.first().box.topLeft(), QPointF(1440, 1440));
        QCOMPARE(first.size(), 46);
        QCOMPARE(itemsOf(doc, 2, PrintItem::Text).size(), 46);
        QCOMPARE(itemsOf(doc, 3, PrintItem::Text).size(), 8);
        QCOMPARE(itemsOf(doc, 2, PrintItem::Text).first().box.top(), 1440.0);
        // No line may reach past the bottom margin at 15840 − 1440 = 14400.
        for (int p = 1; p <= 3; ++p)
            for (const PrintItem &item : itemsOf(doc, p, PrintItem::Text))
                QVERIFY2(item.box.bottom() <= 15840 - 1440, qPrintable(item.text));
        // After the last line the print position is back at the left margin, and one line below
        // the 8 lines on page 3.
        QCOMPARE(doc.currentX(), 1440.0);
        QCOMPARE(doc.currentY(), 1440 + 8 * 276.0);

        // Switched off, the page break lets lines run on down the page.
        doc.setAutoPageBreak(false);
        // startDoc clears the pages, so the count below counts only the lines printed after it.
        doc.startDoc();
        for (int i = 0; i < 100; ++i)
            doc.printLine(QStringLiteral("x"));
        QCOMPARE(doc.pageCount(), 1);
    }

    // The first wrapped line starts where the print position stood, at x = 6000. Each line after
    // it starts at the left margin, 1440. No line may pass the right margin at 12240 − 1440 =
    // 10800.
    void wideLinesWrapAtBlanks()
    {
        PrintDocument doc;
        doc.setFont(timesNewRoman(12));
        doc.startDoc();
        doc.setCurrentX(6000);
        const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa "
                                             "lambda mu nu xi omicron pi rho sigma tau upsilon");
        doc.printLine(words);
        const QList<PrintItem> lines = itemsOf(doc, 1, PrintItem::Text);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0].box.left(), 6000.0);
        QCOMPARE(lines[1].box.left(), 1440.0);
        QCOMPARE(lines[1].box.top(), 1440 + 276.0);
        QStringList texts;
        for (const PrintItem &l : lines) {
            QVERIFY(l.box.right() <= 12240 - 1440);
            texts << l.text;
        }
        // Wrapping eats the blank at each break, so joining the lines with single blanks gives
        // back the input.
        QCOMPARE(texts.join(QChar(' ')), words); // broken only at blanks, each blank once
        QCOMPARE(doc.currentY(), 1440 + lines.size() * 276.0);

        // A word wider than a whole line is cut at the margin rather than running off the page.
        doc.startDoc();
        // 200 'm's are far wider than the 9360 twips between the margins, so the text has to be
        // cut inside the word.
        doc.printLine(QString(200, QChar('m')));
        const QList<PrintItem> cut = itemsOf(doc, 1, PrintItem::Text);
        QVERIFY(cut.size() >= 2);
        for (const PrintItem &l : cut)
            QVERIFY(l.box.right() <= 12240 - 1440);
        // One with a slash, a hyphen or a colon is cut after it; one that only starts with a
        // hyphen, where it reaches the margin. Blanks before a word that does not fit give way,
        // taking no line of their own.
        const struct {
            QString word;
            QStringList cutInto;
        } cuts[] = {{"Appointment/Activity", {"Appointment/", "Activity"}},
                    {"Parent-teacher", {"Parent-", "teacher"}},
                    {"12:00", {"12:", "00"}},
                    {"-mmmmmm", {"-mmmmm", "m"}},
                    {" 2nd", {"2nd"}},
                    {"  2nd", {"2nd"}}};
        // A width one twip short of the word forces a cut. A width equal to the word's own width
        // must keep it whole on one line.
        for (const auto &[word, cutInto] : cuts) {
            const double width = doc.textWidth(word);
            QCOMPARE(doc.columnLines(word, width - 1), cutInto);
            QCOMPARE(doc.columnLines(word, width), QStringList{word});
        }

        // An empty line only moves down.
        doc.startDoc();
        // An empty line adds no item to the page, but it still advances the print position by one
        // line height.
        doc.printLine(QString());
        QVERIFY(doc.page(1).items.isEmpty());
        QCOMPARE(doc.currentY(), 1440 + 276.0);
    }

    // Margins of 4000 leave 15840 − 8000 = 7840 twips, and a 400-point line is taller than that.
    // Such a line goes to a fresh page once, at the top margin, instead of breaking pages over and
    // over. Each later tall line then takes a page of its own, so J and K make pages 3 and 4.
    void aLineTallerThanThePagePrintsOnceOnAFreshPage()
    {
        PrintDocument doc;
        doc.setMarginTop(4000);
        doc.setMarginBottom(4000);
        doc.setFont(timesNewRoman(12));
        doc.startDoc();
        doc.printLine(QStringLiteral("small"));
        doc.setFontSize(400);
        QVERIFY(doc.lineHeight() > 15840 - 2 * 4000);
        doc.printLine(QStringLiteral("I"));
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(itemsOf(doc, 2, PrintItem::Text).size(), 1);
        QCOMPARE(itemsOf(doc, 2, PrintItem::Text).first().box.top(), 4000.0);
        doc.printLine(QStringLiteral("J"));
        doc.printLine(QStringLiteral("K"));
        QCOMPARE(doc.pageCount(), 4);
    }

    // printField prints without ending the line, so the next text starts at the right edge of the
    // last one. printLine ends the line: the print position goes back to the left margin and one
    // line height down.
    void fieldsStayOnTheLine()
    {
        PrintDocument doc;
        doc.setFont(timesNewRoman(12));
        doc.startDoc();
        doc.setCurrentY(3000);
        doc.setCurrentX(2000);
        // The text is padded with blanks to 25 characters, and the trailing blanks count toward
        // the field's width.
        const QString item = QStringLiteral("Milk").leftJustified(25, QChar(' '));
        doc.printField(item);
        doc.printField(QStringLiteral("3/14/2026"));
        doc.printLine(QStringLiteral("done"));
        const QList<PrintItem> texts = itemsOf(doc, 1, PrintItem::Text);
        QCOMPARE(texts.size(), 3);
        for (const PrintItem &t : texts)
            QCOMPARE(t.box.top(), 3000.0);
        QCOMPARE(texts[0].box.left(), 2000.0);
        QCOMPARE(texts[0].box.width(), doc.textWidth(item)); // the padding counts
        QCOMPARE(texts[1].box.left(), texts[0].box.right());
        QCOMPARE(texts[2].box.left(), texts[1].box.right());
        QCOMPARE(doc.currentX(), 1440.0);
        QCOMPARE(doc.currentY(), 3000 + 276.0);
    }

    // The colour value is packed blue, green, red from the high byte down, so 0xFF0000 is pure
    // blue.
    void linesTakeTheLineColour()
    {
        PrintDocument doc;
        doc.startDoc();
        doc.setLineColor(0xFF0000); // blue in blue-green-red
        doc.drawLine(100, 200, 300, 200);
        const QList<PrintItem> lines = itemsOf(doc, 1, PrintItem::Line);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].line, QLineF(100, 200, 300, 200));
        QCOMPARE(lines[0].color, QColor(Qt::blue));
    }

    // Seven columns of 1612.8 make 11289.6 twips, which are centred on the page: left = (12240 −
    // 11289.6) / 2 = 475.2 and right = 11764.8. The head row of 720 and six rows of 2232 make
    // 14112 twips, so from y = 1100 the table ends at 15212. That fits above the bottom margin of
    // 15840 − 360 = 15480.
    void calendarTable()
    {
        PrintDocument doc;
        doc.setMargins(360);
        doc.startDoc();
        QList<QStringList> weeks;
        for (int w = 0; w < 6; ++w) {
            QStringList row;
            for (int d = 0; d < 7; ++d)
                row << QString::number(w * 7 + d + 1);
            weeks << row;
        }
        PrintTable table = doc.newTable(QList<double>(7, 1612.8),
                                        QStringLiteral("Sun|Mon|Tue|Wed|Thu|Fri|Sat").split('|'), weeks);
        // Settings are applied in order, so the settings for row 0 made after a setting for all
        // rows replace it on the head row.
        table.setRowHeights(PrintTable::Range::all(), 2232);
        table.setRowHeights(PrintTable::Range::row(0), 720);
        table.setAlignment(PrintTable::Range::all(), CellAlignment::TopRight);
        table.setFont(PrintTable::Range::all(), PrintFont{QStringLiteral("Times New Roman"), 24, false, true});
        // In blue-green-red order, 0xC0E0FF is the colour (255, 224, 192). It fills Sunday's six
        // body cells, because the head row's fill, set later, replaces it in the top cell.
        table.setBackground(PrintTable::Range::column(0), 0xC0E0FF);
        table.setBold(PrintTable::Range::row(0), true);
        table.setItalic(PrintTable::Range::row(0), false);
        table.setAlignment(PrintTable::Range::row(0), CellAlignment::Centre);
        table.setBackground(PrintTable::Range::row(0), 0xC0FFFF);
        // 0xC0FFC0 is (192, 255, 192), given to one body cell.
        table.setBackground(PrintTable::Range::cell(3, 2), 0xC0FFC0);
        doc.setCurrentY(1100);
        doc.printTable(table);
        doc.endDoc();

        QCOMPARE(doc.pageCount(), 1);
        // After the table, the print position sits at its bottom edge.
        QCOMPARE(doc.currentY(), 15212.0);
        QRectF span;
        // Each ruling is made a box with a tiny size added in both directions, so a box with no
        // width or no height is still taken into the union. Starting from an empty rect, the union
        // then spans every ruling.
        for (const PrintItem &l : itemsOf(doc, 1, PrintItem::Line))
            span |= QRectF(l.line.p1(), l.line.p2()).normalized().adjusted(0, 0, 0.001, 0.001);
        QCOMPARE(qRound(span.left()), 475);
        QCOMPARE(qRound(span.right()), 11765);
        QCOMPARE(qRound(span.top()), 1100);
        QCOMPARE(qRound(span.bottom()), 15212);

        // Texts: the head centred in its cell, a body number ending 60 twips inside its cell.
        const double left = (12240 - 7 * 1612.8) / 2;
        // A head cell is 720 high, so its centre lies 360 below the top. A body number is placed
        // 60 twips in from its cell's top and right edges.
        for (const PrintItem &t : itemsOf(doc, 1, PrintItem::Text)) {
            if (t.text == QLatin1String("Sun")) {
                QVERIFY(t.font.bold && !t.font.italic);
                QCOMPARE(t.box.center().x(), left + 1612.8 / 2);
                QCOMPARE(t.box.center().y(), 1100 + 360.0);
            }
            // 9 is 1 × 7 + 1 + 1, so it sits in the second week and the second column. With the
            // head, that is the third row of the table.
            if (t.text == QLatin1String("9")) { // row 2, Monday
                QVERIFY(t.font.italic);
                QCOMPARE(t.box.right(), left + 2 * 1612.8 - 60);
                QCOMPARE(t.box.top(), 1100 + 720 + 2232 + 60.0);
            }
        }
        // Backgrounds: Sunday's column, the head row over it, the one chosen cell.
        QList<QColor> fills;
        for (const PrintItem &f : itemsOf(doc, 1, PrintItem::Fill))
            fills << f.color;
        // The head row's 0xC0FFFF is (255, 255, 192), one fill for each of its seven cells.
        QCOMPARE(fills.count(QColor(255, 255, 192)), 7);
        QCOMPARE(fills.count(QColor(255, 224, 192)), 6);
        QCOMPARE(fills.count(QColor(192, 255, 192)), 1);

        // Between the usual margins the last rows do not fit and go on to a new page.
        doc.setMargins(1440);
        // With a bottom margin of 1440 the limit is 14400, below the table's end at 15212. The
        // rows that do not fit carry over to page 2, and no ruling on page 1 passes the margin.
        doc.startDoc();
        doc.setCurrentY(1100);
        doc.printTable(table);
        QCOMPARE(doc.pageCount(), 2);
        QVERIFY(!itemsOf(doc, 2, PrintItem::Text).isEmpty());
        for (const PrintItem &l : itemsOf(doc, 1, PrintItem::Line))
            QVERIFY(qMax(l.line.y1(), l.line.y2()) <= 15840 - 1440);
    }

    // A name is found regardless of case and given back with the face's own spelling. An unknown
    // or empty name gives no value, which value_or turns into an empty string.
    void printerFontNames_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("reported");
        QTest::newRow("classic, any case") << "times new roman" << "Times New Roman";
        QTest::newRow("classic sans") << "MS Sans Serif" << "MS Sans Serif";
        QTest::newRow("classic serif") << "ms serif" << "MS Serif";
        QTest::newRow("courier") << "Courier" << "Courier";
        QTest::newRow("installed family") << "liberation serif" << "Liberation Serif";
        QTest::newRow("unknown face") << "No Such Face" << "";
        QTest::newRow("empty") << "" << "";
    }
    void printerFontNames()
    {
        QFETCH(QString, asked);
        QFETCH(QString, reported);
        QCOMPARE(Fonts::printerFontName(asked).value_or(QString()), reported);
    }

    // A name the printer refuses leaves the last accepted name in place. choosePrintFontName falls
    // back to Times New Roman for a face it cannot use.
    void thePrinterKeepsTheLastFontItAccepted()
    {
        QtPrinting printer;
        QCOMPARE(printer.fontName(), std::optional<QString>(QStringLiteral("Times New Roman")));
        QCOMPARE(printer.setFontName(QStringLiteral("arial")), FontNameAnswer::Accepted);
        QCOMPARE(printer.setFontName(QStringLiteral("No Such Face")), FontNameAnswer::Refused);
        QCOMPARE(printer.fontName(), std::optional<QString>(QStringLiteral("Arial")));
        QCOMPARE(printer.choosePrintFontName(QStringLiteral("No Such Face")), QStringLiteral("Times New Roman"));
    }

    void thePrintDialogsComeFromTheirModule()
    {
        QVERIFY(ProgramModule::load<PrinterDriver>(ProgramModule::Printing));
    }

    // Printing to a file proposes the user's documents folder, or home without one, never the
    // program folder the program runs in.
    void thePrintDialogProposesTheDocumentsFolder_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::newRow("a documents folder") << true;
        QTest::newRow("none") << false;
    }
    // Points HOME at a temporary folder and unsets XDG_CONFIG_HOME, so the standard folders are
    // found under the fake home. The program folder is made the current directory, and the scope
    // guard restores all three afterwards.
    void thePrintDialogProposesTheDocumentsFolder()
    {
        QFETCH(bool, withDocuments);
        PrinterDriver *driver = ProgramModule::load<PrinterDriver>(ProgramModule::Printing);
        QVERIFY(driver);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QString oldFolder = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(oldFolder);
            qputenv("HOME", oldHome);
            if (!oldConfig.isEmpty())
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const QString programFolder = home.path() + QStringLiteral("/.local/share/Kestrova");
        QVERIFY(QDir().mkpath(programFolder));
        if (withDocuments)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        QVERIFY(QDir::setCurrent(programFolder));

        QString proposed;
        // The zero-delay timer fires only once the print dialog's own event loop runs. It reads
        // the proposed file name from the dialog's "filename" edit and rejects the dialog, which
        // makes the print come back Cancelled.
        QTimer::singleShot(0, [&proposed] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                proposed = name->text();
            dialog->reject();
        });
        PrinterJob job;
        job.paintPage = [](QPainter &, int) {};
        QCOMPARE(driver->print(job, PrintRoute::Dialog, nullptr).status, PrintOutcome::Cancelled);
        const QString folder = withDocuments ? home.path() + QStringLiteral("/Documents") : home.path();
        QVERIFY2(proposed.startsWith(folder + QLatin1Char('/')), qPrintable(proposed));
        QVERIFY(!proposed.startsWith(programFolder));
        // Proposing a folder must not change the process's current directory.
        QCOMPARE(QDir::currentPath(), programFolder);
    }

    // The fallback goes from the asked face to Times New Roman, then to Courier. Courier is also
    // the choice when there is no printer.
    void choosingThePrintFont()
    {
        TestEnvironment env;
        QCOMPARE(env.printing->choosePrintFontName(QStringLiteral("Arial")), QStringLiteral("Arial"));
        env.printing->refuseFont(QStringLiteral("Arial"));
        QCOMPARE(env.printing->choosePrintFontName(QStringLiteral("Arial")), QStringLiteral("Times New Roman"));
        env.printing->refuseFont(QStringLiteral("Times New Roman"));
        QCOMPARE(env.printing->choosePrintFontName(QStringLiteral("Arial")), QStringLiteral("Courier"));
        env.printing->noPrinter = true;
        QCOMPARE(env.printing->choosePrintFontName(QStringLiteral("Arial")), QStringLiteral("Courier"));
    }

    // Once substitutions are registered, every classic face name resolves to an installed
    // Liberation or DejaVu family.
    void faceSubstitutionsResolve()
    {
        Fonts::registerSubstitutions();
        for (const QString &name : Fonts::classicNames()) {
            const QString family = QFontInfo(PrintFont{name, 12}.toQFont()).family();
            QVERIFY2(family.startsWith(QLatin1String("Liberation")) || family.startsWith(QLatin1String("DejaVu")),
                     qPrintable(name + QLatin1String(" -> ") + family));
        }
        QCOMPARE(QFontInfo(PrintFont{QStringLiteral("MS Serif"), 12}.toQFont()).family(),
                 QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(PrintFont{QStringLiteral("Courier"), 12}.toQFont()).family(),
                 QStringLiteral("Liberation Mono"));
    }
};

QTEST_MAIN(TestPrintDocument)
#include "tst_print_document.moc"
