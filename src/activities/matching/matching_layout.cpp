// The Matching Game window's load, activation and unload: the board of each level, the side
// panel, the player panels, the Family Names check, and the keys the window sees first.
#include "activities/matching/matching_pictures.h"
#include "activities/matching/matching_window.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "shared/main_window.h"
#include "core/record_file.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Opened afresh on every FamilyName call; the family names are offered only when its first record
// reads as non-empty text.
const QString kFamilyNamesFile = QStringLiteral("FNames.Fil");

// The card place an Alt key stands for: A to Z, then 1 to 9 and 0; -1 for any other key.
int placeOfKey(int key)
{
    // Qt's letter codes and digit codes each run in order, so Alt+C gives 2, Alt+1 gives 26, Alt+9
    // gives 34 and Alt+0 gives 35: 36 places in all.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return 26 + key - Qt::Key_1;
    if (key == Qt::Key_0)
        return 35;
    return -1;
}

} // namespace

// SSPanel1 is also the size reference that layOutOnActivate and LayOutLevel1OnActivate scale the
// board and side panel from.
QWidget *Form3::contentPanel() const
{
    return SSPanel1;
}

PanelColorValues Form3::panelColorValues() const
{
    PanelColorValues values;
    // The board and the content panel take the setting; the side panel and the report follow
    // the board, so all four show the same colour, the fallback included.
    values.targets = {Panel3D1, SSPanel1, Panel3D10, Panel3D18};
    // Label1's colour is also the one afterLoad gives every card.
    values.reference = BackColor(Label1);
    values.fallback = Colors::QBColor(3);
    return values;
}

ActivityWindow::FrameValues Form3::frameValues() const
{
    FrameValues values;
    values.restoresOnActivate = false;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load

void Form3::afterLoad()
{
    // The level is set before ClearGameState and before the card loop, because LoadCardStep and
    // the choice of layout below both read game_.level().
    HINFO1::ScratchText.clear();
    game_.setLevel(HINFO1::MatchingLevel);
    game_.ClearGameState();

    const quint32 cardColor = BackColor(Label1);
    // Every place gets Label1's colour, its size from LoadCardStep, and a label with text in
    // palette colour 9, even places that LoadCardStep hides at level 1.
    for (int i = 0; i < MatchingGame::PositionCount; ++i) {
        Panel3D6[size_t(i)]->setBackColor(cardColor);
        LoadCardStep(i);
        QPalette pal = Label2[size_t(i)]->palette();
        pal.setColor(QPalette::WindowText, Colors::toQColor(Colors::QBColor(9)));
        Label2[size_t(i)]->setPalette(pal);
    }
    // Each option is given its default through both the radio button and the setter, so the
    // checked button, the menu ticks and the game's own value agree from the start.
    SetPlayerCount(0);
    Option3D2[0]->setChecked(true);
    SetExchangeOption(0);
    Panel3D3[0]->show();
    Option3D3[2]->setChecked(true);
    SetCardSource(2);
    // Level 1 rebuilds the 4 by 5 grid and the side panel; every other level only moves the side
    // panel relative to the board.
    if (game_.level() == 1)
        LayoutLevel1Grid();
    else
        PlaceLevel2SidePanel();

    // The side-panel pieces and all player and score panels take Frame1's colour, whatever colour
    // panelColorValues gives the board.
    const quint32 sideColor = BackColor(Frame1);
    for (Panel3D *panel : {Panel3D2, Panel3D4, Panel3D5, Panel3D7, Panel3D8, Panel3D11})
        panel->setBackColor(sideColor);
    for (Panel3D *panel : Panel3D3)
        panel->setBackColor(sideColor);
    for (Panel3D *panel : Panel3D9)
        panel->setBackColor(sideColor);

    // Esc presses Exit, or Close while the report is open.
    setCancelButton(Command1);
}

// Sizes one card place and its label; afterLoad calls it once for each place, before any grid
// layout.
void Form3::LoadCardStep(int i)
{
    QLabel *label = Label2[size_t(i)];
    Panel3D *card = Panel3D6[size_t(i)];
    if (game_.level() == 1) {
        // Level 1 uses only the first 20 places, which fill the 4 by 5 grid; the rest are hidden
        // together with their labels.
        if (i < 20) {
            controls().place(
                card, {controls().twips(card).left, controls().twips(card).top, 1590, controls().twips(card).height});
            TwipsRect b = controls().twips(cmdCommand[size_t(i)]);
            b.width = 1445;
            controls().place(cmdCommand[size_t(i)], b);
            TwipsRect p = controls().twips(Image2[size_t(i)]);
            p.left = 545;
            controls().place(Image2[size_t(i)], p);
        } else {
            card->hide();
            label->hide();
        }
    }
    // Read only after the card has been resized, so at level 1 the label takes the new 1590-twip
    // width.
    TwipsRect l = controls().twips(label);
    l.width = controls().twips(card).width;
    // At level 1 LayoutLevel1Grid places the labels afterwards, so only the width is set here.
    if (game_.level() != 1) {
        l.left = controls().twips(card).left;
        l.top = controls().twips(card).top + 190;
    }
    controls().place(label, l);
}

void Form3::LayoutLevel1Grid()
{
    // Places are filled row by row, i = 5r + c. Example: place 7 (r 1, c 2) gets top 275 + 775 =
    // 1050 and left 275 + 3580 = 3855, and its label sits at left 3855, top 1240.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int i = 5 * r + c;
            TwipsRect card = controls().twips(Panel3D6[size_t(i)]);
            card.top = 275 + 775 * r;
            card.left = 275 + 1790 * c;
            controls().place(Panel3D6[size_t(i)], card);
            TwipsRect label = controls().twips(Label2[size_t(i)]);
            label.left = card.left;
            label.top = card.top + 190;
            controls().place(Label2[size_t(i)], label);
        }
    }
    setWindowTitle(QStringLiteral("Matching Game - Level 1"));
    LayoutLevel1SidePanel();
}

void Form3::LayoutLevel1SidePanel()
{
    // A negative argument keeps the control's current value, so set(Frame3D1[1], -1, -1, 2315, -1)
    // changes only its width.
    auto set = [this](QWidget *w, double left, double top, double width, double height) {
        TwipsRect r = controls().twips(w);
        r.left = left < 0 ? r.left : left;
        r.top = top < 0 ? r.top : top;
        r.width = width < 0 ? r.width : width;
        r.height = height < 0 ? r.height : height;
        controls().place(w, r);
    };
    set(Panel3D7, 3400, 260, 2460, 1145);
    set(Panel3D8, 3400, 1475, 2460, 1075);
    set(Panel3D5, 6130, 260, -1, -1);
    set(Command4, 6290, 1060, 2600, 600);
    set(Command2, 6130, 1745, 1400, 790);
    set(Command1, 7630, 1745, 1400, 790);
    set(Frame3D1[1], -1, -1, 2315, -1);
    set(Frame3D1[2], -1, -1, 2315, 930);
    // Index 2 is the card source afterLoad checks by default.
    Option3D3[2]->setText(QStringLiteral("Pictures (Icons)"));
    TwipsRect option = controls().twips(Option3D3[2]);
    option.width = 2000;
    controls().place(Option3D3[2], option);
}

void Form3::PlaceLevel2SidePanel()
{
    // The side panel keeps a fixed offset from the board's corner, 1975 twips down and 3145 twips
    // across.
    const TwipsRect board = controls().twips(Panel3D1);
    TwipsRect side = controls().twips(Panel3D10);
    side.top = board.top + 1975;
    side.left = board.left + 3145;
    controls().place(Panel3D10, side);
}

// ---------------------------------------------------------------------------------------------
// Activate

void Form3::PlacePlayerPanels()
{
    // Positions are fractions of Panel3D4's current size, so layOutOnActivate calls this again
    // once the window has its size. Example: with a 1000-twip-high panel and one player, the first
    // panel's top is 160.
    const TwipsRect players = controls().twips(Panel3D4);
    const double pw = players.width;
    const double ph = players.height;
    TwipsRect first = controls().twips(Panel3D3[0]);
    // One player has a single tries panel with Panel3D3[4] below it. Two or more players get a 2
    // by 2 block in which the second and fourth panels keep their own left and only follow the
    // rows.
    if (game_.PlayerCount < 2) {
        first.top = 0.16 * ph;
        first.left = 0.265 * pw;
        controls().place(Panel3D3[0], first);
        TwipsRect accuracy = controls().twips(Panel3D3[4]);
        accuracy.left = first.left;
        // Starting 15 twips above the first panel's bottom makes the two borders overlap instead
        // of doubling.
        accuracy.top = first.top + first.height - 15;
        controls().place(Panel3D3[4], accuracy);
        Panel3D3[4]->show();
    } else {
        first.left = 0.03 * pw;
        first.top = 0.25 * ph;
        controls().place(Panel3D3[0], first);
        TwipsRect second = controls().twips(Panel3D3[1]);
        second.top = first.top;
        controls().place(Panel3D3[1], second);
        TwipsRect third = controls().twips(Panel3D3[2]);
        third.left = first.left;
        third.top = first.top + first.height - 15;
        controls().place(Panel3D3[2], third);
        TwipsRect fourth = controls().twips(Panel3D3[3]);
        fourth.top = third.top;
        controls().place(Panel3D3[3], fourth);
        Panel3D3[4]->hide();
    }
}

// Scales the board and side panel to the content panel. Example at level 1 with a 10000 by 8000
// content panel: the board becomes 9530 wide, 4160 high and 320 from the top.
void Form3::layOutOnActivate()
{
    const TwipsRect content = controls().twips(SSPanel1);
    const double w = content.width;
    const double h = content.height;
    TwipsRect board = controls().twips(Panel3D1);
    if (game_.level() == 1) {
        board.width = 0.953 * w;
        controls().place(Panel3D1, board);
    }
    // An empty main-window geometry leaves the background image where it was.
    if (const QRect main = MainWindow::mainWindowGeometry(); !main.isEmpty())
        backgroundImage()->setGeometry(0, 0, main.width(), main.height());

    PlacePlayerPanels();
    // When yieldEvents returns false the method stops here: the board height, the side panel and
    // the card centring keep their earlier values.
    if (!yieldEvents())
        return;

    if (game_.level() == 1) {
        board.height = 0.52 * h;
        board.top = 0.04 * h;
        controls().place(Panel3D1, board);
        LayOutLevel1OnActivate();
    } else {
        // Other levels keep the board's size; only its left and the side panel, in fractions of
        // the board, change.
        board.left = 0.065 * w;
        controls().place(Panel3D1, board);
        TwipsRect side = controls().twips(Panel3D10);
        side.top = 0.311 * board.height;
        side.left = 0.412 * board.width;
        controls().place(Panel3D10, side);
    }
    // Runs last, after every card size for this level has been set, because the parts are centred
    // on the card's current size.
    CentreCardParts();
}

void Form3::LayOutLevel1OnActivate()
{
    // The side panel goes directly under the board with the same left and width, overlapping it by
    // 15 twips, and is 40 percent of the content height. Every position below is a fraction of
    // these sizes.
    const TwipsRect board = controls().twips(Panel3D1);
    const double b = board.width;
    const TwipsRect side{board.left, board.top + board.height - 15, b, 0.4 * controls().twips(SSPanel1).height};
    controls().place(Panel3D10, side);
    const double sw = side.width;
    const double sh = side.height;

    auto move = [this](QWidget *w, double left, double top) {
        TwipsRect r = controls().twips(w);
        r.left = left;
        r.top = top;
        controls().place(w, r);
    };
    // The number-of-players panel first, so the status panel lines up with where it now is.
    move(Panel3D5, 0.655 * b, 0.08 * sh);
    move(Panel3D4, 0.02 * b, 0.38 * sh);
    // Needs both moves above: the status panel takes Panel3D4's new left and Panel3D5's new top.
    move(Panel3D2, controls().twips(Panel3D4).left, controls().twips(Panel3D5).top);

    // The exchange panel starts level with Panel3D5 at 27 by 42 percent of the side panel. Its two
    // frames sit 160 twips narrower and shorter, and Panel3D8 repeats the same size lower down at
    // 54 percent.
    const TwipsRect exchange{0.36 * b, controls().twips(Panel3D5).top, 0.27 * sw, 0.42 * sh};
    controls().place(Panel3D7, exchange);
    for (int k : {1, 2}) {
        TwipsRect frame = controls().twips(Frame3D1[size_t(k)]);
        frame.width = exchange.width - 160;
        frame.height = exchange.height - 160;
        controls().place(Frame3D1[size_t(k)], frame);
    }
    controls().place(Panel3D8, {exchange.left, 0.54 * sh, exchange.width, exchange.height});

    // Exit sits at the lower right; Start takes Exit's top and width 17 percent further left, so
    // the two line up.
    const TwipsRect exitRect{0.82 * sw, 0.65 * sh, 0.15 * sw, controls().twips(Command1).height};
    controls().place(Command1, exitRect);
    controls().place(Command2, {0.65 * sw, exitRect.top, exitRect.width, controls().twips(Command2).height});
    controls().place(Command4, {0.673 * sw, 0.4 * sh, 0.28 * sw, controls().twips(Command4).height});

    // A fixed 2330 by 960 match panel with its picture 115 down and centred across; for example, a
    // 480-wide picture gets left 925.
    TwipsRect match = controls().twips(Panel3D19);
    match.width = 2330;
    match.height = 960;
    controls().place(Panel3D19, match);
    TwipsRect picture = controls().twips(matchImage);
    picture.top = 115;
    picture.left = (match.width - picture.width) / 2;
    controls().place(matchImage, picture);

    // Each card is 17 percent of the side width. Cards outside the first column step right from
    // the previous card by that width plus 2.5 percent. Rows after the first go below the first
    // card of the row above: for place 7, i / 5 * 5 - 5 is 0, so its top comes from card 0.
    const double cardWidth = 0.17 * sw;
    for (int i = 0; i < 20; ++i) {
        Label2[size_t(i)]->hide();
        TwipsRect card = controls().twips(Panel3D6[size_t(i)]);
        card.width = cardWidth;
        if (i % 5 != 0)
            card.left = controls().twips(Panel3D6[size_t(i - 1)]).left + cardWidth + 0.025 * sw;
        if (i >= 5)
            card.top = controls().twips(Panel3D6[size_t(i / 5 * 5 - 5)]).top + card.height + 0.05 * sh;
        controls().place(Panel3D6[size_t(i)], card);
        TwipsRect back = controls().twips(cmdCommand[size_t(i)]);
        // The back button is inset 75 twips on each side, hence 150 narrower than the card.
        back.left = 75;
        back.width = cardWidth - 150;
        controls().place(cmdCommand[size_t(i)], back);
    }
}

// The top and left are worked out from the card's size alone, not its position. Example: a 1445 by
// 400 back on a 1590 by 600 card gets left 72.5 and top 100.
void Form3::CentreCardParts()
{
    for (int i = 0; i < MatchingGame::PositionCount; ++i) {
        const TwipsRect card = controls().twips(Panel3D6[size_t(i)]);
        for (QWidget *part : {static_cast<QWidget *>(cmdCommand[size_t(i)]), static_cast<QWidget *>(Image2[size_t(i)])}) {
            TwipsRect r = controls().twips(part);
            r.top = (card.height - r.height) / 2;
            r.left = (card.width - r.width) / 2;
            controls().place(part, r);
        }
    }
}

void Form3::afterActivate()
{
    // Checked on every activation, so a names file that gains a first record is noticed the next
    // time the window is activated.
    CheckFamilyNames();
}

QString Form3::FamilyName(int record)
{
    // A record that cannot be read gives an empty string, which CheckFamilyNames treats as no
    // names.
    return RecordFile(kFamilyNamesFile).ReadTextRecord(record).value_or(QString());
}

void Form3::CheckFamilyNames()
{
    // Once offered, the family names stay a choice while the window is open.
    if (!FamilyName(1).isEmpty()) {
        familyNames_ = true;
        // showCommands reads familyNames_ for Option3D3[0] and the mONFam menu item.
        showCommands();
    }
}

// ---------------------------------------------------------------------------------------------
// Commands, keys and unload

void Form3::FamilyNamesCommand()
{
    // The toolbar's button: without the busy pointer that the menu item shows.
    ActivityWindow::FamilyNamesCommand();
}

void Form3::beforeUnload()
{
    // Queued card clicks are dropped with the game state, so none runs after the window unloads;
    // the shared level is also set back to 0.
    game_.ClearGameState();
    waitingClicks_.clear();
    HINFO1::MatchingLevel = 0;
}

bool Form3::filterEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad modifier is masked out, so Alt with a keypad digit counts the same as the
        // main-row digit.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const int place = placeOfKey(key->key());
        // While a game runs, Alt and a card's letter pick that card, before any menu or button
        // with the same access key.
        if (mods == Qt::AltModifier && place >= 0 && place < game_.positions() && phase_ == Phase::Playing) {
            // Both event types are consumed, so no menu or button with that access key fires. Only
            // the KeyPress picks, so one press picks once.
            if (type == QEvent::KeyPress)
                CardClick(place);
            event->accept();
            return true;
        }
    }
    return ActivityWindow::filterEvent(watched, event);
}

void Form3::keyPressEvent(QKeyEvent *event)
{
    // Enter reaches the window when no button took it: Start is the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Command2->isEnabled()
        && Command2->isVisible()) {
        // A disabled or hidden Start, as during play, lets the key go on to the base class.
        Command2->click();
        return;
    }
    ActivityWindow::keyPressEvent(event);
}
