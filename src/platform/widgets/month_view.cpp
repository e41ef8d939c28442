/*
 * Shows one or two stacked month calendars and an optional "Today:" line. The view keeps its own
 * selected date and first shown month, and pushes both into the calendars through showMonths and
 * showSelection. syncing_ is set while the view changes the calendars itself, so pageTurned,
 * userSelected and the click handler ignore the signals that those changes raise. Changes the user
 * makes update the state and emit selectionChanged. The second calendar is only created the first
 * time calendar(1) asks for it. Heights are set in twips, and right-button presses on the
 * calendars, their children and the today line are swallowed, with only the release reported.
 */
#include "platform/widgets/month_view.h"

#include "platform/colors.h"
#include "core/english_dates.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Every selected date is kept within these bounds: the constructor falls back to kFirstDate,
// setSelectedDate rejects dates outside them, and pageTurned clamps to them.
const QDate kFirstDate(1753, 1, 1);
const QDate kLastDate(9999, 12, 31);

QDate firstOfMonth(QDate d)
{
    return QDate(d.year(), d.month(), 1);
}

int monthsBetween(QDate from, QDate to)
{
    // Example: from November 2023 to February 2024 gives 12 + 2 - 11 = 3.
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

// Readable text on a background: black on light colours, white on dark ones.
QColor textOn(const QColor &back)
{
    return back.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

MonthView::MonthView(QWidget *parent)
    : QWidget(parent), today_(new QLabel(this)), titleBackColor_(0x8000000Du),
      backColor_(Colors::kWindowBackground)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    calendars_[0] = makeCalendar(0);
    today_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    today_->setIndent(6);
    today_->setAutoFillBackground(true);
    // The stretch is given in twips, as the calendars' is, so the layout shares the height in
    // proportion to each part's twips.
    layout->addWidget(today_, kTodayLineTwips);
    today_->hide();
    today_->installEventFilter(this);

    auto *minute = new QTimer(this);
    connect(minute, &QTimer::timeout, this, &MonthView::refreshToday);
    // Ticks once a minute, so the today line moves to the new date within a minute of midnight.
    minute->start(60000);

    const QDate today = Services::clock().today();
    selected_ = (today >= kFirstDate && today <= kLastDate) ? today : kFirstDate;
    showMonths(firstOfMonth(selected_));
    applyColors();
    refreshToday();
    updateHeight();
}

QCalendarWidget *MonthView::makeCalendar(int index)
{
    auto *cal = new QCalendarWidget(this);
    cal->setObjectName(QStringLiteral("MonthViewCalendar%1").arg(index + 1));
    cal->setLocale(EnglishDates::locale());
    cal->setDateRange(kFirstDate, kLastDate);
    cal->setFirstDayOfWeek(qtFirstDay());
    cal->setVerticalHeaderFormat(weekNumbers_ ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    cal->setHorizontalHeaderFormat(shortDayNames_ ? QCalendarWidget::SingleLetterDayNames
                                                  : QCalendarWidget::ShortDayNames);
    cal->setDateEditEnabled(false);
    // Each month takes its share of the height, whatever the calendar would like.
    cal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // Inserting by index puts calendar 1 below calendar 0 and above the today label.
    static_cast<QVBoxLayout *>(layout())->insertWidget(index, cal, kMonthHeightTwips);
    connect(cal, &QCalendarWidget::currentPageChanged, this, [this, index] { pageTurned(index); });
    connect(cal, &QCalendarWidget::selectionChanged, this, [this, index] { userSelected(index); });
    connect(cal, &QCalendarWidget::clicked, this, [this](QDate d) {
        // Clicks that arrive while the view is setting its own dates are not reported.
        if (!syncing_)
            emit dayClicked(d);
    });
    cal->installEventFilter(this);
    // The children existing at creation are filtered too, so a right-button press on the day grid
    // or the navigation bar is also caught.
    for (QWidget *w : cal->findChildren<QWidget *>())
        w->installEventFilter(this);
    return cal;
}

QCalendarWidget *MonthView::calendar(int index)
{
    if (index == 1 && !calendars_[1]) {
        // Made the first time it is needed: most views show one month all their life, and a
        // calendar is a good part of a window's opening.
        calendars_[1] = makeCalendar(1);
        // Qt gives a calendar's month and year buttons a bold copy of its font as it makes them,
        // and they keep it: the second takes the first's, as when both were made together.
        for (const QWidget *part : calendars_[0]->findChildren<QWidget *>())
            if (part->testAttribute(Qt::WA_SetFont) && !part->objectName().isEmpty())
                if (auto *twin = calendars_[1]->findChild<QWidget *>(part->objectName()))
                    twin->setFont(part->font());
        // The new calendar is visible only while two rows are set.
        calendars_[1]->setVisible(monthRows_ == 2);
        QWidget::setTabOrder(calendars_[0], calendars_[1]);
        // applyColors ends in showSelection, which gives the new calendar its colours, its
        // selection and the month after first_.
        applyColors();
    }
    return calendars_[index];
}

Qt::DayOfWeek MonthView::qtFirstDay() const
{
    // 1 Sunday .. 7 Saturday; Qt counts Monday 1 .. Sunday 7.
    return Qt::DayOfWeek(firstDay_ == 1 ? 7 : firstDay_ - 1);
}

bool MonthView::setSelectedDate(QDate date)
{
    if (!date.isValid() || date < kFirstDate || date > kLastDate)
        return false;
    selected_ = date;
    const QDate first = firstOfMonth(date);
    // The first month stays put while the date's month is already on show. With March and April
    // shown, an April date keeps March first; a June date makes June first.
    if (first < first_ || first >= first_.addMonths(monthRows_))
        first_ = first;
    showMonths(first_);
    return true;
}

QDate MonthView::firstMonthShown() const
{
    return first_;
}

void MonthView::setMonthRows(int rows)
{
    // Any value other than 2 means one row.
    monthRows_ = rows == 2 ? 2 : 1;
    // The second calendar is not created just to be hidden.
    if (monthRows_ == 2 || calendars_[1])
        calendar(1)->setVisible(monthRows_ == 2);
    // With one row, a selection in the month that was second becomes the shown month.
    if (firstOfMonth(selected_) != first_ && monthRows_ == 1)
        first_ = firstOfMonth(selected_);
    showMonths(first_);
    updateHeight();
}

void MonthView::setWeekNumbers(bool shown)
{
    weekNumbers_ = shown;
    for (QCalendarWidget *cal : madeCalendars())
        cal->setVerticalHeaderFormat(shown ? QCalendarWidget::ISOWeekNumbers
                                           : QCalendarWidget::NoVerticalHeader);
}

void MonthView::setFirstDayOfWeek(int day)
{
    // Values outside 1..7 fall back to 1, Sunday.
    firstDay_ = (day >= 1 && day <= 7) ? day : 1;
    syncing_ = true;
    for (QCalendarWidget *cal : madeCalendars())
        cal->setFirstDayOfWeek(qtFirstDay());
    syncing_ = false;
}

void MonthView::setShortDayNames(bool shortNames)
{
    shortDayNames_ = shortNames;
    for (QCalendarWidget *cal : madeCalendars())
        cal->setHorizontalHeaderFormat(shortNames ? QCalendarWidget::SingleLetterDayNames
                                                  : QCalendarWidget::ShortDayNames);
}

QList<QCalendarWidget *> MonthView::madeCalendars() const
{
    QList<QCalendarWidget *> made{calendars_[0]};
    if (calendars_[1])
        made << calendars_[1];
    return made;
}

void MonthView::setShowToday(bool shown)
{
    showToday_ = shown;
    today_->setVisible(shown);
    refreshToday();
    updateHeight();
}

QString MonthView::todayText() const
{
    return QStringLiteral("Today: ")
        + EnglishDates::shortDate(Services::clock().today());
}

void MonthView::refreshToday()
{
    today_->setText(todayText());
}

void MonthView::setTitleBackColor(quint32 color)
{
    titleBackColor_ = color;
    applyColors();
}

void MonthView::setBackColor(quint32 color)
{
    backColor_ = color;
    applyColors();
}

void MonthView::applyColors()
{
    const QColor back = Colors::toQColor(backColor_);
    const QColor title = Colors::toQColor(titleBackColor_);
    for (QCalendarWidget *cal : madeCalendars()) {
        if (auto *bar = cal->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
            QPalette pal = bar->palette();
            pal.setColor(bar->backgroundRole(), title);
            pal.setColor(QPalette::ButtonText, textOn(title));
            pal.setColor(QPalette::HighlightedText, textOn(title));
            bar->setPalette(pal);
        }
        if (auto *days = cal->findChild<QAbstractItemView *>()) {
            QPalette pal = days->palette();
            pal.setColor(QPalette::Base, back);
            days->setPalette(pal);
        }
    }
    QPalette pal = today_->palette();
    pal.setColor(QPalette::Window, back);
    today_->setPalette(pal);
    showSelection();
}

void MonthView::updateHeight()
{
    // The height follows the twips total, so hiding the today line shrinks the view; the width is
    // kept.
    const int twips = monthRows_ * kMonthHeightTwips + (showToday_ ? kTodayLineTwips : 0);
    resize(width(), Twips::toPx(twips));
}

void MonthView::showMonths(QDate first)
{
    first_ = first;
    syncing_ = true;
    showSelection();
    syncing_ = false;
}

// Each calendar shows its month; the selection shows only in the month that holds it.
void MonthView::showSelection()
{
    // The caller's flag is restored afterwards, so a call from inside showMonths or pageTurned
    // does not clear it early.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    // The second calendar owns the selection only with two rows and the selected date in the month
    // after first_. Otherwise the first calendar owns it, even when neither month holds the date.
    const bool inSecond = monthRows_ == 2 && firstOfMonth(selected_) == first_.addMonths(1);
    for (int i = 0; i < 2 && calendars_[i]; ++i) {
        QCalendarWidget *cal = calendars_[i];
        const QDate page = first_.addMonths(i);
        // Both calendars get the same date; the one that does not own it hides it by painting its
        // highlight in its base and text colours.
        cal->setSelectedDate(selected_);
        // With December 9999 first, the second page would fall in the year 10000, so its page is
        // left unchanged.
        if (page.isValid() && page <= kLastDate)
            cal->setCurrentPage(page.year(), page.month());
        if (auto *days = cal->findChild<QAbstractItemView *>()) {
            const bool owner = (i == 1) == inSecond;
            QPalette pal = days->palette();
            pal.setColor(QPalette::Highlight, owner ? palette().color(QPalette::Highlight)
                                                    : pal.color(QPalette::Base));
            pal.setColor(QPalette::HighlightedText, owner
                             ? palette().color(QPalette::HighlightedText)
                             : pal.color(QPalette::Text));
            days->setPalette(pal);
        }
    }
    syncing_ = wasSyncing;
}

void MonthView::pageTurned(int index)
{
    if (syncing_)
        return;
    QCalendarWidget *cal = calendars_[index];
    // Calendar 1 shows the month after first_, so its month is stepped back by index. A second
    // calendar turned to May gives April.
    const QDate first = QDate(cal->yearShown(), cal->monthShown(), 1).addMonths(-index);
    if (cal->selectedDate() != selected_) {
        // A click or a key chose a day of another month; its selection change follows.
        first_ = first;
        syncing_ = true;
        if (QCalendarWidget *other = calendars_[1 - index]) {
            // The other calendar follows so the two months stay consecutive.
            const QDate page = first_.addMonths(1 - index);
            other->setCurrentPage(page.year(), page.month());
        }
        syncing_ = false;
        return;
    }
    // The arrows, the month menu or the year box: the selection goes along.
    QDate moved = selected_.addMonths(monthsBetween(first_, first));
    moved = qBound(kFirstDate, moved, kLastDate);
    // The pages go first; a second pass then shows the moved selection in them.
    showMonths(first);
    if (moved != selected_) {
        selected_ = moved;
        showMonths(first_);
        emit selectionChanged(selected_);
    }
}

void MonthView::userSelected(int index)
{
    if (syncing_)
        return;
    QCalendarWidget *cal = calendars_[index];
    const QDate d = cal->selectedDate();
    // Invalid dates, or a date equal to the current selection, change nothing.
    if (!d.isValid() || d == selected_)
        return;
    selected_ = d;
    showMonths(QDate(cal->yearShown(), cal->monthShown(), 1).addMonths(-index));
    emit selectionChanged(selected_);
}

bool MonthView::eventFilter(QObject *watched, QEvent *event)
{
    // The right button chooses nothing; its release is reported.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
        || event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonRelease)
                emit rightButtonReleased(mouse->globalPosition().toPoint());
            // Every right-button press, double click and release is swallowed, so the right button
            // never changes the selection.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
