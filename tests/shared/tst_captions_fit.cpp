// Every window in the smaller display (its design size) and in full screen on screens from
// 800 x 600 to 2560 x 1440: each button, option button, check box and one-line label shows its
// whole caption inside its own rectangle, and an option's caption ends a little before the
// next option beside it. The scaler shrinks fonts by the smaller of the two
// ratios, but the style's indicators and margins keep their size, so a caption that only just
// fits at one size can be cut at another.
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/twips.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_catalogue.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Maximised windows on screens of 800 x 600 to 2560 x 1440, under a title bar.
const QSize kScreenAreas[] = {{800, 581}, {1024, 749}, {1280, 941}, {1920, 1061}, {2560, 1421}};

int advance(const QWidget *c, const QString &caption)
{
    return c->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
}

// How far the caption of `c` reaches from its left edge; 0 for controls without a one-line caption.
int captionReach(QWidget *c, QString &caption)
{
    if (auto *b = qobject_cast<QAbstractButton *>(c)) {
        caption = b->text();
        const bool radio = qobject_cast<QRadioButton *>(c);
        if (!radio && !qobject_cast<QCheckBox *>(c))
            return qobject_cast<QPushButton *>(c) ? advance(c, caption) + 4 : 0;
        // The caption starts where the style puts it, after the indicator.
        QStyleOptionButton option;
        option.initFrom(b);
        const auto element = radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        return b->style()->subElementRect(element, &option, b).left() + advance(c, caption);
    }
    auto *l = qobject_cast<QLabel *>(c);
    if (!l || l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText)
        return 0;
    caption = l->text();
    if (caption.contains(QLatin1Char('\n')) || caption.contains(QLatin1Char('\r')))
        return 0;
    return l->contentsRect().left() + advance(c, caption);
}

// The room an option or check box has for its caption: up to the next control beside it on
// its right less a gap, so that a caption never runs into the next option's circle; its own
// width when nothing stands close beside it.
constexpr int kGapBeforeNext = 3;
int roomOf(QWidget *c)
{
    if (!qobject_cast<QRadioButton *>(c) && !qobject_cast<QCheckBox *>(c))
        return c->width();
    int room = c->width();
    for (QWidget *next : c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = next->geometry();
        const bool beside = next != c && next->isVisibleTo(c->window()) && g.left() > c->x()
                            && g.left() <= c->geometry().right() + kGapBeforeNext && g.top() < c->geometry().bottom()
                            && g.bottom() > c->y();
        if (beside && (qobject_cast<QRadioButton *>(next) || qobject_cast<QCheckBox *>(next)))
            room = qMin(room, g.left() - c->x() - kGapBeforeNext);
    }
    return room;
}

// The controls of `w` whose caption needs more room than they have.
QStringList cutCaptions(QWidget *w)
{
    QStringList cut;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        QString caption;
        const int reach = c->isVisibleTo(w) ? captionReach(c, caption) : 0;
        if (reach > 0 && reach > roomOf(c))
            cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                       .arg(c->objectName(), caption)
                       .arg(reach)
                       .arg(roomOf(c));
    }
    return cut;
}

// The selector's buttons wrap their captions onto two lines: each word whole, every line inside.
QStringList cutSelectorCaptions(GridBackgroundSelector *selector)
{
    QStringList cut;
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = selector->button(i);
        const QRect room = b->rect().adjusted(3, 2, -3, -2);
        const QRect needs = b->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                          b->text());
        if (needs.width() > room.width() || needs.height() > room.height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6")
                       .arg(b->objectName(), b->text())
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT
private slots:
    // The program's font names resolve to the faces the program shows, not to a fallback.
    void initTestCase() { Fonts::registerSubstitutions(); }

    void smallerDisplay_data()
    {
        QTest::addColumn<int>("button");
        for (const WindowRow &row : WindowCatalogue::rows())
            for (const CatalogueButton &b : row.buttons)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(b.index).arg(QLatin1String(row.name)))) << b.index;
    }
    void smallerDisplay()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        WindowFixture p;
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        const QStringList cut = cutCaptions(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void fullScreen_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QSize>("size");
        for (const WindowRow &row : WindowCatalogue::rows())
            for (const CatalogueButton &b : row.buttons)
                for (QSize size : kScreenAreas)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3x%4")
                                                 .arg(b.index)
                                                 .arg(QLatin1String(row.name))
                                                 .arg(size.width())
                                                 .arg(size.height())))
                        << b.index << size;
    }
    void fullScreen()
    {
        QFETCH(int, button);
        QFETCH(QSize, size);
        TestEnvironment env;
        WindowFixture p;
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        // The maximised window takes the screen's free area; the scaler follows its size.
        w->setFixedSize(size);
        QTRY_COMPARE(w->size(), size);
        runPostedEvents();
        const QStringList cut = cutCaptions(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The planner's date title shows whole for its longest dates in both display modes: the text
    // keeps clear of the box's sides (a cut one reaches both, centred and clipped).
    void plannerDateTitle_data()
    {
        QTest::addColumn<QSize>("fullScreen"); // empty: the smaller display
        QTest::newRow("smaller display") << QSize();
        for (QSize size : {QSize(800, 581), QSize(1920, 1061)})
            QTest::addRow("full screen %dx%d", size.width(), size.height()) << size;
    }
    void plannerDateTitle()
    {
        QFETCH(QSize, fullScreen);
        TestEnvironment env;
        if (fullScreen.isEmpty())
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        WindowFixture p;
        ActivityWindow *w = p.open(12);
        QVERIFY(w);
        if (!fullScreen.isEmpty()) {
            w->setFixedSize(fullScreen);
            QTRY_COMPARE(w->size(), fullScreen);
            runPostedEvents();
        }
        auto *calendar = w->findChild<MonthView *>(QStringLiteral("MonthView1"));
        auto *title = w->findChild<Panel3D *>(QStringLiteral("SSPanel4"));
        for (QDate date : {QDate(2026, 9, 14), QDate(2026, 9, 30), QDate(2027, 11, 28)}) {
            calendar->setSelectedDate(date);
            emit calendar->selectionChanged(date);
            QCOMPARE(title->caption(), QLocale(QLocale::English).toString(date, QStringLiteral("MMMM d, yyyy")));
            const QImage shot = title->grab().toImage();
            const QRect room = title->innerRect();
            const int back = qGray(shot.pixel(room.topLeft()));
            int first = -1;
            int last = -1;
            for (int x = room.left(); x <= room.right(); ++x)
                for (int y = room.top(); y <= room.bottom(); ++y)
                    if (qAbs(qGray(shot.pixel(x, y)) - back) > 80) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
            QVERIFY2(first > room.left() + 1 && last < room.right() - 1 && last > first,
                     qPrintable(QStringLiteral("%1: ink %2..%3 in %4..%5")
                                    .arg(title->caption())
                                    .arg(first)
                                    .arg(last)
                                    .arg(room.left())
                                    .arg(room.right())));
        }
    }

    // The grid background selectors of the Daily Planner and the To Do List, in the smaller
    // display and in full screen: placed through the window's scaler where their Parts put them
    // (the planner's centred on the main window a little above its middle, the To Do List's
    // centred across its content panel at its top), their buttons in the window's 8.25-point
    // font, scaled, and every caption whole.
    void gridBackgroundSelectors_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QSize>("size"); // empty: the smaller display
        for (int button : {12, 13}) {
            const char *name = button == 12 ? "planner" : "to do list";
            QTest::addRow("%s, smaller display", name) << button << QSize();
            for (QSize size : {QSize(800, 581), QSize(1280, 941), QSize(1920, 1061)})
                QTest::addRow("%s, %dx%d", name, size.width(), size.height()) << button << size;
        }
    }
    void gridBackgroundSelectors()
    {
        QFETCH(int, button);
        QFETCH(QSize, size);
        TestEnvironment env;
        if (size.isEmpty())
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        WindowFixture p;
        ActivityWindow *w = p.open(button);
        QVERIFY(w);
        if (!size.isEmpty()) {
            w->setFixedSize(size);
            QTRY_COMPARE(w->size(), size);
            runPostedEvents();
            // The main window, maximised as this one is, has the same size.
            HINFO1::MainWidth = qRound(Twips::fromPx(w->frameGeometry().width()));
            HINFO1::MainHeight = qRound(Twips::fromPx(w->frameGeometry().height()));
        }
        GridBackgroundSelector *selector = w->findChild<GridBackgroundSelector *>();
        QVERIFY(selector);
        if (button == 12) {
            w->findChild<QAction *>(QStringLiteral("mOV"))->trigger();
            w->findChild<QAction *>(QStringLiteral("mOGrid"))->trigger();
        } else {
            w->findChild<QAction *>(QStringLiteral("mOBC"))->trigger();
        }
        QVERIFY(selector->isOpen());
        runPostedEvents();

        const double scale = size.isEmpty() ? 1.0 : w->scaler()->yScale();
        const double fontScale = size.isEmpty() ? 1.0 : qMin(w->scaler()->xScale(), w->scaler()->yScale());
        const QRect at = selector->geometry();
        QWidget *area = selector->parentWidget();
        if (button == 12) {
            const double centre = Twips::toPx(HINFO1::MainWidth / 2.0);
            const double top = Twips::toPx(HINFO1::MainHeight / 2.0 - 115) - at.height() / 2.0;
            QVERIFY2(qAbs(at.x() + at.width() / 2.0 - centre) <= 1.5, qPrintable(QString::number(at.x())));
            QVERIFY2(qAbs(at.y() - top) <= 1.5, qPrintable(QString::number(at.y())));
        } else {
            QVERIFY2(qAbs(at.x() + at.width() / 2.0 - area->width() / 2.0) <= 1.5, qPrintable(QString::number(at.x())));
            QVERIFY2(qAbs(at.y() - Twips::toPx(255) * scale) <= 1.5, qPrintable(QString::number(at.y())));
        }
        // Whole inside the window: its caption and first row of pictures in view.
        QVERIFY(area->rect().contains(at));
        for (int i = 0; i < 4; ++i) {
            QPushButton *b = selector->button(i);
            const double design = button == 12 ? 8.25 : size.isEmpty() ? b->font().pointSizeF()
                                                                       : w->scaler()->designFont(b).pointSizeF();
            QVERIFY2(qAbs(b->font().pointSizeF() - design * fontScale) < 0.01,
                     qPrintable(QString::number(b->font().pointSizeF())));
        }
        const QStringList cut = cutSelectorCaptions(selector);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
