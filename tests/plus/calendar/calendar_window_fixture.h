#pragma once
// The Calendar Maker window opened through the main window, with its controls by name.

#include "plus/calendar/calendar_window.h"
#include "calendar_fixtures.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/month_view.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

inline QStringList emptyLines(int n)
{
    return QStringList(n, QString());
}

// Ten lines of which only the first holds text.
inline QStringList withFirst(const QString &first)
{
    QStringList lines = emptyLines(10);
    lines[0] = first;
    return lines;
}

// A March 2026 file whose day 14 holds `lines` and whose font is Arial 12.
inline QByteArray marchFile(const QStringList &lines)
{
    QStringList items = emptyLines(310);
    for (int k = 0; k < lines.size(); ++k)
        items[13 * 10 + k] = lines.at(k);
    return monthFileOf(items, {"\"Arial\"", "12", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "255"});
}

struct CalendarWindow : WindowFixture {
    QPointer<Calendar> w;

    explicit CalendarWindow(TestEnvironment &env) : env_(env)
    {
        w = qobject_cast<Calendar *>(open(15));
    }
    template <class T = QWidget> T *find(const QString &name) const { return w->findChild<T *>(name); }
    QPushButton *button(const char *name) const { return find<QPushButton>(QLatin1String(name)); }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    QLineEdit *box(int i) const { return find<QLineEdit>(QStringLiteral("Text1_%1").arg(i)); }
    QStringList boxes() const
    {
        QStringList texts;
        for (int i = 0; i < 10; ++i)
            texts << box(i)->text();
        return texts;
    }
    MonthView *monthView() const { return find<MonthView>(QStringLiteral("MonthView1")); }
    // The user picks a day in the month view.
    void pickDay(QDate date) const
    {
        monthView()->setSelectedDate(date);
        emit monthView()->selectionChanged(date);
    }
    const PrintPage &shownPage() const { return w->page().pages().first(); }
    bool onPage(const QString &text) const { return !textsOf(shownPage(), text).isEmpty(); }
    QString file(const char *name) const { return env_.programFile(QLatin1String(name)); }

private:
    TestEnvironment &env_;
};

