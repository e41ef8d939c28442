// The 3-D panel: caption placing, bevels, the percentage bar and clicks, checked on its picture.
#include "platform/colors.h"
#include "platform/widgets/panel3d.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

QImage picture(Panel3D &p)
{
    // The grab is converted to RGB32 so pixel colours compare without regard to the source image's
    // format.
    return p.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the pixels in the given colour.
QRect pixelsOf(const QImage &img, QColor c)
{
    // The box grows by uniting one-pixel rects; if no pixel has the colour, it stays a null QRect,
    // which the callers test with isNull.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPanel3D : public QObject {
    Q_OBJECT
private slots:
    void properties()
    {
        Panel3D p;
        QCOMPARE(p.alignment(), int(Panel3D::CenterMiddle));
        QCOMPARE(p.backColor(), Colors::kButtonFace);
        // Both out-of-range values leave the alignment at 7, the value it had by default.
        p.setAlignment(9);
        p.setAlignment(-1);
        QCOMPARE(p.alignment(), 7);
        // The percentage is clamped into 0..100: 140 reads back as 100 and -3 as 0.
        p.setFloodPercent(140);
        QCOMPARE(p.floodPercent(), 100);
        p.setFloodPercent(-3);
        QCOMPARE(p.floodPercent(), 0);
        // An unknown value of 5 leaves the outer bevel raised.
        p.setBevelOuter(5);
        QCOMPARE(p.bevelOuter(), int(Panel3D::BevelRaised));

        // The caption is kept as written, while shownText turns each carriage return into a line
        // feed.
        p.setCaption(QStringLiteral("\r\rThere are several\rdiferent puzzles"));
        QCOMPARE(p.caption(), QStringLiteral("\r\rThere are several\rdiferent puzzles"));
        QCOMPARE(p.shownText(), QStringLiteral("\n\nThere are several\ndiferent puzzles"));
        p.setFloodType(Panel3D::BottomToTop);
        p.setFloodPercent(47);
        // Once a flood type is set, the panel shows the percentage in place of the caption.
        QCOMPARE(p.shownText(), QStringLiteral("47%"));
        p.setFloodShowPct(false);
        // With the percentage hidden, the caption comes back, starting with its two line breaks.
        QCOMPARE(p.shownText().left(2), QStringLiteral("\n\n"));
    }

    void insideTheBevels()
    {
        Panel3D p;
        p.resize(100, 60);
        p.setBevelWidth(2);
        p.setBorderWidth(3);
        p.setBevelInner(Panel3D::BevelInset);
        // The raised outer bevel, the border and the inset inner bevel each take their width from
        // every side: 2 + 3 + 2 = 7, so 100 - 14 = 86 wide and 60 - 14 = 46 high.
        QCOMPARE(p.innerRect(), QRect(7, 7, 86, 46));
        p.setBevelOuter(Panel3D::BevelNone);
        p.setBevelInner(Panel3D::BevelNone);
        // With no bevels, the border width of 3 no longer shrinks the inner area.
        QCOMPARE(p.innerRect(), p.rect());
    }

    // Each ring of a raised bevel: the top and left edges light, the bottom and right edges dark,
    // the dark edges owning the two corners they share with the light ones.
    void bevelRingsAndTheirCorners()
    {
        Panel3D p;
        p.resize(10, 8);
        p.setBevelWidth(2);
        p.setBorderWidth(0);
        // On a 10 by 8 panel, the outer ring covers columns 0 and 9 and rows 0 and 7, the inner
        // ring columns 1 and 8 and rows 1 and 6, and the face fills 2,2 to 7,5.
        const QImage img = picture(p);
        const QColor light = Colors::toQColor(0x80000014u);
        const QColor dark = Colors::toQColor(0x80000010u);
        const QColor face = Colors::toQColor(Colors::kButtonFace);
        const struct {
            QPoint at;
            QColor colour;
        } expected[] = {
            {{0, 0}, light}, {{8, 0}, light}, {{9, 0}, dark}, {{0, 6}, light}, {{0, 7}, dark},
            {{9, 7}, dark}, {{1, 1}, light}, {{7, 1}, light}, {{8, 1}, dark}, {{1, 6}, dark},
            {{2, 2}, face}, {{7, 5}, face}};
        // A failure message names the pixel that differs.
        for (const auto &e : expected)
            QVERIFY2(img.pixel(e.at) == e.colour.rgb(), qPrintable(QStringLiteral("%1,%2").arg(e.at.x()).arg(e.at.y())));
    }

    void floodFillsFromItsSide_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("bar");
        // Inner area of a 104 by 84 panel with one-pixel bevel and no border: 2,2 .. 101,81.
        QTest::newRow("left to right") << int(Panel3D::LeftToRight) << QRect(2, 2, 25, 80);
        // Bars are 25% of the 100-pixel width or 80-pixel height, so 25 and 20; bars from the far
        // side start at 2 + 100 - 25 = 77 and 2 + 80 - 20 = 62.
        QTest::newRow("right to left") << int(Panel3D::RightToLeft) << QRect(77, 2, 25, 80);
        QTest::newRow("top to bottom") << int(Panel3D::TopToBottom) << QRect(2, 2, 100, 20);
        QTest::newRow("bottom to top") << int(Panel3D::BottomToTop) << QRect(2, 62, 100, 20);
    }
    void floodFillsFromItsSide()
    {
        QFETCH(int, type);
        QFETCH(QRect, bar);
        Panel3D p;
        p.resize(104, 84);
        p.setBorderWidth(1);
        p.setBackColor(0xFFFFFF);
        p.setFloodType(type);
        p.setFloodColor(0xFF00FF);
        p.setFloodShowPct(false);
        p.setFloodPercent(25);
        QCOMPARE(p.innerRect(), QRect(2, 2, 100, 80));
        QCOMPARE(pixelsOf(picture(p), QColor(255, 0, 255)), bar);
        p.setFloodPercent(0);
        // At 0% not a single pixel takes the flood colour.
        QVERIFY(pixelsOf(picture(p), QColor(255, 0, 255)).isNull());
    }

    // The figures stay readable over the bar: where it covers them they take the panel's colour.
    void percentOverTheBarTakesThePanelColour()
    {
        const QColor grey(0xC0, 0xC0, 0xC0);
        Panel3D p;
        p.resize(160, 60);
        p.setBevelOuter(Panel3D::BevelNone);
        p.setBackColor(0xC0C0C0);
        p.setForeColor(0x000000);
        p.setFont(QFont(p.font().family(), 24, QFont::Bold));
        p.setFloodType(Panel3D::LeftToRight);
        p.setFloodColor(0xFF0000);
        p.setFloodPercent(100);
        QImage img = picture(p);
        // At 100% the bar covers the whole panel, so any grey left is the figures; none of them
        // are drawn in black.
        QVERIFY(pixelsOf(img, Qt::black).isNull());
        QVERIFY(!pixelsOf(img, grey).isNull());
        // Half covered: dark figures right of the bar, light ones on it.
        p.setFloodPercent(50);
        img = picture(p);
        const QRect dark = pixelsOf(img, Qt::black);
        QVERIFY(!dark.isNull());
        // At 50% the bar ends at x = 80 of the 160-pixel width, so black figures lie only to its
        // right, and grey ones appear within its 80 columns.
        QVERIFY(dark.left() >= 80);
        QVERIFY(!pixelsOf(img.copy(0, 0, 80, 60), grey).isNull());
    }

    void captionFollowsItsAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("column");  // 0 left, 1 centre, 2 right third
        QTest::addColumn<int>("row");     // 0 top, 1 middle, 2 bottom third
        QTest::newRow("left top") << 0 << 0 << 0;
        QTest::newRow("left bottom") << 2 << 0 << 2;
        QTest::newRow("right middle") << 4 << 2 << 1;
        QTest::newRow("centre top") << 6 << 1 << 0;
        QTest::newRow("centre") << 7 << 1 << 1;
        QTest::newRow("centre bottom") << 8 << 1 << 2;
    }
    void captionFollowsItsAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, column);
        QFETCH(int, row);
        Panel3D p;
        p.resize(300, 150);
        p.setBackColor(0xFFFFFF);
        // The colour value has red in its low byte.
        p.setForeColor(0x0000FF); // red
        p.setCaption(QStringLiteral("Wrong"));
        p.setAlignment(alignment);
        const QRect text = pixelsOf(picture(p), QColor(255, 0, 0));
        QVERIFY(!text.isNull());
        // Integer division by a third of the width or height turns the text box's centre into 0, 1
        // or 2; for example, a centre at x = 150 gives 150 * 3 / 300 = 1.
        QCOMPARE(text.center().x() * 3 / 300, column);
        QCOMPARE(text.center().y() * 3 / 150, row);
    }

    void clicks()
    {
        Panel3D outer;
        outer.resize(200, 200);
        auto *inner = new Panel3D(&outer);
        inner->setGeometry(50, 50, 100, 100);
        outer.show();
        QSignalSpy innerClicks(inner, &Panel3D::clicked);
        QSignalSpy outerClicks(&outer, &Panel3D::clicked);
        QSignalSpy ups(inner, &Panel3D::mouseUp);
        QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(10, 10));
        // The right button emits mouseUp but not clicked, and the click on the child panel does
        // not reach its parent.
        QTest::mouseClick(inner, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(innerClicks.count(), 1);
        QCOMPARE(outerClicks.count(), 0);
        QCOMPARE(ups.count(), 2);
        // The second mouseUp, from the right button, carries 2 as its first argument.
        QCOMPARE(ups.at(1).at(0).toInt(), 2);
        // Pressed here, released outside: no click.
        QTest::mousePress(inner, Qt::LeftButton, {}, QPoint(10, 10));
        // x = 150 lies outside the 100-pixel-wide inner panel, so this release makes no click.
        QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(innerClicks.count(), 1);
    }

    // Writes a sheet of panels for a person to look at (not compared).
    void sheet()
    {
        QWidget sheet;
        sheet.resize(520, 260);
        sheet.setStyleSheet(QString());
        auto add = [&sheet](int x, int y, int w, int h) {
            auto *p = new Panel3D(&sheet);
            p->setGeometry(x, y, w, h);
            return p;
        };
        // Every panel is made on the sheet and then reparented onto back.
        auto *back = add(0, 0, 520, 260);
        back->setBackColor(0xC0C0C0);
        back->setBevelWidth(2);
        back->setBevelInner(Panel3D::BevelInset);
        Panel3D *info = add(20, 20, 190, 120);
        // setParent leaves a widget hidden, so the reparented panels are shown again at the end;
        // the bars, made with their parent, are not.
        info->setParent(back);
        info->setCaption(QStringLiteral("Correct Wrong Blank"));
        info->setAlignment(Panel3D::CenterBottom);
        QFont f = info->font();
        f.setBold(true);
        info->setFont(f);
        const int pct[3] = {47, 20, 33};
        const quint32 col[3] = {0x800000, 0xFF, 0xFF00FF};
        for (int i = 0; i < 3; ++i) {
            auto *bar = new Panel3D(info);
            bar->setGeometry(30 + i * 50, 10, 33, 80);
            bar->setBevelOuter(Panel3D::BevelInset);
            bar->setBorderWidth(1);
            bar->setFloodType(Panel3D::BottomToTop);
            bar->setFloodColor(col[i]);
            bar->setFloodPercent(pct[i]);
            if (i == 0)
                bar->setForeColor(Colors::QBColor(15));
        }
        Panel3D *caption = add(230, 20, 270, 120);
        caption->setParent(back);
        caption->setCaption(QStringLiteral("\r\rThere are several\rdiferent puzzles available"));
        caption->setAlignment(Panel3D::CenterTop);
        caption->setBevelInner(Panel3D::BevelRaised);
        caption->setBevelOuter(Panel3D::BevelInset);
        caption->setBorderWidth(4);
        Panel3D *wide = add(20, 160, 480, 40);
        wide->setParent(back);
        wide->setFloodType(Panel3D::LeftToRight);
        wide->setFloodPercent(62);
        wide->setForeColor(0x000000);
        Panel3D *left = add(20, 210, 230, 35);
        left->setParent(back);
        left->setCaption(QStringLiteral("Correct = 7"));
        left->setAlignment(Panel3D::LeftMiddle);
        left->setForeColor(0xFF0000);
        Panel3D *right = add(270, 210, 230, 35);
        right->setParent(back);
        right->setCaption(QStringLiteral("Very Well Done"));
        right->setAlignment(Panel3D::RightMiddle);
        right->setBackColor(0x00FFFF);
        for (Panel3D *p : {info, caption, wide, left, right})
            p->show();
        // The picture is always grabbed and checked, but it is saved only when this environment
        // variable names a file.
        const QString out = qEnvironmentVariable("KESTROVA_PANEL_SHEET");
        const QImage img = sheet.grab().toImage();
        QVERIFY(!img.isNull());
        if (!out.isEmpty())
            QVERIFY(img.save(out));
    }
};

QTEST_MAIN(TestPanel3D)
#include "tst_panel3d.moc"
