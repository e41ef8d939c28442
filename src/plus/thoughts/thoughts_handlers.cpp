// The Thoughts window's draw, the rest of the story and the search panel.
#include "plus/thoughts/thoughts_window.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// Works out each control's and menu item's enabled state from commands_ and search_, and hands
// them to setCommandStates, which then runs the focus step when a focus widget is given. Call it
// after every change to those states. The Start/Next caption and menu items follow started.
void Form11::showCommands(QWidget *focus)
{
    const CommandState &s = commands_;
    const bool searching = search_.SearchActive > 0;
    // In Humorous Thoughts a set-up waits for the rest of its story before the next draw.
    const bool setUp = s.story == Story::SetUp;
    const bool drawing = !searching && !setUp;
    // The second button tells the rest of the story once the humorous arrangement or a humorous
    // draw has made it so; until then, and in General Thoughts, it is always on.
    const bool storyButton = kind_ == 1 && (s.humorousLayout || s.story != Story::NotBegun);
    const bool edit = !s.humorousLayout;
    const std::pair<QWidget *, bool> controls[] = {
        {Command1, drawing}, {Command4, !storyButton || setUp}, {Command2, s.thoughtShown}, {mEdit, edit}};
    // While the print preview shows, the Options and Edit menus are disabled as a whole.
    const std::pair<QAction *, bool> items[] = {{mO->menuAction(), !s.previewShown},
                                                {mEdit->menuAction(), edit && !s.previewShown},
                                                {mOS, !searching},
                                                {mON, drawing},
                                                {mORest, setUp},
                                                {mOP, s.thoughtShown},
                                                {mOCop, s.thoughtShown}};
    setCommandStates(controls, items, [focus] {
        if (focus)
            focus->setFocus();
    });
    Command1->setText(s.started ? QStringLiteral("&Next") : QStringLiteral("&Start"));
    mOS->setVisible(!s.started);
    mON->setVisible(s.started);
}

// The states and the focus are set first, with Command4 for the humorous kind so that Enter next
// asks for the rest of the story. The cycle check comes before the draw, so the "all displayed"
// box shows once per cycle. With no items cycleComplete is always true, so every press shows the
// box.
void Form11::StartOrNext()
{
    Panel3D2->setCaption(QString());
    commands_.thoughtShown = true;
    commands_.started = true;
    if (kind_ == 1) {
        Panel3D4->setCaption(QString());
        commands_.story = Story::SetUp;
    }
    showCommands(kind_ == 1 ? Command4 : nullptr);
    if (table_.cycleComplete()) {
        table_.startNewCycle();
        // A box that yields no value ends the press with nothing drawn.
        if (!ShowThoughtsAllDisplayed())
            return;
    }
    table_.draw([] { return Services::random().uniform(); });
    ShowThought();
}

void Form11::ShowThought()
{
    // The label stays hidden while it is refilled and resized; CentreThoughtLabel shows it again.
    Label1->hide();
    setLabelText(QString());
    setLabelText(table_.currentText());
    CentreThoughtLabel();
}

void Form11::ShowRestOfStory()
{
    // The punch line of the current slot is shown; it is empty when the file ended before it. The
    // story moving on re-enables the draw and disables Command4 and mORest.
    Panel3D4->setCaption(table_.currentPunchLine());
    commands_.story = Story::PunchLine;
    showCommands(Command1);
}

bool Form11::ShowThoughtsAllDisplayed()
{
    QString item = QStringLiteral("Thoughts");
    if (kind_ == 1) {
        // The old set-up is cleared so that it is not left on show behind the box.
        setLabelText(QString());
        item = QStringLiteral("Humorous Thoughts");
    }
    HINFO1::ShowDefaultPointer();
    return ask(QStringLiteral("All ") + item
                   + QStringLiteral(" have been displayed!\rProgram will begin randomly "
                                    "selecting \rfrom all ")
                   + item + QStringLiteral(" again."),
               IconInformation, QStringLiteral("Thoughts Function"))
        .has_value();
}

// ---------------------------------------------------------------------------------------------
// Search

void Form11::ToggleSearchCheck()
{
    // Called on both open and close, so the check mark tracks the panel rather than the clicks.
    mOSr->setChecked(!mOSr->isChecked());
}

void Form11::ToggleSearchPanel()
{
    // Copy in the pop-up is hidden at once, whichever way the panel goes.
    mOCopy->setVisible(false);
    if (Panel3D3_4->isVisible()) {
        CloseSearchPanel();
        return;
    }
    ToggleSearchCheck();
    // While the panel is open Command4 takes focus only by click, so the keyboard stays in the
    // search controls; closing restores StrongFocus.
    Command4->setFocusPolicy(Qt::ClickFocus);
    Panel3D2->setCaption(QString());
    setLabelText(QString());
    Label1->hide();
    // No draws while searching, and no print or copy while nothing is found.
    search_.SearchActive = 1;
    commands_.thoughtShown = false;
    showCommands();
    Panel3D3_4->show();
    Panel3D3_4->raise();
    // Esc now presses Close; CloseSearchPanel hands it back to Command3.
    CloseOnEscape(Command6);
    Text1->show();
    Command5->setText(QStringLiteral("&New"));
    // Focus goes to Command5 first, then to Text1 with OtherFocusReason, and that focus change
    // makes filterEvent turn Command5's caption to "&Begin".
    Command5->setFocus();
    // Searching begins at slot 1, the first used slot.
    search_.NextSearchStart = 1;
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form11::CloseSearchPanel()
{
    ToggleSearchCheck();
    Command4->setFocusPolicy(Qt::StrongFocus);
    Panel3D3_4->hide();
    Text1->clear();
    search_.SearchActive = 0;
    showCommands();
    CloseOnEscape(Command3);
    Panel3D2->setCaption(QString());
    // The focus left with the panel; on Search it would make the next Enter open the panel again.
    if (!Command1->hasFocus() && Command1->isVisible())
        Command1->setFocus(Qt::OtherFocusReason);
}

void Form11::SearchButtonClick()
{
    // "&New" always clears the box, so a click on New ends at the prompt below; a search runs only
    // from "&Begin" or "&Next" with text present.
    if (Command5->text() == QLatin1String("&New")) {
        Text1->clear();
        Panel3D2->setCaption(QString());
        Command5->setText(QStringLiteral("&Begin"));
    }
    if (!Text1->text().isEmpty()) {
        SearchThoughtsStep();
        return;
    }
    setMessage(QStringLiteral("Please Enter Search Text!"));
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form11::SearchThoughtsStep()
{
    const QString text = Text1->text();
    // The display is cleared only while the panel is open; a step with SearchActive at 0 returns 0
    // below and changes nothing else.
    if (search_.SearchActive > 0) {
        Panel3D2->setCaption(QString());
        setLabelText(QString());
    }
    const int found = SearchThoughts(table_, search_, text);
    if (found == 0)
        return;
    if (found < 0) {
        ShowNoMatch();
        return;
    }
    ShowThought();
    // "&Next" means that the following click continues from the hit, while print and copy become
    // available.
    Command5->setText(QStringLiteral("&Next"));
    commands_.thoughtShown = true;
    showCommands();
}

void Form11::ShowNoMatch()
{
    // NoMatchText comes from SearchThoughts; print and copy go off, and "&New" makes the next
    // click start afresh.
    setMessage(search_.NoMatchText);
    commands_.thoughtShown = false;
    showCommands();
    Command5->setText(QStringLiteral("&New"));
    EndSearchDisplay();
}

void Form11::EndSearchDisplay()
{
    Label1->hide();
    Command5->setFocus();
}
