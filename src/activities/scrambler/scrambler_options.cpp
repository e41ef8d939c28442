// The Word Scrambler's options, side panels, score panels and content picture.
#include "activities/scrambler/scrambler_window.h"
#include "platform/picture_file.h"

#include "activities/scrambler/attempt_box.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// ShowPanelPicture takes the second name only when its draw returns 2, and the first name for
// every other result; ".bmp" is added to either.
const QString kPictureNames[] = {QStringLiteral("hmm"), QStringLiteral("Ap1")};

} // namespace

// Checks the button with its signals blocked, so its toggled handler, which would call the same
// procedure, stays silent; the procedure then runs exactly once. A menu item and its radio button
// therefore lead to the same single call.
void Form6::chooseOption(QRadioButton *button, void (Form6::*procedure)(int), int index)
{
    {
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    }
    (this->*procedure)(index);
}

void Form6::ClearPlayerMenuChecks()
{
    for (QAction *item : mOPlN)
        item->setChecked(false);
}

void Form6::ClearLevelMenuChecks()
{
    for (QAction *item : mOLN)
        item->setChecked(false);
}

void Form6::FocusStartButton()
{
    if (Command2->isVisible() && Command2->isEnabled())
        Command2->setFocus();
}

// Both boxes lose their wrong mark, go back to colour 0 and take the given style before their
// captions return to the attempt names.
void Form6::resetAttemptBoxes(int style)
{
    for (AttemptBox *box : {Command3D1, Command3D2}) {
        box->setWrongMark(false);
        box->setForeColor(Colors::QBColor(0));
        box->setActiveStyle(style);
    }
    Command3D1->setCaption(QStringLiteral("First Attempt"));
    Command3D2->setCaption(QStringLiteral("Second Attempt"));
}

// index is 0-based and the game turns it into PlayerCount. The window then clears every score
// caption, hides players 3 and 4, and shows the panels for the new count; LayOutScorePanels runs
// after the count changes, so the grid matches it.
void Form6::SetPlayers(int index)
{
    game_.SetPlayers(index);
    Panel3D7->hide();
    ClearPlayerMenuChecks();
    Panel3D18->setFloodPercent(0);
    Command2->setText(QStringLiteral("&Start"));
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
    resetAttemptBoxes(0);
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D10[0]->setEnabled(true);
    for (int i : {2, 3}) {
        Panel3D10[size_t(i)]->hide();
        Panel3D8[size_t(i)]->hide();
    }
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    LayOutScorePanels();

    const bool solo = game_.PlayerCount == 1;
    // With one player the second panel becomes Accuracy, holding the accuracy bar Panel3D18, and
    // no turn text is shown.
    if (solo) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[0]->show();
        Panel3D10[1]->show();
        Panel3D10[1]->setEnabled(true);
        Panel3D18->show();
        mOPlN[0]->setChecked(true);
    } else {
        for (int i = 0; i < game_.PlayerCount; ++i)
            Panel3D10[size_t(i)]->show();
        // The menu item is found from the count, so PlayerCount must be 1 to 4 here; 2 players
        // checks the second item.
        mOPlN[size_t(game_.PlayerCount - 1)]->setChecked(true);
        Panel3D10[1]->setEnabled(false);
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D18->hide();
    }
    // Players 3 and 4 start greyed whatever the count; showTurn later enables only the panel of
    // the player on turn.
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
    Panel3D6[4]->setCaption(solo ? QString() : QStringLiteral("Player 1 Starts"));
    showCommands(Phase::NoWord);
}

// The score panels in one column of two for one player, else two by two with their borders
// overlapping; the grid's top is a share of the score area's width.
void Form6::LayOutScorePanels()
{
    const QRectF area = scaler()->designGeometry(Panel3D6[4]);
    const double w = area.width(), h = area.height();
    std::array<QRectF, 4> p;
    for (int i = 0; i < 4; ++i)
        p[size_t(i)] = scaler()->designGeometry(Panel3D10[size_t(i)]);
    const double overlap = ControlFactory::pixelsOf(15);
    // One player: the first panel's top-left sits at 27% of the area's width and 14% of its
    // height, and the second sits below it with a gap of one overlap, not overlapping.
    if (game_.PlayerCount < 2) {
        p[0].moveTo(w * 0.27, h * 0.14);
        p[1].moveTo(p[0].left(), p[0].top() + p[0].height() + overlap);
    } else {
        // Two or more players: for an area 2000 wide the grid starts 90 in and 400 down; panels 2
        // and 3 are drawn back by one overlap, so their borders coincide with panel 1's.
        p[0].moveTo(w * 0.045, w * 0.2);
        p[1].moveTo(p[0].left() + p[0].width() - overlap, p[0].top());
        p[2].moveTo(p[0].left(), p[0].top() + p[0].height() - overlap);
        p[3].moveTo(p[1].left(), p[2].top());
    }
    for (int i = 0; i < 4; ++i)
        scaler()->setDesignGeometry(Panel3D10[size_t(i)], p[size_t(i)]);
}

// index 0 is Off and 1 is On, which the game holds as TimerOption 1 and 2. The countdown panel
// shows only when the timer is on, and its figures are cleared either way.
void Form6::SetTimerOption(int index)
{
    game_.SetTimerOption(index);
    Panel3D13->setVisible(game_.TimerOption == 2);
    Label3->setText(QString());
    const bool on = game_.TimerOption == 2;
    mOT->setChecked(on);
    // The radio is checked with its signals blocked, so this call does not run again from its own
    // toggled handler.
    const QSignalBlocker quiet(Option3D2[on ? 1 : 0]);
    Option3D2[on ? 1 : 0]->setChecked(true);
}

void Form6::SetLevel(int index)
{
    game_.SetLevel(index);
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
    Panel3D2->setCaption(QString());
    // The information message is coloured with index 10, then the index goes back to 0 so the
    // boxes reset below in their usual colour.
    AttemptColorIndex = 10;
    ColorMessage();
    Panel3D3->setCaption(QStringLiteral("Information Panel"));
    AttemptColorIndex = 0;
    resetAttemptBoxes(0);
    Panel3D7->hide();
    ClearLevelMenuChecks();
    // The menu is indexed by level minus one only after isLevel accepts the level, so an
    // out-of-range level leaves every item unchecked.
    if (ScramblerWords::isLevel(game_.CurrentLevel))
        mOLN[size_t(game_.CurrentLevel - 1)]->setChecked(true);
    ShowLevelProgress();
    Panel3D17->setCaption(QStringLiteral("Level ") + QString::number(game_.CurrentLevel) + QStringLiteral("\rWords Used"));
}

void Form6::SetPlayerOption(int index)
{
    // The menu puts Next Player's check on index 1 only; any other index checks Until Wrong.
    game_.SetPlayerOption(index);
    mOPOUntil->setChecked(index != 1);
    mOPONext->setChecked(index == 1);
    FocusStartButton();
}

void Form6::ShowLevelProgress()
{
    // The game is not asked when the level has no words; the label then reads 0%.
    const int percent = game_.CurrentWordCount <= 0 ? 0 : game_.levelProgress();
    Label2->setText(QString::number(percent) + QLatin1Char('%'));
    // The gauge reads its value back from the label's text, so both always show the same figure.
    Gauge1->setValue(int(Vb::Val(Label2->text())));
}

// The focus after a switch: the attempt being typed, else the Start button.
void Form6::focusAfterSwitch()
{
    if (game_.AttemptNumber == 1)
        Command3D1->setFocus();
    else if (game_.AttemptNumber == 2)
        Command3D2->setFocus();
    else
        FocusStartButton();
}

void Form6::HelpDisplayClicked()
{
    // During the second attempt the hint appears at once; otherwise the panel only says where help
    // will appear.
    if (Check3D1->isChecked()) {
        mOHD->setChecked(true);
        game_.SetHelpDisplay(true);
        Panel3D2->setCaption(game_.AttemptNumber == 2 ? game_.CurrentHint
                                                      : QStringLiteral("Help Information will be Displayed Here."));
    } else {
        mOHD->setChecked(false);
        Panel3D2->setCaption(QStringLiteral("Help Not Selected"));
        game_.SetHelpDisplay(false);
    }
    focusAfterSwitch();
}

void Form6::ViewPanelsClicked()
{
    // Turning the panels off also hides the right-answer picture inside them; the game keeps the
    // switch inverted in PanelsHidden.
    const bool on = Check3D2->isChecked();
    mOV->setChecked(on);
    Panel3D17->setVisible(on);
    Panel3D19->setVisible(on);
    if (!on)
        Panel3D7->hide();
    game_.SetViewPanels(on);
    focusAfterSwitch();
}

void Form6::ShowPanelPicture()
{
    // The draw and the chosen name are left in HINFO1's scratch values. They are cleared only
    // after the picture is set; when the file cannot be found or read, the method returns with
    // them still in place.
    const int draw = Vb::Draw(2, Services::random().uniform());
    HINFO1::ScratchNumber = draw;
    const QString name = kPictureNames[draw == 2 ? 1 : 0];
    HINFO1::PrintColor = name;
    const QString path = ProgramFolder::findForRead(name + QStringLiteral(".bmp"));
    const QPixmap picture = readPixmap(path);
    if (path.isEmpty() || picture.isNull())
        return;
    Image2->setPicture(picture);
    HINFO1::PrintColor = QString();
    HINFO1::ScratchText.clear();
}
