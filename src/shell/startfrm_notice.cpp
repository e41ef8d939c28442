// The main window's notice of today's appointment in the planner.
#include "shell/startfrm.h"

#include "core/english_dates.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/planner_year_file.h"
#include "shared/window_catalogue.h"

#include <QLabel>
#include <QPushButton>

void Startfrm::buildNotice()
{
    // The notice keeps its size whatever the main window's: a factory without a scaler places it.
    ControlFactory make;
    SSPanel2 = make.panel(central_, QStringLiteral("SSPanel2"), {180, 300, 2850, 1560}, ControlFactory::NoPopup);
    SSPanel2->hide();

    const QFont plain = Fonts::sans(8.25);
    auto label = [&](const char *name, double l, double t, double w, double h, Qt::Alignment a) {
        QLabel *lab =
            make.label(SSPanel2, QString::fromLatin1(name), QString(), {l, t, w, h}, plain, ControlFactory::NoPopup);
        lab->setAlignment(a | Qt::AlignTop);
        lab->setWordWrap(true);
        lab->setAttribute(Qt::WA_TranslucentBackground);
        return lab;
    };
    Label2 = label("Label2", 210, 400, 2595, 270, Qt::AlignLeft);
    Label4 = label("Label4", 1930, 400, 730, 363, Qt::AlignRight);
    Label3 = label("Label3", 195, 660, 2505, 465, Qt::AlignHCenter);
    Label3->setText(QStringLiteral("Today you have an appointment or activity listed in The Daily Planner."));
    // Label5 lies over the whole panel only to take the right button for the Options pop-up.
    Label5 = label("Label5", 60, 150, 3015, 1425, Qt::AlignLeft);
    Label5->lower();
    auto button = [&](const char *name, const char *caption, double l) {
        return make.button(SSPanel2, QString::fromLatin1(name), QString::fromUtf8(caption), {l, 1100, 1000, 345}, plain,
                           ControlFactory::NoPopup);
    };
    Command2 = button("Command2", "&View", 300);
    Command3 = button("Command3", "&Close", 1545);
    // The message wraps to more lines than its 465 twips hold: the buttons, and the panel with
    // them, move down so that no line hides behind them.
    const int textBottom = Label3->y() + Label3->heightForWidth(Label3->width());
    const int shift = qMax(0, textBottom + ControlFactory::pixelsOf(60) - Command2->y());
    const auto twips = [](int px) { return ControlFactory::twipsOf(px); };
    make.resize(Label3, twips(Label3->width()), twips(textBottom - Label3->y()));
    for (QWidget *b : {Command2, Command3})
        make.move(b, twips(b->x()), twips(b->y() + shift));
    for (QWidget *w : {static_cast<QWidget *>(SSPanel2), static_cast<QWidget *>(Label5)})
        make.resize(w, twips(w->width()), twips(w->height() + shift));
    connect(Command2, &QPushButton::clicked, this, &Startfrm::ViewAppointment);
    connect(Command3, &QPushButton::clicked, this, &Startfrm::CloseAppointment);
    for (QWidget *w : {static_cast<QWidget *>(SSPanel2), static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3)})
        w->installEventFilter(this);
}

void Startfrm::placeNotice()
{
    // The notice sits 300 twips below the toolbar, or below the top of the client area when the
    // toolbar is hidden; the client widget already starts below the toolbar.
    ControlFactory().move(SSPanel2, 180, 300);
}

// ---------------------------------------------------------------------------------------------
// Appointment notice

void Startfrm::CheckTodaysAppointment()
{
    if (AppointmentChecked == 1)
        return;
    AppointmentChecked = 1;
    const QDate today = Services::clock().today();
    Label2->setText(EnglishDates::format(today, QStringLiteral("mmmm d, yyyy")));
    TodayKey = PlannerDayKey(today);
    const std::optional<PlannerDayRecord> record = ReadPlannerDay(today.year(), TodayKey);
    if (!record || !record->isSaved())
        return;
    NoticePending = 0;
    for (int slot = 1; slot <= PlannerDayRecord::Slots; ++slot) {
        if (!record->entry(slot).isEmpty()) {
            NoticePending = 1;
            break;
        }
    }
}

void Startfrm::ViewAppointment()
{
    OpenWindowOfButton(WindowCatalogue::buttonOf(QStringLiteral("Zcalandar1")));
    SSPanel2->hide();
}

void Startfrm::CloseAppointment()
{
    SSPanel2->hide();
}

void Startfrm::ClockTick()
{
    Label4->setText(EnglishDates::clockTime(Services::clock().now().time()));
}
