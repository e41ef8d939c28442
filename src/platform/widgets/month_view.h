#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;

// The month calendar of the planner and the To Do list: one month, or two one above the other
// (the second showing the month after the first), an optional line "Today: 3/14/2026" under
// them read from the Clock service, week numbers, and the first day of the week.
//
// Its height follows what it shows: 3120 twips a month and 300 for the today line; the width
// is the window's. Dates from 1753-01-01 to 9999-12-31 can be selected.
//
// Setting the date from code raises nothing; the signals report what the user does.
class MonthView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMonthHeightTwips = 3120;
    static constexpr int kTodayLineTwips = 300;

    explicit MonthView(QWidget *parent = nullptr);

    QDate selectedDate() const { return selected_; }
    // Refused (false, nothing changes) for an invalid date or one outside the range. The months
    // shown move to the date unless it is already in view.
    bool setSelectedDate(QDate date);
    int day() const { return selected_.day(); }
    int month() const { return selected_.month(); }
    int year() const { return selected_.year(); }

    // 1 or 2 months.
    int monthRows() const { return monthRows_; }
    void setMonthRows(int rows);
    bool weekNumbers() const { return weekNumbers_; }
    void setWeekNumbers(bool shown);
    // 1 Sunday to 7 Saturday; any other value is Sunday.
    int firstDayOfWeek() const { return firstDay_; }
    void setFirstDayOfWeek(int day);
    bool showToday() const { return showToday_; }
    void setShowToday(bool shown);
    // "Today: " and today's date; reads the clock again (a minute timer does as well).
    QString todayText() const;
    void refreshToday();

    // Colour numbers (see Colors): the month title bar, and the days and margins.
    quint32 titleBackColor() const { return titleBackColor_; }
    void setTitleBackColor(quint32 color);
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 color);

    // The first month shown, as its first day.
    QDate firstMonthShown() const;
    // Single-letter day names over the columns, for a narrow view.
    void setShortDayNames(bool shortNames);
    // The calendar of the first (0) or second (1) month; the second is made when first asked.
    QCalendarWidget *calendar(int index);

signals:
    // The user chose another date: a click, a key, or a month turned, which moves the selection
    // to the same day of the new month (its last day when the month is shorter).
    void selectionChanged(QDate date);
    // A day clicked, the selected one included.
    void dayClicked(QDate date);
    void rightButtonReleased(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCalendarWidget *makeCalendar(int index);
    QList<QCalendarWidget *> madeCalendars() const;
    Qt::DayOfWeek qtFirstDay() const;
    void showMonths(QDate first);
    void pageTurned(int index);
    void userSelected(int index);
    void showSelection();
    void applyColors();
    void updateHeight();

    QCalendarWidget *calendars_[2] = {nullptr, nullptr};
    QLabel *today_;
    QDate selected_;
    QDate first_; // first day of the first month shown
    int monthRows_ = 1;
    bool weekNumbers_ = true;
    bool shortDayNames_ = false;
    int firstDay_ = 1;
    bool showToday_ = false;
    quint32 titleBackColor_;
    quint32 backColor_;
    bool syncing_ = false;
};
