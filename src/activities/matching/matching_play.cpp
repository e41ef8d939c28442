// The Matching Game window's play: Start and the deal on the board, the two picks of a turn,
// the match panel, misses with their pause and exchange, the game end, and the option choices.
#include "activities/matching/matching_pictures.h"
#include "activities/matching/matching_window.h"

#include "platform/colors.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

// Indices passed to Colors::QBColor for the status, player and card colours below.
enum Palette { Black = 0, Blue = 1, Magenta = 5, LightBlue = 9, LightRed = 12 };

bool playsAClip(const QString &setting)
{
    // Any setting other than "10" and "99" counts as a clip; a miss then pauses 1 second instead
    // of 2, and a match also sets the I-beam pointer.
    return setting != QLatin1String("10") && setting != QLatin1String("99");
}

} // namespace

int Form3::pictureAt(int position) const
{
    // Gives 0 for a position out of range or a picture control that is hidden, as when pictures
    // are not dealt face up.
    if (position < 0 || position >= MatchingGame::PositionCount || Image2[size_t(position)]->isHidden())
        return 0;
    return Image2[size_t(position)]->picture();
}

void Form3::setCancelButton(QPushButton *button)
{
    CloseOnEscape(button);
}

void Form3::ShowStatus(const QString &text, int colorIndex)
{
    Panel3D2->setForeColor(Colors::QBColor(colorIndex));
    Panel3D2->setCaption(text);
}

void Form3::FocusStart()
{
    if (Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus();
}

void Form3::showGauge(int percent)
{
    Panel3D11->setFloodPercent(percent);
}

void Form3::showPicture(int position, int picture)
{
    Image2[size_t(position)]->setPicture(picture);
    Image2[size_t(position)]->show();
}

// ---------------------------------------------------------------------------------------------
// Options

void Form3::SetCardSource(int index)
{
    // All three items are cleared first. Card source 1 ticks the family-names item, 2 ticks
    // mONCom, and any other value ticks the pictures item.
    game_.SetCardSource(index);
    for (QAction *item : {mONFam, mONCom, mONPic})
        item->setChecked(false);
    (game_.CardSource == 1 ? mONFam : game_.CardSource == 2 ? mONCom : mONPic)->setChecked(true);
}

void Form3::SetExchangeOption(int index)
{
    game_.SetExchangeOption(index);
    for (QAction *item : mOExItems)
        item->setChecked(false);
    // ExchangeOption counts from 1, so option 1 ticks mOExItems[0].
    mOExItems[size_t(game_.ExchangeOption - 1)]->setChecked(true);
}

void Form3::ClearPlayerChecks()
{
    for (QAction *item : mOPItems)
        item->setChecked(false);
}

// Runs after game_.SetPlayerCount because the layout and the captions read the new count. Example
// with three players: Panel3D3[0] to [2] are shown, [3] stays hidden, and Panel3D3[4] is hidden by
// PlacePlayerPanels.
void Form3::SetPlayerCount(int index)
{
    game_.SetPlayerCount(index);
    showGauge(0);
    for (int k = 1; k < 4; ++k) {
        Panel3D3[size_t(k)]->hide();
        Panel3D9[size_t(k)]->hide();
    }
    PlacePlayerPanels();
    const bool alone = game_.PlayerCount == 1;
    Panel3D3[0]->setCaption(alone ? QStringLiteral("No. of Tries") : QStringLiteral("Player 1"));
    Panel3D9[0]->hide();
    ClearPlayerChecks();
    mOPItems[size_t(game_.PlayerCount - 1)]->setChecked(true);
    for (int k = 0; k < game_.PlayerCount; ++k)
        Panel3D3[size_t(k)]->show();
    Panel3D4->setCaption(alone ? QString() : QStringLiteral("Player 1 Starts"));
    // New players begin afresh: the last game's panels no longer stand out.
    if (phase_ == Phase::Over)
        setPhase(Phase::Ready);
    else
        showCommands();
}

// ---------------------------------------------------------------------------------------------
// Start and the reset

void Form3::setPhase(Phase phase, QWidget *focusBefore)
{
    phase_ = phase;
    showCommands(focusBefore);
}

// The flag given to setCommandStates for each control follows the phase. During play, only the
// current player's panel (CurrentPlayer counts from 1) and the backs of dealt positions are set.
// When Ready, only the first player panel is set, and when Over, all four are. The report button
// and its menu item are set only outside play with a single player.
void Form3::showCommands(QWidget *focusBefore)
{
    const bool playing = phase_ == Phase::Playing;
    const bool report = !playing && game_.PlayerCount == 1;
    std::vector<std::pair<QWidget *, bool>> controls{
        {Command2, !playing}, {Frame3D1[1], !playing}, {Frame3D1[2], !playing},     {Frame1, !playing},
        {SSFrame1, !playing}, {Command4, report},      {Option3D3[0], familyNames_}};
    // The player panels show whose turn it is; once a game is over they all stand out again.
    for (int k = 0; k < 4; ++k)
        controls.emplace_back(Panel3D3[size_t(k)],
                              phase_ == Phase::Over || k == (playing ? game_.CurrentPlayer - 1 : 0));
    for (int i = 0; i < MatchingGame::PositionCount; ++i)
        controls.emplace_back(cmdCommand[size_t(i)], playing && i < game_.positions());
    const std::pair<QAction *, bool> items[] = {{mOS, !playing},
                                                {mOEx->menuAction(), !playing},
                                                {mON->menuAction(), !playing},
                                                {mOP->menuAction(), !playing},
                                                {mOPR, report},
                                                {mOSO, !playing},
                                                {mONames, !playing},
                                                {mONFam, familyNames_}};
    setCommandStates(controls, items);
    for (const char *key : {"16", "17"})
        Toolbar1->setButtonEnabled(QString::fromLatin1(key), !playing);
    // If a change of command states moved the focus during play, the window takes it back, so
    // Enter or Space lands on no button.
    if (playing && focusWidget() != focusBefore)
        setFocus(Qt::OtherFocusReason);
}

void Form3::StartGame()
{
    // A second Start during play does nothing.
    if (phase_ == Phase::Playing)
        return;
    HINFO1::ShowBusyPointer();

    Panel3D4->setForeColor(Colors::QBColor(Black));
    Panel3D4->setCaption(game_.PlayerCount >= 2 ? QStringLiteral("Player 1 Starts") : QString());
    // Clears the underline that EndGame put on the status panel.
    QFont status = Panel3D2->font();
    status.setUnderline(false);
    Panel3D2->setFont(status);

    // The board is reset before Deal, so the faces and pictures shown below are those of the new
    // deal.
    ResetGame();
    game_.Deal(&Form3::FamilyName);
    for (int i = 0; i < game_.positions(); ++i) {
        // Only when PictureDeal is 1 are the dealt pictures shown; otherwise every dealt picture
        // control is hidden.
        if (game_.PictureDeal == 1)
            showPicture(i, game_.CardFace[size_t(i)].toInt());
        else
            Image2[size_t(i)]->hide();
    }
    HINFO1::ScratchNumber = 0;
    // However Start came, the window takes the focus: left on a card or Exit, or handed on as
    // Start and the report's Close go, a stray Enter or Space would pick or end the game.
    setPhase(Phase::Playing);
    setFocus(Qt::OtherFocusReason);
    HINFO1::ShowDefaultPointer();
}

void Form3::ResetGame()
{
    // No access key while a game runs: the cards use the letters, X among them.
    Command1->setText(QStringLiteral("Exit"));
    showGauge(0);
    // Closing the report through CloseReportClick also clears its menu tick and makes Exit the
    // Escape button again.
    if (Panel3D18->isVisible())
        CloseReportClick();

    game_.ResetGame();
    Panel3D3[0]->setCaption(game_.PlayerCount == 1 ? QStringLiteral("No. of Tries") : QStringLiteral("Player 1"));
    ShowStatus(QStringLiteral("Start"), Blue);
    for (int i = 0; i < game_.positions(); ++i) {
        QPushButton *back = cmdCommand[size_t(i)];
        // The '&' makes each card's letter its button's access key, the same letter that
        // filterEvent maps to this place.
        back->setText(QLatin1Char('&') + MatchingGame::accessLetter(i));
        back->show();
        Panel3D6[size_t(i)]->setForeColor(Colors::QBColor(Black));
        Panel3D6[size_t(i)]->show();
    }
    for (Panel3D *score : Panel3D9)
        score->setCaption(QString());
}

// ---------------------------------------------------------------------------------------------
// A pick

void Form3::CardClick(int index)
{
    // One pair at a time: a click that arrives while a pair is resolved waits its turn.
    if (resolving_) {
        // Clicks are queued in arrival order and drained below.
        waitingClicks_.append(index);
        return;
    }
    resolving_ = true;
    // When survives returns false the method returns at once, without clearing resolving_ or
    // running the queued clicks.
    if (!survives([this, index] { resolvePick(index); }))
        return;
    resolving_ = false;
    // Each queued click runs as a fresh CardClick; clicks that arrive meanwhile queue again and
    // that inner call drains them.
    while (!waitingClicks_.isEmpty())
        if (!survives([this] { CardClick(waitingClicks_.takeFirst()); }))
            return;
}

void Form3::RevealCard(int i)
{
    cmdCommand[size_t(i)]->hide();
    Panel3D6[size_t(i)]->setCaption(QStringLiteral("   "));
    Panel3D6[size_t(i)]->show();
    // In picture mode the caption is a single space, because the picture shows the face; otherwise
    // the face text itself is shown.
    Panel3D6[size_t(i)]->setCaption(game_.CardSource == MatchingGame::Pictures ? QStringLiteral(" ")
                                                                              : game_.CardFace[size_t(i)]);
}

void Form3::resolvePick(int i)
{
    if (Panel3D19->isVisible())
        Panel3D19->hide();
    // Read from PickNumber before PickCard is called: 1 means this is the turn's second pick.
    const bool secondPick = game_.PickNumber == 1;
    // An index outside the board sends an empty caption with it to PickCard.
    const QString caption = i >= 0 && i < MatchingGame::PositionCount ? cmdCommand[size_t(i)]->text() : QString();
    const MatchingGame::PickResult result = game_.PickCard(i, caption);
    // A refused pick beeps, sets the status back to Select and reveals nothing.
    if (result == MatchingGame::PickResult::Refused) {
        Services::sound().beep();
        ShowStatus(QStringLiteral("Select"), Blue);
        ShowAccuracy();
        HINFO1::ShowDefaultPointer();
        return;
    }
    QWidget *const focusBefore = focusWidget();
    if (!secondPick)
        ShowStatus(QStringLiteral("Again"), Magenta);
    RevealCard(i);
    // After the second pick, and wherever a picked card hid with the focus, the window holds it:
    // on Exit or a card a stray Enter or Space would end the game or pick.
    if (secondPick || focusWidget() != focusBefore)
        setFocus(Qt::OtherFocusReason);
    // After the first pick only the accuracy is updated; the turn waits for the second pick.
    if (result == MatchingGame::PickResult::First) {
        ShowAccuracy();
        HINFO1::ShowDefaultPointer();
        return;
    }

    if (result == MatchingGame::PickResult::Match) {
        Panel3D2->setForeColor(Colors::QBColor(Blue));
        if (playsAClip(HINFO1::CorrectSound))
            Services::cursor().set(PointerShape::IBeam);
        ShowStatus(QStringLiteral("A Match"), Blue);
        if (!survives([this] { ShowMatch(); }))
            return;
        // Matched cards stay face up. For text sources the label and card show the revealed text
        // in light blue, and the card caption shows it too when pictures are not dealt.
        for (int card : game_.PickedCard) {
            cmdCommand[size_t(card)]->hide();
            if (game_.CardSource != MatchingGame::Pictures) {
                Label2[size_t(card)]->setText(game_.RevealedText[size_t(card)]);
                Panel3D6[size_t(card)]->setForeColor(Colors::QBColor(LightBlue));
                if (game_.PictureDeal == 0)
                    Panel3D6[size_t(card)]->setCaption(game_.RevealedText[size_t(card)]);
            }
        }
        ShowScore(game_.CurrentPlayer - 1);
        ShowAccuracy();
        // The end of the game is checked only after the answer sound, so the last match plays its
        // sound before EndGame.
        if (!playAnswerSound(true))
            return;
        if (game_.GameOver()) {
            EndGame();
            return;
        }
        if (game_.PlayerCount >= 2)
            Panel3D4->setCaption(QStringLiteral("Player %1 Select Again").arg(game_.CurrentPlayer));
    } else {
        HINFO1::ShowNoDropPointer();
        ShowStatus(QStringLiteral("No Match"), LightRed);
        // With one player, the first score panel holds the tries count, so a miss refreshes it.
        if (game_.PlayerCount == 1)
            ShowScore(0);
        ShowAccuracy();
        if (!playAnswerSound(false) || !waitSeconds(playsAClip(HINFO1::IncorrectSound) ? 1 : 2))
            return;
        HINFO1::ShowDefaultPointer();
        // The exchange, if any, happens before TurnBack. When pictures are dealt face up, each
        // picked card then shows the other's former picture, as PickedPicture[1] goes to
        // PickedCard[0].
        const bool exchanged = game_.DecideExchange();
        if (exchanged) {
            game_.ExchangeFaces();
            if (game_.PictureDeal == 1) {
                showPicture(game_.PickedCard[0], game_.PickedPicture[1]);
                showPicture(game_.PickedCard[1], game_.PickedPicture[0]);
            }
            Panel3D2->setForeColor(Colors::QBColor(Black));
        }
        TurnBack();
        if (exchanged) {
            // Only the ExchangeSomeTimes option beeps when an exchange happens.
            if (game_.ExchangeOption == MatchingGame::ExchangeSomeTimes)
                Services::sound().beep();
            HINFO1::ShowBusyPointer();
            ShowStatus(QStringLiteral("Exchanging"), Black);
            if (!waitSeconds(1))
                return;
            ShowStatus(QStringLiteral("Select"), Blue);
            HINFO1::ShowDefaultPointer();
        } else {
            ShowStatus(QStringLiteral("Select"), Blue);
        }
    }
    // Reached after a match that does not end the game and after each miss, never after a refused
    // pick or a first pick.
    AdvanceTurn();
    ShowAccuracy();
    HINFO1::ShowDefaultPointer();
}

void Form3::ShowMatch()
{
    // Sized 160 by 130 twips smaller than Panel3D8 and centred on Panel3D8's size, 15 twips left
    // of centre. Example: 2600 by 1000 gives a 2440 by 870 panel at left 65, top 65.
    const TwipsRect source = controls().twips(Panel3D8);
    TwipsRect panel{0, 0, source.width - 160, source.height - 130};
    panel.top = source.height / 2 - panel.height / 2;
    panel.left = source.width / 2 - panel.width / 2 - 15;
    controls().place(Panel3D19, panel);
    TwipsRect picture = controls().twips(matchImage);
    picture.left = (panel.width - picture.width) / 2;
    picture.top = (panel.height - picture.height) / 2;
    controls().place(matchImage, picture);
    // When yieldEvents returns false, the match panel stays hidden.
    if (!yieldEvents())
        return;
    Panel3D19->setCaption(QStringLiteral("   "));
    Panel3D19->show();
    Panel3D19->raise();
    Panel3D19->setCaption(QStringLiteral(" "));
}

void Form3::TurnBack()
{
    for (int card : game_.PickedCard) {
        QPushButton *back = cmdCommand[size_t(card)];
        // Each picked back gets its ItemList text and is shown again.
        back->setText(game_.ItemList[size_t(card)]);
        back->show();
    }
    // Must follow the loop, which reads PickedCard.
    game_.ForgetPicks();
}

void Form3::EndGame()
{
    QFont status = Panel3D2->font();
    status.setUnderline(true);
    Panel3D2->setFont(status);
    ShowStatus(QStringLiteral("GAME"), LightBlue);
    HINFO1::ShowDefaultPointer();

    Panel3D4->setForeColor(Colors::QBColor(LightBlue));
    // With play over, Exit gets its access key back, since the cards no longer use the letters.
    Command1->setText(QStringLiteral("E&xit"));
    Panel3D19->hide();
    // The Over phase sets all four player panels, so the whole result stands out.
    setPhase(Phase::Over);
    FocusStart();
    if (game_.PlayerCount >= 2)
        Panel3D4->setCaption(game_.WinnerText());
    if (game_.PlayerCount == 1)
        showGauge(game_.RecordOnePlayerResult());
}

// ---------------------------------------------------------------------------------------------
// Players

void Form3::ShowScore(int player)
{
    // The player index is clamped to the four panels, so -1 shows on panel 0.
    const size_t s = size_t(qBound(0, player, 3));
    Panel3D9[s]->setCaption(QStringLiteral(" "));
    Panel3D9[s]->show();
    Panel3D9[s]->setCaption(game_.ScoreCaption[s]);
}

void Form3::AdvanceTurn()
{
    // A single player has no turns to pass.
    if (game_.PlayerCount < 2)
        return;
    const QString text = game_.AdvanceTurn();
    showCommands();
    if (!text.isEmpty())
        Panel3D4->setCaption(text);
}

void Form3::ShowAccuracy()
{
    // An empty optional leaves the gauge as it was.
    if (const std::optional<int> shown = game_.ShowAccuracy())
        showGauge(*shown);
}
