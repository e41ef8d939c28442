/*
 * Gives the shared frame the least content it can work on: a hidden panel with a single Exit
 * button, wired like the menu's Exit item. It reports what the frame asks of it through public
 * fields that tests set before opening and read afterwards.
 */
#include "probe_window.h"

#include "platform/widgets/panel3d.h"

#include <QMenu>
#include <QPushButton>

ProbeWindow::ProbeWindow(const WindowRow &row, QWidget *parent) : ActivityWindow(row, parent) {}

void ProbeWindow::buildControls()
{
    ControlFactory::item(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), [this] { ExitCommand(); });
    SSPanel1 = controls().panel(client(), QStringLiteral("SSPanel1"), {0, 0, 7200, 3600});
    SSPanel1->hide();
    Command1 = controls().make<QPushButton>(SSPanel1, QStringLiteral("Command1"), {2850, 2600, 1500, 450},
                                            ControlFactory::NoPopup);
    Command1->setText(QStringLiteral("E&xit"));
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);
}

QWidget *ProbeWindow::contentPanel() const
{
    return SSPanel1;
}

PanelColorValues ProbeWindow::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {SSPanel1};
    return values;
}

void ProbeWindow::afterActivate()
{
    Command1->setFocus();
}

bool ProbeWindow::askBeforeLeaving(ExitRoute route)
{
    // The route is recorded before whileAsking runs, so a step run during the question already
    // sees it. Returning false when cancelsExit is set keeps the window open.
    exitRoutes << route;
    if (whileAsking)
        whileAsking();
    return !cancelsExit;
}

WindowRow probeRow()
{
    return {"ProbeWindow", "Probe", WindowKind::Activity, 2002, false, false, {}, {}};
}
