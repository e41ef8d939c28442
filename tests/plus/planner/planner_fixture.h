#pragma once
// The Daily Planner opened as a user opens it, with its controls by name and the user's steps
// the planner tests share: typing into a box, picking a day, storing a day beforehand.

#include "plus/planner/planner_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "core/planner_year_file.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

struct Planner : WindowFixture {
    QPointer<Zcalandar1> w;

    bool openPlanner()
    {
        w = qobject_cast<Zcalandar1 *>(open(12));
        return w;
    }
    template <class T = QWidget> T *find(const QString &name) const { return w->findChild<T *>(name); }
    QLineEdit *time(int row) const { return find<QLineEdit>(QStringLiteral("Text1_%1").arg(row)); }
    QLineEdit *entry(int row) const { return find<QLineEdit>(QStringLiteral("Text2_%1").arg(row)); }
    QPushButton *button(const char *name) const { return find<QPushButton>(QLatin1String(name)); }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    Panel3D *panel(const char *name) const { return find<Panel3D>(QLatin1String(name)); }
    QString caption(const char *name) const { return panel(name)->caption(); }
    MonthView *calendar() const { return find<MonthView>(QStringLiteral("MonthView1")); }
    QComboBox *picker() const { return find<QComboBox>(QStringLiteral("Combo1")); }
    FlexGrid *grid() const { return find<FlexGrid>(QStringLiteral("VSGd1")); }
    QRadioButton *option(const char *name) const { return find<QRadioButton>(QLatin1String(name)); }
    bool menusEnabled() const
    {
        return w->optionsMenu()->menuAction()->isEnabled()
               && find<QMenu>(QStringLiteral("mE1"))->menuAction()->isEnabled();
    }

    void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, text);
    }
    // The user picks another day on the calendar.
    void pick(QDate date)
    {
        calendar()->setSelectedDate(date);
        emit calendar()->selectionChanged(date);
    }
    // Waits for the window to go; a window that stays is given half a second.
    bool closed()
    {
        return QTest::qWaitFor([this] { return w.isNull(); }, 500);
    }
};

// A day saved as the planner saves it: the entries in their slots (1 to 14), each with `time`.
inline void storeDay(QDate date, const QList<std::pair<int, QString>> &entries, const QString &time = QString())
{
    DayBoxes boxes;
    for (const auto &[slot, text] : entries) {
        boxes.entries[slot - 1] = text;
        boxes.times[slot - 1] = time;
    }
    QVERIFY(WritePlannerDay(date.year(), PlannerDayKey(date), FillDayRecord(boxes)));
}
