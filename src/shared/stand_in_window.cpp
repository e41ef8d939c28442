#include "shared/stand_in_window.h"

#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "shared/hinfo1.h"
#include "shared/window_registry.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

QList<StandInWindow::Kind> StandInWindow::kinds()
{
    return {
        {QStringLiteral("Form25"), QStringLiteral("Crossword Puzzles"), 2, 2002, true},
        {QStringLiteral("Form44"), QStringLiteral("Famous Quotes"), 3, 2020, true},
        {QStringLiteral("Hangman"), QStringLiteral("Hangman"), 4, 2005, true},
        {QStringLiteral("Form9"), QStringLiteral("Knowledge Tic-Tac-Toe"), 5, 2008, true},
        {QStringLiteral("Form3"), QStringLiteral("Matching Game"), 6, 2006, true},
        {QStringLiteral("Form6"), QStringLiteral("Word Scrambler"), 8, 2010, true},
        {QStringLiteral("Bday"), QStringLiteral("Birthyear Information"), 9, 2001, false},
        {QStringLiteral("Form11"), QStringLiteral("Thoughts"), 10, 2007, false},
        {QStringLiteral("Zcalandar1"), QStringLiteral("The Daily Planner"), 12, 2003, false},
        {QStringLiteral("ToDo1"), QStringLiteral("To Do List"), 13, 2009, false},
        {QStringLiteral("DateF"), QStringLiteral("Date Function"), 14, 2004, false},
        {QStringLiteral("Calendar"), QStringLiteral("Calendar Maker"), 15, 3080, false},
    };
}

StandInWindow::StandInWindow(const Kind &kind, QWidget *parent) : ActivityWindow(parent), kind_(kind)
{
    setObjectName(kind.name);
    const bool matching = kind.name == QLatin1String("Form3");
    const bool thoughts = kind.name == QLatin1String("Form11");
    const bool calendar = kind.name == QLatin1String("Calendar");

    // The hand-overs of the windows that read them at load.
    int ownButton = kind.ownButton;
    QString caption = kind.caption;
    if (matching) {
        const bool level1 = HINFO1::MatchingLevel == 1;
        ownButton = level1 ? 6 : 7;
        caption = level1 ? QStringLiteral("Matching Game - Level 1") : QStringLiteral("Matching Game - Level 2");
        HINFO1::SwitchCode = 0;
    } else if (thoughts) {
        const bool humorous = HINFO1::ThoughtsKind == 1;
        ownButton = humorous ? 11 : 10;
        caption = humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("General Thoughts");
        HINFO1::SwitchCode = 0;
    } else if (calendar) {
        HINFO1::SwitchCode = 0;
    }
    setWindowTitle(caption);

    PlaceActivityWindow();
    YieldEvents();
    ApplyBackgroundLoad();
    YieldEvents();
    QList<int> own{ownButton};
    if (!matching)
        own << 16;
    if (!kind.isActivity)
        own << 17;
    DisableOwnButtons(own);
    ApplyToolbarStates();

    QAction *exit = mO->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mOExit"));
    connect(exit, &QAction::triggered, this, [this] { ExitCommand(); });

    SSPanel1 = new Panel3D(client());
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setBevelOuter(Panel3D::BevelRaised);
    SSPanel1->setBevelWidth(2);
    Twips::place(SSPanel1, 0, 0, 7200, 3600);
    SSPanel1->hide();

    auto *title = new QLabel(caption, SSPanel1);
    title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    Twips::place(title, 200, 400, 6800, 700);

    auto *line = new QLabel(QStringLiteral("This window is coming in a later version of Kestrova."), SSPanel1);
    line->setObjectName(QStringLiteral("Label2"));
    QFont lineFont(QStringLiteral("MS Sans Serif"));
    lineFont.setPointSizeF(9.75);
    line->setFont(lineFont);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    Twips::place(line, 200, 1300, 6800, 900);

    Command1 = new QPushButton(QStringLiteral("E&xit"), SSPanel1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 2850, 2600, 1500, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
    CloseOnEscape(Command1);
    AddPopupControl(SSPanel1);

    PanelColorValues panelValues;
    panelValues.targets = {SSPanel1};
    LoadPanelColor(panelValues);
    if (!calendar) {
        HINFO1::PrintFontUnderline = false;
        HINFO1::PrintFontStrikethru = false;
    }
    vsElasticLight1->captureAll();
}

void StandInWindow::Activate()
{
    RestoreMainToolbar();
    CentreContentPanel(SSPanel1, 255, kind_.name == QLatin1String("Calendar") ? 60 : 30);
    ApplyBackgroundActivate();
    if (isClosing())
        return;
    SSPanel1->show();
    Command1->setFocus();
    HINFO1::ShowDefaultPointer();
}

bool StandInWindow::Unload()
{
    if (kind_.name == QLatin1String("Form3"))
        HINFO1::MatchingLevel = 0;
    return ActivityWindow::Unload();
}

void StandInWindow::FamilyNamesCommand()
{
    if (auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(QStringLiteral("Form12"))))
        runModal(dialog);
}
