// The game options of the Famous Quotes window and the showing of its model.
#include "activities/quotes/quotes_window.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

void Form44::uncheckModeOptions()
{
    for (QRadioButton *o : Option3D3) {
        // An auto-exclusive radio button cannot be unchecked while it is the checked one, so
        // exclusivity is dropped around the change and restored after it. The blocker keeps the
        // option's handlers from hearing it.
        o->setAutoExclusive(false);
        const QSignalBlocker block(o);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void Form44::OnePanelCommand()
{
    // The One Panel frame height is restored only when one was recorded; otherwise the frame and
    // Panel3D20 stay as they are.
    if (OnePanelFrameHeight > 0) {
        setFrameHeight(OnePanelFrameHeight);
        Panel3D20->hide();
    }
    // The reset comes before the new option is applied, so that what ApplyGameOption sets is not
    // wiped again. Unlike Two Panels, choosing One Panel again restarts it.
    RestartGameOption();
    ApplyGameOption(OnePanel);
    mOOpt1->setChecked(true);
    setOptionSilently(Option3D3[1]);
    SetPlacementMode(1);
    ShowStartCommand();
    Label4->hide();
    Label5->hide();
}

void Form44::TwoPanelsCommand()
{
    // Choosing the game already in play starts nothing. It only marks the menu entry again and
    // keeps the round as it stands.
    if (game_.GameOption == TwoPanels) {
        mOOpt2->setChecked(true);
        return;
    }
    Panel3D27->resize(0, Panel3D27->height());
    RestartGameOption();
    // Two Panels leaves every mode option unchecked, and One Panel does not.
    uncheckModeOptions();
    ApplyGameOption(TwoPanels);
    // ApplyGameOption turns Panel3D15 into the error caption only outside Two Panels, so the
    // accuracy bar is set up here, after it.
    Panel3D15->setFloodType(Panel3D::LeftToRight);
    Panel3D15->setFloodShowPct(true);
    Panel3D14->setCaption(QStringLiteral("Accuracy"));
    // Two Panels does not pass through ShowErrorCounter, so the boxes are hidden here.
    HideAllBoxes();
    Label4->hide();
    Label5->hide();
    mOOpt2->setChecked(true);
    // When no Two Panels height has been recorded, a fixed 3045 is used.
    setFrameHeight(TwoPanelFrameHeight > 0 ? TwoPanelFrameHeight : 3045);
    setOptionSilently(Option3D3[1]);
    SetPlacementMode(1);
    ShowStartCommand();
}

void Form44::RestartGameOption()
{
    // The model is reset first. The window then clears the shared scratch values, puts Option3D4
    // back on its first choice without its handler, and closes the report and errors overlays.
    game_.RestartGameOption();
    HINFO1::ScratchText.clear();
    HINFO1::PrintColor = TaggedValue();
    setOptionSilently(Option3D4[0]);
    HideReport();
    Panel3D26->setCaption(QStringLiteral("1"));
    closeOverlay(Overlay::Errors);
}

void Form44::ApplyGameOption(int option)
{
    game_.ApplyGameOption(option);
    HINFO1::ScratchInteger = option;
    const int g = option;
    // A new game gives back part of what display options left without their OK hold off.
    leaveDisplayOptions();
    options_.gameOptionChosen();
    // Only Two Panels gives Panel3D15 an inset bevel, since only there does it show a bar.
    Panel3D15->setBevelInner(g == TwoPanels ? Panel3D::BevelInset : Panel3D::BevelNone);
    Panel3D5->setFloodPercent(0);
    Panel3D27->hide();
    UncheckGameOptions();
    // Each new game starts with the timer's first option.
    setOption(Option3D1[0], [this] { SetTimerOption(0); });
    // Word Entry starts at the first words-per-box choice. The other games start at the third,
    // which is also applied directly on the model and menu.
    if (g == WordEntry) {
        Panel3D11->setCaption(QStringLiteral("# Entries"));
        setOption(Option3D2[0], [this] { SetWordsPerBox(0); });
    } else {
        Panel3D11->setCaption(QStringLiteral("# Moves"));
        setOption(Option3D2[2], [this] { SetWordsPerBox(2); });
        SetWordsPerBox(2);
    }
    // Panel3D20 belongs to Two Panels alone. The other games show the error counter instead, which
    // also hides every box.
    if (g == TwoPanels) {
        Panel3D20->show();
    } else {
        Panel3D20->hide();
        ShowErrorCounter();
    }
    // A new game, with no round yet.
    setPhase(Phase::Ready);
    // The directions are placed before showGame, because showGame does not touch slot 66.
    ShowPanelDirections();
    showGame();
}

void Form44::ShowPanelDirections()
{
    Panel3D1->setCaption(QString());
    Panel3D19->setCaption(QString());
    const int g = game_.GameOption;
    QString upper;
    // The texts break lines with '\r'. These become '\n' when the label takes them.
    if (g == WordEntry)
        upper = QStringLiteral("Depending on words selected,\rWord Boxes will appear in which\r"
                               "you type the correct word, with\rcorrect punctuation if required.");
    else if (g == OnePanel)
        upper = QStringLiteral("In this Panel You Click or Drag\rthe Word Box to\r Where You Desire the Word(s) \r"
                               "to be Displayed.");
    else
        upper = QStringLiteral("In this Panel You Drag or Click\rthe Word Box From Below to\r"
                               "Where You Desire the Word(s)\rto be Displayed.");
    // The label is centred across the panel. Its top is given in design units and turned into
    // pixels through the twips of one pixel, then scaled. For example, if a pixel were 15 twips, a
    // top of 600 would be 40 px, or 60 px at a scale of 1.5.
    auto place = [this](QLabel *label, const QString &text, QWidget *panel, double top) {
        label->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // The label's width must fit its text before it is read for centring.
        label->adjustSize();
        // The top is a design place: in the full-screen display it scales with the panel.
        const QRectF design = scaler()->designGeometry(panel);
        // A scale of 1 is used when the scaler is off or has no design height, which also avoids
        // dividing by zero.
        const double scale = scaler()->isEnabled() && design.height() > 0 ? panel->height() / design.height() : 1.0;
        TwipsRect r = ControlFactory::shown(label);
        r.left = ControlFactory::twipsOf((panel->width() - label->width()) / 2);
        r.top = ControlFactory::twipsOf(qRound(top / ControlFactory::twipsOf(1) * scale));
        controls().placeShown(label, r);
        label->show();
        // Raised so the directions sit over the boxes of the panel.
        label->raise();
    };
    // The design tops are 600 in Two Panels, 2015 in One Panel and 2190 in Word Entry.
    place(Label1[66], upper, Panel3D1, g == TwoPanels ? 600 : g == OnePanel ? 2015 : 2190);
    // Only Two Panels uses the lower panel's direction slot, filled from Verdict.
    if (g == TwoPanels)
        place(Label2[66], game_.Verdict, Panel3D2, 300);
    else
        Label2[66]->hide();
}

void Form44::UncheckGameOptions()
{
    mOOpt1->setChecked(false);
    mOOpt2->setChecked(false);
    // The submenu's own mark only: the last Word Entry rule stays checked until another is chosen.
    mOOpt3->menuAction()->setChecked(false);
    // Panel3D6 and Command19 are hidden with the marks; Word Entry shows Panel3D6 again where it
    // needs it.
    Panel3D6->hide();
    Command19->hide();
}

void Form44::ShowStartCommand()
{
    showGame();
    // Focus is given only to a visible, enabled Start button.
    if (Command1->isVisible() && Command1->isEnabled())
        Command1->setFocus();
}

void Form44::ShowErrorCounter()
{
    // Panel3D15 goes back to a plain caption with no bar, which showGame fills from ErrorsText.
    Panel3D15->setFloodType(Panel3D::FloodNone);
    Panel3D15->setFloodShowPct(false);
    Panel3D14->setCaption(QStringLiteral("# Errors"));
    HideAllBoxes();
}

void Form44::HideAllBoxes()
{
    game_.HideBoxes();
    // Only slots 0 to 65 are hidden. Slot 66, the direction label, is left to ShowPanelDirections.
    for (int i = 0; i < QuotesGame::BoxSlots - 1; ++i) {
        Label1[size_t(i)]->hide();
        Label2[size_t(i)]->hide();
    }
}

void Form44::SetWordsPerBox(int index)
{
    game_.SetWordsPerBox(index);
    // Exactly one of the four words-per-box menu entries stays checked.
    for (int i = 0; i < 4; ++i)
        mOW1[size_t(i)]->setChecked(i == index);
}

void Form44::SetTimerOption(int index)
{
    game_.SetTimerOption(index);
    // The countdown panel and the timer menu mark follow the model's TimerOption after it has
    // taken the index. They show only when it reads 2.
    Panel3D5->setVisible(game_.timer.TimerOption == 2);
    Label7->clear();
    Panel3D5->setFloodPercent(0);
    mOT->setChecked(game_.timer.TimerOption == 2);
}

void Form44::SetPlacementMode(int mode)
{
    // Mode 0 is click and 1 is drag. The view is shown again because a box's focus policy depends
    // on the mode.
    mOMClick->setChecked(mode == 0);
    mOMDrag->setChecked(mode == 1);
    game_.SetPlacementMode(mode);
    showGame();
}

// ---------------------------------------------------------------------------------------------
// Showing the model

void Form44::showBox(QLabel *label, const WordBox &box, const BoxGrid &grid, int i)
{
    label->setText(box.caption);
    // A style sheet costs a restyle of the box even when it is the same text, and the 132 boxes
    // are shown several times over while the window opens: a box gets its colours when it shows
    // and when they change, no more.
    if (box.visible) {
        const QString fore = Colors::toQColor(Colors::QBColor(box.fore)).name();
        const QString sheet = QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid black; }"
                                             "QLabel:focus { border: 2px dashed %1; }")
                                  .arg(fore, Colors::toQColor(Colors::QBColor(box.back)).name());
        // Only a changed sheet is set, so a box shown again with the same colours is not restyled.
        if (label->styleSheet() != sheet)
            label->setStyleSheet(sheet);
    }
    // In click mode the keyboard clicks the boxes as the mouse does; Word Entry has its own keys.
    const bool keyboard = game_.DragMode == 0 && game_.GameOption != WordEntry;
    label->setFocusPolicy(keyboard ? Qt::TabFocus : Qt::NoFocus);
    // A box that loses its keyboard focus policy while focused passes the focus to the round
    // button, so that it does not stay on a box that no longer takes it.
    if (!keyboard && label->hasFocus())
        Command1->setFocus();
    // Only a visible box inside the current BoxCount is placed. A hidden box keeps its last
    // geometry.
    if (box.visible && i < game_.BoxCount) {
        const QRect r = grid.boxRect(i);
        controls().placeShown(label, {double(r.left()), double(r.top()), double(r.width()), double(r.height())});
    }
    label->setVisible(box.visible);
}

void Form44::showGame()
{
    for (int i = 0; i < QuotesGame::BoxSlots - 1; ++i) {
        showBox(Label1[size_t(i)], game_.upper[size_t(i)], game_.grid, i);
        showBox(Label2[size_t(i)], game_.lower[size_t(i)], game_.grid, i);
    }
    Panel3D10->setCaption(game_.Selection);
    Panel3D10->setFont(Fonts::sans(game_.SelectionFontSize, true));
    Panel3D10->setForeColor(Colors::QBColor(game_.StatusColor));
    Panel3D23->setCaption(game_.PromptText);
    Panel3D23->setVisible(game_.PromptShown);
    for (int i = 0; i < 3; ++i) {
        ResultPanels[size_t(i)]->setCaption(game_.ResultTexts[i]);
        ResultPanels[size_t(i)]->setVisible(game_.ResultCountsShown);
    }
    Panel3D13->setCaption(game_.MovesText);
    // Panel3D15 serves two games: in Two Panels it is an accuracy bar with no caption, and
    // elsewhere it is a caption with an empty bar.
    if (game_.GameOption == TwoPanels) {
        Panel3D15->setCaption(QString());
        Panel3D15->setFloodPercent(game_.AccuracyBar);
    } else {
        Panel3D15->setFloodPercent(0);
        Panel3D15->setCaption(game_.ErrorsText);
    }
    Label7->setText(game_.TimeLabel);
    Command1->setText(game_.RoundButton);
    Command3->setText(game_.CheckButton);
}
