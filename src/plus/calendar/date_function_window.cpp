#include "plus/calendar/date_function_window.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "core/english_dates.h"
#include "platform/fonts.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/printing/print_document.h"
#include "platform/services.h"
#include "plus/calendar/date_function_rules.h"
#include "shared/hinfo1.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace DateFunction;

namespace {

constexpr TwipsRect kCalendarPlace{135, 120, 2730, 2370};
// The calendar's designed size in design pixels.
const QSizeF kCalendarSize(ControlFactory::pixels(kCalendarPlace).size());

// A drop-down list that shows the value of the box over it when it opens.
class DateList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeOpen;

    void showPopup() override
    {
        if (beforeOpen)
            beforeOpen();
        QComboBox::showPopup();
    }
};

// The keys that open or step a drop-down list, which its box passes on to it.
bool isListKey(const QKeyEvent *key, bool readOnlyBox)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_F4:
        return mods == Qt::NoModifier;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return mods == Qt::NoModifier || mods == Qt::AltModifier;
    case Qt::Key_Space:
        return readOnlyBox && mods == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

DateF::DateF(QWidget *parent) : ActivityWindow(QStringLiteral("DateF"), parent)
{
    setFont(Fonts::sans(8.25));
}

DateF::~DateF() = default;

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void DateF::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    Panel3D1 = make.panel(form, QStringLiteral("Panel3D1"), {600, 840, 10825, 7335});
    Panel3D1->setBevelWidth(2);
    Panel3D1->hide();

    SSPanel1 = make.panel(Panel3D1, QStringLiteral("SSPanel1"), {3560, 756, 3750, 3250});
    SSPanel1->setBevelWidth(2);
    MonthView1 = make.make<MonthView>(SSPanel1, QStringLiteral("MonthView1"), kCalendarPlace, ControlFactory::NoPopup);
    MonthView1->setWeekNumbers(false);
    connect(MonthView1, &MonthView::selectionChanged, this, &DateF::CalendarChanged);
    connect(MonthView1, &MonthView::rightButtonReleased, this,
            [this](const QPoint &at) { ShowOptionsPopup(Qt::RightButton, at); });

    SSPanel2 = make.panel(Panel3D1, QStringLiteral("SSPanel2"), {3930, 4109, 3015, 483});
    const QFont dialogFont = Fonts::sans(8.25);
    // Each list lies under its box, which leaves only the list's drop-down button free. The lists
    // take no focus: the box does, and passes on the keys that open or step its list.
    auto list = [&](const char *name, const TwipsRect &r, const QStringList &items) {
        auto *combo = make.make<DateList>(SSPanel2, QLatin1String(name), r, ControlFactory::NoPopup);
        combo->setFont(dialogFont);
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setMaxVisibleItems(12);
        // A list of 748 years would otherwise open as tall as the screen.
        combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        // Every row is one line of the list's font: the list lays out its rows as one, not by
        // measuring each of the 748 years at every change of font (a third of an opening).
        if (auto *view = qobject_cast<QListView *>(combo->view()))
            view->setUniformItemSizes(true);
        combo->addItems(items);
        return combo;
    };
    auto box = [&](const char *name, const TwipsRect &r, bool readOnly) {
        auto *edit = make.make<QLineEdit>(SSPanel2, QLatin1String(name), r);
        edit->setFont(dialogFont);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(readOnly);
        // The right button opens the Options menu here, not the box's own edit menu.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->installEventFilter(this);
        edit->raise();
        return edit;
    };
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << QString::number(d);
    Combo1 = list("Combo1", {60, 64, 1155, 315}, MonthNames());
    Text1 = box("Text1", {60, 64, 890, 322}, true);
    Combo2 = list("Combo2", {1315, 64, 660, 315}, days);
    Text2 = box("Text2", {1315, 64, 390, 322}, true);
    Combo3 = list("Combo3", {2075, 64, 885, 315}, {});
    Text3 = box("Text3", {2075, 64, 615, 322}, false);
    Text3->setMaxLength(4);

    // Opening a list shows the value of its box as the current entry.
    const std::pair<QComboBox *, QLineEdit *> pairs[] = {{Combo1, Text1}, {Combo2, Text2}, {Combo3, Text3}};
    for (const auto &pair : pairs) {
        QComboBox *combo = pair.first;
        QLineEdit *edit = pair.second;
        static_cast<DateList *>(combo)->beforeOpen = [combo, edit] { combo->setCurrentText(edit->text()); };
    }
    connect(Combo1, &QComboBox::textActivated, this, &DateF::MonthChosen);
    connect(Combo2, &QComboBox::textActivated, this, &DateF::DayChosen);
    connect(Combo3, &QComboBox::textActivated, this, &DateF::YearChosen);
    connect(Text3, &QLineEdit::textChanged, this, [this] { YearTyped(); });

    SSPanel3 = make.panel(Panel3D1, QStringLiteral("SSPanel3"), {3930, 4827, 3015, 901});
    Label3 = make.label(SSPanel3, QStringLiteral("Label3"), QString(), {75, 108, 2865, 741},
                        Fonts::serif(27.75));
    Label3->setAlignment(Qt::AlignCenter);

    Command2 = make.button(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Print"), {3445, 6147, 1575, 402},
                           dialogFont);
    connect(Command2, &QPushButton::clicked, this, &DateF::PrintDate);
    Command1 = make.button(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"), {5890, 6147, 1575, 402},
                           dialogFont);
    connect(Command1, &QPushButton::clicked, this, &DateF::ExitCommand);
    CloseOnEscape(Command1);

    Label4 = make.label(form, QStringLiteral("Label4"), QString(), {0, 49, 405, 402}, dialogFont);
    SetBackColor(Label4, Colors::kButtonFace);
    Label4->hide();

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, MonthView1->calendar(0));
    setTabOrder(MonthView1->calendar(0), Command2);
    setTabOrder(Command2, Command1);
    buildMenus();
}

void DateF::buildMenus()
{
    mOPrint = ControlFactory::item(mO, QStringLiteral("mOPrint"), QStringLiteral("&Print"), [this] { PrintDate(); });
    const auto tail = addMenuTail({.exitSeparator = "mO1", .exit = "mOExit"});
    mOExit = tail.exit;
    mH = tail.help;
}

QWidget *DateF::contentPanel() const
{
    return Panel3D1;
}

PanelColorValues DateF::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {Panel3D1};
    values.reference = Colors::kButtonFace; // Label3's own colour
    values.fallback = Colors::QBColor(11);  // light cyan
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load and Activate

void DateF::afterLoad()
{
    MonthView1->setSelectedDate(Services::clock().today());
    QStringList years;
    years.reserve(kLastYear - kFirstYear + 1);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        years << QString::number(year);
    Combo3->addItems(years);
    // Putting the year into its box runs Year typed, which sets the window on the calendar's date.
    if (!survives([this] { ShowDateInBoxes(MonthView1->selectedDate()); }))
        return;
    ShowWeekday();
    for (QWidget *panel : std::initializer_list<QWidget *>{SSPanel1, SSPanel2, SSPanel3})
        SetBackColor(panel, BackColor(Label4));
}

void DateF::layOutOnActivate()
{
    // The calendar takes the room its month needs in the font it shows, at least its designed
    // size and at most its frame's, and stands in the middle of its frame.
    ElasticScaler *scale = scaler();
    const QRectF frame = scale->designGeometry(SSPanel1);
    const QSizeF design = scale->designSize();
    const double xRatio = scale->isEnabled() && design.width() > 0 ? width() / design.width() : 1.0;
    const double yRatio = scale->isEnabled() && design.height() > 0 ? height() / design.height() : 1.0;
    const QSize needed = MonthView1->calendar(0)->minimumSizeHint();
    const double margin = 2 * SSPanel1->bevelWidth() + 2;
    const QSizeF size(qBound(kCalendarSize.width(), needed.width() / xRatio, frame.width() - margin),
                      qBound(kCalendarSize.height(), needed.height() / yRatio, frame.height() - margin));
    scale->setDesignGeometry(MonthView1, QRectF(QPointF((frame.width() - size.width()) / 2,
                                                        (frame.height() - size.height()) / 2), size));

    // Full screen widens the lists but not their drop-down buttons: the boxes cover the text
    // parts again.
    if (HINFO1::DisplayMode == 0) {
        const std::tuple<QLineEdit *, QComboBox *, double> shares[] = {
            {Text1, Combo1, 0.85}, {Text2, Combo2, 0.74}, {Text3, Combo3, 0.8}};
        for (const auto &[edit, combo, share] : shares) {
            QRectF r = scale->designGeometry(edit);
            r.setWidth(scale->designGeometry(combo).width() * share);
            scale->setDesignGeometry(edit, r);
        }
    }
}

void DateF::afterActivate()
{
    // The keyboard starts in the month box however the window was opened.
    if (!focusWidget() || !focusWidget()->isVisible())
        Text1->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// The date

QDate DateF::date() const
{
    return MonthView1->selectedDate();
}

void DateF::ShowMonth(const QString &name)
{
    Text1->setText(name);
    // A name a little wider than the box shows from its start.
    Text1->setCursorPosition(0);
}

void DateF::ShowDateInBoxes(QDate date)
{
    ShowMonth(EnglishDates::monthName(date.month()));
    Text2->setText(QString::number(date.day()));
    Text3->setText(QString::number(date.year()));
}

void DateF::ShowWeekday()
{
    Label3->setText(EnglishDates::dayName(MonthView1->selectedDate().dayOfWeek()));
}

void DateF::ClampDay()
{
    QString day = Text2->text();
    DateFunction::ClampDay(Text1->text(), day, Text3->text(), MonthNumber);
    if (day != Text2->text())
        Text2->setText(day);
}

bool DateF::ApplyChosenDate()
{
    if (!yieldEvents())
        return false;
    ClampDay();
    MonthView1->setSelectedDate(FormDate(MonthNumber, Text2->text(), Text3->text()));
    ShowWeekday();
    return true;
}

bool DateF::RestoreUsableYear()
{
    if (IsUsableYear(Text3->text()))
        return true;
    return survives([this] { Text3->setText(QString::number(qBound(kFirstYear, MonthView1->year(), kLastYear))); });
}

void DateF::MonthChosen(const QString &name)
{
    if (!RestoreUsableYear())
        return;
    ShowMonth(name);
    (void)ApplyChosenDate();
}

void DateF::YearChosen(const QString &year)
{
    if (!survives([&] { Text3->setText(year); }))
        return;
    (void)ApplyChosenDate();
}

void DateF::DayChosen(const QString &day)
{
    if (!RestoreUsableYear())
        return;
    Text2->setText(day);
    const int month = int(MonthNames().indexOf(Text1->text())) + 1;
    const int lowered = LowerDayToFit(month, Text2->text().toInt(), Text3->text());
    if (QString::number(lowered) != Text2->text())
        Text2->setText(QString::number(lowered));
    MonthView1->setSelectedDate(FormDate(month, Text2->text(), Text3->text()));
    ShowWeekday();
}

void DateF::YearTyped()
{
    if (!yieldEvents())
        return;
    const YearTest test = TestTypedYear(Text3->text());
    if (test.outcome == YearTest::Incomplete)
        return;
    if (test.outcome != YearTest::InRange) {
        if (!ask(test.message, StyleOk | IconInformation, test.title))
            return;
        // The calendar goes to the bound's year on the same month and day (28 February for 29).
        const QDate shown = MonthView1->selectedDate();
        const QDate first(test.year, shown.month(), 1);
        MonthView1->setSelectedDate(first.addDays(qMin(shown.day(), first.daysInMonth()) - 1));
        // This runs Year typed once more, for the bound, before this run goes on.
        if (!survives([&] { Text3->setText(QString::number(test.year)); }))
            return;
    }
    if (Text3->text().size() != 4)
        return;
    Combo3->setCurrentText(Text3->text());
    (void)ApplyChosenDate();
}

void DateF::CalendarChanged(QDate date)
{
    if (!survives([&] { ShowDateInBoxes(date); }))
        return;
    // A year past 2500 has brought the calendar back meanwhile: the weekday is that of its date.
    ShowWeekday();
}

// ---------------------------------------------------------------------------------------------
// Keys

QComboBox *DateF::listOf(const QObject *box) const
{
    if (box == Text1)
        return Combo1;
    if (box == Text2)
        return Combo2;
    if (box == Text3)
        return Combo3;
    return nullptr;
}

bool DateF::filterEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QComboBox *combo = listOf(watched);
        if (combo && isListKey(key, static_cast<QLineEdit *>(watched)->isReadOnly())) {
            // The list steps or opens from the value its box shows, as when it is opened.
            combo->setCurrentText(static_cast<QLineEdit *>(watched)->text());
            QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(combo, &forwarded);
            return true;
        }
    }
    return ActivityWindow::filterEvent(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Print

void DateF::PrintDate()
{
    HINFO1::ShowBusyPointer();
    Printing &printer = Services::printing();
    // The screen's own faces print as the printer's serif face.
    const QString family = Text1->font().family();
    const bool screenFace = family == QLatin1String("MS Sans Serif") || family == QLatin1String("MS Serif");
    const QString fontName = printer.choosePrintFontName(screenFace ? QStringLiteral("Times New Roman") : family);
    HINFO1::PrintFontName = fontName;
    HINFO1::PrintFontSize = qint32(24);

    PrintDocument page;
    page.startDoc();
    page.setFontName(fontName);
    auto centred = [&page](const QString &text) {
        const double printable = page.pageWidth() - page.marginLeft() - page.marginRight();
        page.setCurrentX(page.marginLeft() + printable / 2 - page.textWidth(text) / 2);
        page.printLine(text);
    };
    page.setFontSize(6);
    page.printLine(QString());
    page.setFontSize(24);
    centred(QStringLiteral("Calandar Function Printout"));
    page.printLine(QString());
    centred(EnglishDates::longDate(date()));
    page.printLine(QString());
    page.setFontSize(6);
    page.printLine(QStringLiteral("Kestrova"));
    page.printLine(QStringLiteral("Printed on ") + EnglishDates::shortDate(Services::clock().today()));
    page.setFontSize(12);
    page.endDoc();
    // No printer, or a printer that fails: nothing is said.
    (void)printer.print(page, PrintRoute::DefaultPrinter);
    HINFO1::ShowDefaultPointer();
}
