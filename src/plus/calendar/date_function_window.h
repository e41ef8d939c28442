#pragma once
// The Date Function window: the weekday of any date from 1753 to 2500. Three lists (month, day,
// year) under three boxes that show their values, a year the user may type, a month calendar,
// and a one-page printout straight to the default printer. The lists, the boxes and the calendar
// stay in step; the rules that keep the day within its month are in date_function_rules.h.

#include "shared/activity_window.h"

#include <QDate>

class MonthView;
class Panel3D;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DateF : public ActivityWindow {
    Q_OBJECT
public:
    explicit DateF(QWidget *parent = nullptr);
    ~DateF() override;

    // The window's date: the calendar's value.
    QDate date() const;
    int monthNumber() const { return MonthNumber; }

    // The handlers, by the names they go by.
    void MonthChosen(const QString &name);
    void DayChosen(const QString &day);
    void YearChosen(const QString &year);
    void YearTyped();
    void CalendarChanged(QDate date);
    void PrintDate();

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    void afterLoad() override;
    void layOutOnActivate() override;
    void afterActivate() override;
    bool filterEvent(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    // Steps 2 to 5 of Year chosen (Month chosen's too): the day kept within the month, the
    // calendar set, the weekday shown. False when the window closed meanwhile.
    bool ApplyChosenDate();
    void ClampDay();
    // Puts the calendar's year back into the year box when it holds no year the lists can use.
    // False when the window closed meanwhile.
    bool RestoreUsableYear();
    void ShowMonth(const QString &name);
    void ShowDateInBoxes(QDate date);
    void ShowWeekday();
    // The list under a box.
    QComboBox *listOf(const QObject *box) const;

    int MonthNumber = 0;

    Panel3D *Panel3D1 = nullptr;
    Panel3D *SSPanel1 = nullptr;
    MonthView *MonthView1 = nullptr;
    Panel3D *SSPanel2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QLineEdit *Text3 = nullptr;
    Panel3D *SSPanel3 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label4 = nullptr;

    QAction *mOPrint = nullptr;
    QAction *mOExit = nullptr;
    QAction *mH = nullptr;
};
