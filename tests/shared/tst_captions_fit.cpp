// Every window in the smaller display (its design size) and in full screen on screens from
// 800 x 600 to 2560 x 1440: each button, option button, check box and one-line label shows its
// whole caption inside its own rectangle, and an option's caption ends a little before the
// next option beside it. The scaler shrinks fonts by the smaller of the two
// ratios, but the style's indicators and margins keep their size, so a caption that only just
// fits at one size can be cut at another.
#include "fakes.h"
#include "window_helpers.h"
#include "platform/fonts.h"
#include "shared/activity_window.h"
#include "shared/setting_records.h"
#include "shared/settings_store.h"
#include "shared/window_catalogue.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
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
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
