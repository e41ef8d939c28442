// The grid background selector: stored values, previews, the four buttons and their kinds.
#include "fakes.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/twips.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives picture n its own colour: red climbs by 15 and green falls by 15 per step, so n=1 is
// (15,240,90) and n=16 is (240,15,90). Neighbouring pictures differ by 15 in both channels, well
// above the tolerance shownPicture accepts.
QColor pictureColor(int n)
{
    return QColor(n * 15, 255 - n * 15, 90);
}

// The pictures WP1.jpg to WP16.jpg in the content folder, each one plain colour.
void shipPictures(const TestEnvironment &env)
{
    // Writes all sixteen pictures at quality 100, so the colours read back stay close to
    // pictureColor(n).
    for (int n = 1; n <= 16; ++n) {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(pictureColor(n));
        QVERIFY(img.save(QDir(env.contentDir()).filePath(QStringLiteral("WP%1.jpg").arg(n)),
                         "JPG", 100));
    }
}

// Which picture the grid shows: 0 for none.
int shownPicture(const FlexGrid &grid)
{
    // 0 means the grid has no wallpaper at all; the -1 at the end means it has one whose colour
    // matches none of the sixteen.
    if (!grid.hasWallpaper())
        return 0;
    // Samples the centre pixel of the 32x32 picture.
    const QColor c = grid.wallpaper().pixelColor(16, 16);
    for (int n = 1; n <= 16; ++n) {
        const QColor p = pictureColor(n);
        // Only red and green are compared because every picture has blue 90. A gap below 6 per
        // channel counts as a match, e.g. a read of (104,151,90) matches n=7 at (105,150,90).
        if (qAbs(c.red() - p.red()) < 6 && qAbs(c.green() - p.green()) < 6)
            return n;
    }
    return -1;
}

// The flat thumbnail, with the marker framing it; -1 when none is marked.
int marked(GridBackgroundSelector &s)
{
    // Result codes: the index of the single flat thumbnail when the marker frames it; -99 for two
    // or more flat; -98 for none flat with the marker still visible; -97 for one flat with the
    // marker hidden or misplaced; -1 for none flat and no marker.
    int flat = -1;
    for (int i = 0; i < 16; ++i)
        if (s.isThumbnailFlat(i)) {
            if (flat >= 0)
                return -99;
            flat = i;
        }
    if (flat < 0)
        return s.marker()->isVisible() ? -98 : -1;
    // The marker must sit 2 pixels up and left of the flat thumbnail, so that its frame surrounds
    // it.
    const QPoint expected = s.thumbnail(flat)->pos() - QPoint(2, 2); // 30 twips
    return s.marker()->isVisible() && s.marker()->pos() == expected ? flat : -97;
}

// Builds a window holding a 3-column, 6-row grid and a selector with the given layout, the
// planner's by default. env is declared first, so it is built before the constructor body ships
// the pictures into its content folder and is destroyed last.
struct Fixture {
    Fixture(const GridBackgroundSelector::Layout &layout = GridBackgroundSelector::plannerLayout())
    {
        // The pictures are on disk before the selector is built.
        shipPictures(env);
        window.resize(800, 600);
        // The grid and the selector are children of window, which deletes them when the fixture
        // goes away.
        grid = new FlexGrid(&window);
        grid->setGeometry(0, 0, 400, 440);
        grid->setCols(3);
        grid->setRows(6);
        const QStringList heads{"Day", "Time", "Appointment/Activity"};
        for (int c = 0; c < 3; ++c)
            grid->setTextAt(0, c, heads[c]);
        // Cells below the header read e.g. "2.1" for row 2, column 1, so texts() can tell whether
        // any cell was moved or lost.
        for (int r = 1; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setTextAt(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        selector = new GridBackgroundSelector(grid, layout, &window);
        window.show();
    }
    // Reads the rows in order, three columns each, giving rows×3 strings, so a before/after
    // comparison catches both changed text and a changed row count.
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < 3; ++c)
                out << grid->textAt(r, c);
        return out;
    }
    TestEnvironment env;
    QWidget window;
    FlexGrid *grid;
    GridBackgroundSelector *selector;
};

} // namespace

class TestGridBackgroundSelector : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the stored value, a script of steps, the picture expected per shownPicture,
    // the mark expected per marked() (or -2 to skip that check), the selector's value and kind,
    // and how many times applied is emitted.
    void storedValueAndActions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("mark"); // after the script, if the selector is open
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("applied");
        // "WP7" marks thumbnail 6 because thumbnails count from 0 while pictures count from 1.
        // Lower-case "wp7" still shows picture 7 but marks none.
        QTest::newRow("WP7 opens marked") << "WP7" << QStringList{"open"} << 7 << 6 << "WP7" << 0 << 0;
        QTest::newRow("wp7 shows, marks none") << "wp7" << QStringList{"open"} << 7 << -1 << "wp7" << 0 << 0;
        QTest::newRow("WP17") << "WP17" << QStringList{"open"} << 0 << -1 << "WP17" << 0 << 0;
        QTest::newRow("WP0") << "WP0" << QStringList{"open"} << 0 << -1 << "WP0" << 0 << 0;
        QTest::newRow("WP../x") << "WP../x" << QStringList{"open"} << 0 << -1 << "WP../x" << 0 << 0;
        // thumb4 previews picture 5 (index + 1). Use Above then makes "WP5" the value with kind 3
        // and emits applied once.
        QTest::newRow("preview then Use Above") << "WP7" << QStringList{"open", "thumb4", "above"}
                                                << 5 << -2 << "WP5" << 3 << 1;
        QTest::newRow("preview marks it") << "WP7" << QStringList{"open", "thumb4"}
                                          << 5 << 4 << "WP7" << 0 << 0;
        // Use Default clears the wallpaper, sets kind 2 and emits applied once.
        QTest::newRow("Use Default") << "WP7" << QStringList{"open", "default"}
                                     << 0 << -2 << "Default" << 2 << 1;
        // A cancelled colour dialog changes nothing: the picture, value and kind stay as they
        // were, and applied is not emitted.
        QTest::newRow("colour cancelled") << "WP7" << QStringList{"open", "colorCancel"}
                                          << 7 << -2 << "WP7" << 0 << 0;
        // Cancelling the colour dialog later keeps the Default kind set earlier.
        QTest::newRow("colour cancelled keeps the kind")
            << "WP7" << QStringList{"open", "default", "open", "colorCancel"}
            << 0 << -2 << "Default" << 2 << 1;
        // The fake colour dialog answers 255, which becomes the value "255" with kind 1.
        QTest::newRow("colour chosen") << "WP7" << QStringList{"open", "color"}
                                       << 0 << -2 << "255" << 1 << 1;
        // Cancel undoes the preview of picture 3 and puts picture 7 back.
        QTest::newRow("Cancel after a preview") << "WP7" << QStringList{"open", "thumb2", "cancel"}
                                                << 7 << -2 << "WP7" << 0 << 0;
        QTest::newRow("Cancel keeps the kind")
            << "WP7" << QStringList{"open", "thumb4", "above", "open", "thumb2", "cancel"}
            << 5 << -2 << "WP5" << 3 << 1;
        // With a colour stored, Cancel after a preview leaves no wallpaper.
        QTest::newRow("Cancel over a colour") << "255" << QStringList{"open", "thumb2", "cancel"}
                                              << 0 << -2 << "255" << 0 << 0;
        // A second "open" toggles the selector shut. The previewed picture 3 stays on the grid,
        // but the value stays "WP7" and applied is not emitted.
        QTest::newRow("the command closes, keeping the preview")
            << "WP7" << QStringList{"open", "thumb2", "open"} << 3 << -2 << "WP7" << 0 << 0;
        // A stored "Default" reads back as "-2147483643", as letters do, while a plain number is
        // kept as written.
        QTest::newRow("Default stored") << "Default" << QStringList{"open"}
                                        << 0 << -1 << "-2147483643" << 0 << 0;
        // With an empty script the selector never opens, so the mark is not checked.
        QTest::newRow("a number") << "12345" << QStringList{} << 0 << -2 << "12345" << 0 << 0;
        QTest::newRow("letters") << "abc" << QStringList{} << 0 << -2 << "-2147483643" << 0 << 0;
    }
    void storedValueAndActions()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, script);
        QFETCH(int, picture);
        QFETCH(int, mark);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QFETCH(int, applied);
        Fixture f;
        QSignalSpy spy(f.selector, &GridBackgroundSelector::applied);
        // The trailing spaces check that padding is ignored: "WP7   " still gives the value "WP7"
        // and shows picture 7.
        f.selector->applyStoredValue(stored + QStringLiteral("   "));
        for (const QString &step : script) {
            // Step words: open toggles; thumbN clicks thumbnail N (0-based); above, default and
            // cancel click buttons 2, 1 and 3; color and colorCancel set the fake dialog's answer
            // and click button 0.
            if (step == "open")
                f.selector->toggle();
            else if (step.startsWith("thumb"))
                QTest::mouseClick(f.selector->thumbnail(step.mid(5).toInt()), Qt::LeftButton);
            else if (step == "above")
                f.selector->button(2)->click();
            else if (step == "default")
                f.selector->button(1)->click();
            else if (step == "cancel")
                f.selector->button(3)->click();
            else if (step.startsWith("color")) {
                // The fake dialog's answer must be set before button 0 is clicked; nullopt acts as
                // the user cancelling.
                f.env.dialogs->expectColor(step == "color" ? std::optional<quint32>(255)
                                                           : std::nullopt);
                f.selector->button(0)->click();
            }
        }
        QCOMPARE(shownPicture(*f.grid), picture);
        // The mark is only meaningful while the panel is open, so a row expecting one also
        // requires the selector to be open.
        if (mark != -2) {
            QVERIFY(f.selector->isOpen());
            QCOMPARE(marked(*f.selector), mark);
        }
        QCOMPARE(f.selector->value(), value);
        QCOMPARE(f.selector->kind(), kind);
        QCOMPARE(int(spy.count()), applied);
        // Both spellings of the default value leave the grid on Colors::kWindowBackground.
        if (value == "-2147483643" || value == "Default")
            QCOMPARE(f.grid->backColor(), Colors::kWindowBackground);
        // A numeric value is applied to the grid as that colour number.
        if (value == "12345" || value == "255")
            QCOMPARE(f.grid->backColor(), quint32(value.toUInt()));
        // Something is saved only when kind is non-zero. A colour (kind 1) saves "255"; other
        // kinds save the value, e.g. "WP5" or "Default".
        const std::optional<QString> saved = f.selector->valueToSave();
        QCOMPARE(saved.has_value(), kind != 0);
        if (kind == 1)
            QCOMPARE(*saved, QStringLiteral("255"));
        else if (kind != 0)
            QCOMPARE(*saved, value);
    }

    // Use Above on the to-do layout keeps every cell text and all six rows, clears cell colours
    // and moves the current cell from (4,2) to (1,1).
    void useAboveKeepsTextsAndTheCurrentCell()
    {
        Fixture f(GridBackgroundSelector::toDoLayout());
        const QStringList before = f.texts();
        // Gives cells in row 3 a back colour of 255, so the later check on (3,1) shows that Use
        // Above clears it.
        f.grid->setCellBackColor(3, 0, 3, 2, 255);
        f.grid->setRow(4);
        f.grid->setCol(2);
        f.selector->toggle();
        QTest::mouseClick(f.selector->thumbnail(4), Qt::LeftButton);
        f.selector->button(2)->click();
        QCOMPARE(f.texts(), before);
        QCOMPARE(f.grid->rows(), 6);
        QVERIFY(!f.grid->cellBackColor(3, 1));
        QCOMPARE(f.grid->row(), 1);
        QCOMPARE(f.grid->col(), 1);
        QCOMPARE(shownPicture(*f.grid), 5);
        QVERIFY(!f.selector->isOpen());
    }

    // Use Above is disabled until a thumbnail is clicked and stays enabled across closing and
    // reopening. Clicking it then applies the previewed WP12 rather than the stored WP7.
    void useAboveStaysEnabledOnceAThumbnailWasClicked()
    {
        Fixture f;
        f.selector->applyStoredValue("WP7");
        QVERIFY(!f.selector->button(2)->isEnabled());
        f.selector->toggle();
        QVERIFY(!f.selector->button(2)->isEnabled());
        // Thumbnail 11 holds picture 12.
        QTest::mouseClick(f.selector->thumbnail(11), Qt::LeftButton);
        QVERIFY(f.selector->button(2)->isEnabled());
        QCOMPARE(f.selector->previewedWallpaper(), QStringLiteral("WP12"));
        f.selector->toggle();
        QVERIFY(!f.selector->isOpen());
        // Closing drops the thumbnail pictures; reopening loads them again.
        QVERIFY(!f.selector->hasThumbnailPicture(0));
        f.selector->toggle();
        QVERIFY(f.selector->hasThumbnailPicture(0));
        QVERIFY(f.selector->button(2)->isEnabled());
        QCOMPARE(marked(*f.selector), 6); // the value's mark, not the preview's
        f.selector->button(2)->click();
        QCOMPARE(f.selector->value(), QStringLiteral("WP12"));
    }

    void missingPictures()
    {
        Fixture f;
        // Removing WP9.jpg leaves thumbnail 8 without a picture while thumbnail 9 still loads.
        QFile::remove(QDir(f.env.contentDir()).filePath("WP9.jpg"));
        f.selector->applyStoredValue("WP7");
        f.selector->toggle();
        QVERIFY(!f.selector->hasThumbnailPicture(8));
        QVERIFY(f.selector->hasThumbnailPicture(9));
        QTest::mouseClick(f.selector->thumbnail(8), Qt::LeftButton);
        // Previewing a picture whose file is missing leaves the grid without a wallpaper.
        QCOMPARE(shownPicture(*f.grid), 0);
        // A picture in the program folder comes before the shipped one.
        QImage own(32, 32, QImage::Format_RGB32);
        own.fill(pictureColor(1));
        // The lower-case name and upper-case extension check that the file is matched whatever its
        // letter case. It holds picture 1's colour, so shownPicture tells which file was used.
        QVERIFY(own.save(f.env.programFile("wp9.JPG"), "JPG", 100));
        QTest::mouseClick(f.selector->thumbnail(8), Qt::LeftButton);
        QCOMPARE(shownPicture(*f.grid), 1);
    }

    void openingShowsTheBusyPointerAndPlacesThePanel()
    {
        Fixture f;
        // The placement callback returns twips; the panel's position is their pixel conversion.
        f.selector->setPlacement([] { return QPoint(720, 2760); });
        // The colour dialog's starting value checked below is this number passed through toQColor
        // and back, not the raw number.
        f.grid->setBackColor(0x80000005);
        f.selector->toggle();
        QCOMPARE(f.selector->pos(), QPoint(Twips::toPx(720), Twips::toPx(2760)));
        // Opening shows the busy pointer and then restores the default one, in that order, with no
        // other changes.
        QCOMPARE(f.env.cursor->history,
                 QList<PointerShape>({PointerShape::Busy, PointerShape::Default}));
        QCOMPARE(f.selector->size(), QSize(Twips::toPx(5445), Twips::toPx(6600)));
        QCOMPARE(f.selector->button(0)->text(), QStringLiteral("&Select Color Background"));
        QCOMPARE(f.selector->button(3)->objectName(), QStringLiteral("Command16_3"));
        // The colour dialog starts from the grid's colour as the screen shows it.
        f.env.dialogs->expectColor(std::nullopt);
        f.selector->button(0)->click();
        QCOMPARE(f.env.dialogs->colorInitials,
                 QList<quint32>({Colors::fromQColor(Colors::toQColor(0x80000005))}));
        // The selector closes after the colour dialog, even when the dialog is cancelled.
        QVERIFY(!f.selector->isOpen());
    }

    // The Birthyear chart's selector: its own sizes and caption, placed by the window (which
    // scales it in full screen), and usable from the keyboard.
    void birthyearLayoutPlacedByTheWindowAndKeyboard()
    {
        Fixture f(GridBackgroundSelector::birthyearLayout());
        QPoint asked;
        // The second callback receives the requested point and moves the panel itself, so the
        // panel ends at (10,20) rather than at the twip conversion.
        f.selector->setPlacement([] { return QPoint(2690, 255); },
                                 [&](const QPoint &at) {
                                     asked = at;
                                     f.selector->move(10, 20);
                                 });
        f.selector->applyStoredValue("WP12");
        f.grid->setFocus();
        QTRY_VERIFY(f.grid->hasFocus());
        f.selector->toggle();
        QCOMPARE(asked, QPoint(2690, 255));
        QCOMPARE(f.selector->pos(), QPoint(10, 20));
        QCOMPARE(f.selector->size(), QSize(Twips::toPx(5445), Twips::toPx(6285)));
        QCOMPARE(f.selector->font().family(), Fonts::serif(11.25, true).family());
        QVERIFY(f.selector->font().bold() && f.selector->font().pointSizeF() == 11.25);
        QVERIFY(!f.selector->button(0)->font().bold());
        QCOMPARE(f.selector->thumbnail(6)->geometry(), Twips::rect(2760, 1745, 1200, 1190));
        QCOMPARE(f.selector->button(1)->geometry(), Twips::rect(1410, 5653, 1410, 496));
        // The stored "WP12" marks thumbnail 11.
        QCOMPARE(marked(*f.selector), 11);
        // The keyboard starts at the marked picture; Tab moves on, Space previews.
        QTRY_VERIFY(f.selector->thumbnail(11)->hasFocus());
        QTest::keyClick(f.selector->thumbnail(11), Qt::Key_Tab);
        QVERIFY(f.selector->thumbnail(12)->hasFocus());
        // Space on thumbnail 12 previews picture 13 and moves the mark there; Return afterwards
        // leaves Use Above enabled.
        QTest::keyClick(f.selector->thumbnail(12), Qt::Key_Space);
        QCOMPARE(shownPicture(*f.grid), 13);
        QCOMPARE(marked(*f.selector), 12);
        QTest::keyClick(f.selector->thumbnail(12), Qt::Key_Return);
        QVERIFY(f.selector->button(2)->isEnabled());
        // A button closes it, and the focus goes back to where it stood, not left on the hidden button.
        f.selector->button(2)->setFocus();
        QTest::keyClick(f.selector->button(2), Qt::Key_Space);
        QVERIFY(!f.selector->isOpen());
        // Focus goes back to the grid, which held it before the panel opened.
        QVERIFY(f.grid->hasFocus());
        f.selector->toggle();

        // A thumbnail the window's scaler has enlarged gets an enlarged marker around it.
        QWidget *t = f.selector->thumbnail(3);
        // Doubling the thumbnail's size, as the window's scaler would, doubles the marker's
        // 2-pixel offset and its size.
        t->setGeometry(t->x(), t->y(), t->width() * 2, t->height() * 2);
        QTest::mouseClick(t, Qt::LeftButton);
        QCOMPARE(f.selector->marker()->geometry(),
                 QRect(t->x() - 4, t->y() - 4, Twips::toPx(1260) * 2, Twips::toPx(1249) * 2));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(TestGridBackgroundSelector)
#include "tst_grid_background_selector.moc"
