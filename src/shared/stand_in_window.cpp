/*
 * Fills an ActivityWindow frame with a raised panel that shows the row's caption, a fixed line of
 * text and an Exit button. A few details depend on objectName: the Calendar window gets a frame
 * offset and keeps print font effects, and Form3 clears HINFO1::MatchingLevel as it unloads. The
 * panel doubles as the content panel and as the only panel-colour target.
 */
#include "shared/stand_in_window.h"

#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "shared/hinfo1.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

StandInWindow::StandInWindow(const WindowRow &row, QWidget *parent) : ActivityWindow(row, parent) {}

bool StandInWindow::isCalendar() const
{
    return objectName() == QLatin1String("Calendar");
}

void StandInWindow::buildControls()
{
    // The menu item and Command1 both go through ExitCommand, so they leave the window the same
    // way.
    ControlFactory::item(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), [this] { ExitCommand(); });

    ControlFactory &make = controls();
    SSPanel1 = make.panel(client(), QStringLiteral("SSPanel1"), {0, 0, 7200, 3600});
    SSPanel1->setBevelOuter(Panel3D::BevelRaised);
    SSPanel1->setBevelWidth(2);
    // Built hidden; nothing in this file shows it.
    SSPanel1->hide();

    // The caption is read once, at build time. For rows with several buttons it therefore follows
    // the hand-over value current at that moment.
    QLabel *title = make.label(SSPanel1, QStringLiteral("Label1"), catalogueRow().caption(), {200, 400, 6800, 700},
                               Fonts::serif(20, true), ControlFactory::NoPopup);
    title->setAlignment(Qt::AlignCenter);
    QLabel *line = make.label(SSPanel1, QStringLiteral("Label2"),
                              QStringLiteral("This window is coming in a later version of Kestrova."),
                              {200, 1300, 6800, 900}, Fonts::sans(9.75), ControlFactory::NoPopup);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);

    Command1 = make.make<QPushButton>(SSPanel1, QStringLiteral("Command1"), {2850, 2600, 1500, 450},
                                      ControlFactory::NoPopup);
    Command1->setText(QStringLiteral("E&xit"));
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);
}

QWidget *StandInWindow::contentPanel() const
{
    return SSPanel1;
}

PanelColorValues StandInWindow::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {SSPanel1};
    return values;
}

ActivityWindow::FrameValues StandInWindow::frameValues() const
{
    FrameValues values;
    // Every other window keeps the default FrameValues.
    if (isCalendar()) {
        values.leftOffset = 60;
        values.keepsPrintFontEffects = true;
    }
    return values;
}

void StandInWindow::afterActivate()
{
    // Runs after every activation, so focus returns to Exit each time a dialog or window closes
    // over this one.
    Command1->setFocus();
}

void StandInWindow::beforeUnload()
{
    // Form3's Level 2 button hands over 0, so after this reset a caption lookup on that row
    // resolves to Level 2.
    if (objectName() == QLatin1String("Form3"))
        HINFO1::MatchingLevel = 0;
}
