// The Matching Game's performance report: the one-player games played since the window opened.
#include "activities/matching/matching_window.h"

#include "platform/fonts.h"
#include "platform/panel3d.h"

#include <QAction>
#include <QPushButton>

void Form3::buildReport()
{
    ControlFactory &make = controls();
    Panel3D18 = make.panel(SSPanel1, QStringLiteral("Panel3D18"), {2480, 530, 5100, 4600});
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    Panel3D18->setAlignment(Panel3D::CenterTop);
    Panel3D18->setFont(Fonts::sans(9.75, true));
    Panel3D18->setBevelWidth(2);
    Command5 = make.button(Panel3D18, QStringLiteral("Command5"), QStringLiteral("&Close"), {1950, 4020, 1200, 400},
                           font());
    Command5->setAutoDefault(true);
    connect(Command5, &QPushButton::clicked, this, [this] { CloseReportClick(); });
    Panel3D18->hide();
}

void Form3::ToggleReportCheck()
{
    mOPR->setChecked(!mOPR->isChecked());
}

void Form3::PerformanceReportClick()
{
    if (Panel3D18->isVisible()) {
        CloseReportClick();
        return;
    }
    OpenReport();
}

void Form3::OpenReport()
{
    ToggleReportCheck();
    setCancelButton(Command5);
    TwipsRect place = rectOf(Panel3D18);
    const TwipsRect board = rectOf(Panel3D1);
    place.top = board.top + (game_.level() == 1 ? 45 : 430);
    place.left = 0.265 * board.width;
    setRect(Panel3D18, place);
    Panel3D18->show();
    Panel3D18->raise();
    Command5->setFocus();
}

void Form3::CloseReportClick()
{
    ToggleReportCheck();
    Panel3D18->hide();
    setCancelButton(Command1);
}
