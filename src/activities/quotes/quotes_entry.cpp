// Word Entry in the Famous Quotes window: the rule menu, the on-screen keyboard, the computer's
// keys and the errors view.
#include "activities/quotes/quotes_window.h"

#include "platform/grid/flex_grid.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each rule pairs the filter code passed to game_.ChooseEntryFilter with the text shown in the
// prompt and stored in HINFO1::PrintColor.
struct EntryRule {
    int filter;
    const char *menuText;
};
// WordEntryItem uses one index for this table and for mOOpt3Items, so the six rules stay in the
// menu's order and the index must lie in 0..5.
constexpr EntryRule kRules[6] = {{1, "3 Letters or Less"}, {2, "4 Letters or Less"}, {35, "3 to 5 Letter Words"},
                                 {5, "5 Letters or More"}, {6, "6 Letters or Less"}, {9, "All Words"}};

} // namespace

// Builds the hidden on-screen keyboard (Panel3D6), its four edit buttons, the errors panel
// (Panel3D7 with Grid2 and Command18) and the View Errors button. StartWordEntry, placeViewErrors
// and the overlay calls move and show them later.
void Form44::buildKeyboard()
{
    ControlFactory &make = controls();
    const QFont bold = Fonts::sans(8.25, true);
    const QFont keyFont = Fonts::sans(9.75, true);

    Panel3D6 = make.panel(Panel3D1, QStringLiteral("Panel3D6"), {2010, 4496, 5415, 1380});
    Panel3D6->setBevelWidth(2);
    Panel3D6->hide();
    // A-P on the first row; Q-Z, the eight marks and "?" "!" share the second.
    for (int k = 0; k < QuotesGame::KeyCount; ++k) {
        const bool first = k < 16;
        // The 16 keys of the first row and the 20 of the second share the same 5295 of the panel's
        // 5415, leaving 60 at each side. A first-row key is 330.94 wide, so key 3 starts at 60 + 3
        // * 330.94 = 1052.8. A second-row key is 264.75 wide, and key 16 starts at 60.
        const double width = first ? (5415.0 - 120) / 16 : (5415.0 - 120) / 20;
        const double left = 60 + (first ? k : k - 16) * width;
        QPushButton *key = make.button(Panel3D6, ControlFactory::indexed(QStringLiteral("Command13"), k),
                                       QuotesGame::KeyCaption(k), {left, first ? 60.0 : 470.0, width, 380}, keyFont);
        // The filter sends this key's presses to entryKeyDown, so the computer's keys type while
        // an on-screen key has the focus.
        key->installEventFilter(this);
        connect(key, &QPushButton::clicked, this, [this, k] { KeyClick(k); });
        Command13[size_t(k)] = key;
    }
    auto editButton = [&](const char *name, const QString &caption, double left, double width) {
        return make.button(Panel3D6, QString::fromLatin1(name), caption, {left, 900, width, 400}, bold);
    };
    Command14 = editButton("Command14", QStringLiteral("&BackSpace"), 60, 1250);
    Command15 = editButton("Command15", QStringLiteral("C&lear Word"), 1380, 1250);
    Command16 = editButton("Command16", QStringLiteral("&Previous"), 2700, 1250);
    // The Next button is 1335 wide: 4020 + 1335 = 5355, so the third row ends where the key rows
    // end.
    Command17 = editButton("Command17", QStringLiteral("&Next"), 4020, 1335);
    // Each edit acts on the current box and hands the focus back to the first key.
    const std::pair<QPushButton *, QuotesEffect (QuotesGame::*)()> edits[4] = {
        {Command14, &QuotesGame::BackSpace}, {Command15, &QuotesGame::ClearWord},
        {Command16, &QuotesGame::PreviousWord}, {Command17, &QuotesGame::NextWord}};
    for (const auto &[button, edit] : edits) {
        // The init-capture copies the member pointer, because a structured binding can't be
        // captured directly before C++20.
        connect(button, &QPushButton::clicked, this, [this, edit = edit] {
            const QuotesEffect effect = (game_.*edit)();
            showGame();
            applyEffect(effect);
            // The focus goes back to the first key only when no warning came.
            if (effect.warning == QuotesEffect::NoWarning)
                Command13[0]->setFocus();
        });
    }

    Panel3D7 = make.panel(Panel3D1, QStringLiteral("Panel3D7"), {117, 4496, 9200, 1380});
    Panel3D7->setCaption(QStringLiteral("VIEW ERRORS"));
    Panel3D7->setAlignment(Panel3D::CenterTop);
    Panel3D7->setBevelWidth(2);
    Panel3D7->hide();
    // The grid starts with two rows; FillErrorsView sets its columns for each round.
    Grid2 = make.make<FlexGrid>(Panel3D7, QStringLiteral("Grid2"), {60, 240, 7750, 1080});
    Grid2->setFont(bold);
    Grid2->setRows(2);
    Command18 = make.button(Panel3D7, QStringLiteral("Command18"), QStringLiteral("&Close"), {7950, 500, 1150, 420}, bold);
    connect(Command18, &QPushButton::clicked, this, [this] { CloseErrors(); });
    // Over the keyboard's third row, in the place of its last key, but not part of the keyboard:
    // End shows it whether the keyboard shows or not. It takes its place from that key, so the
    // scaler leaves it alone.
    Command19 =
        make.button(Panel3D1, QStringLiteral("Command19"), QStringLiteral("&View Errors"), {0, 0, 1335, 400}, bold);
    scaler()->exclude(Command19);
    Command19->hide();
    connect(Command19, &QPushButton::clicked, this, [this] { ViewErrors(); });
}

// ---------------------------------------------------------------------------------------------
// The rules of mOOpt3

void Form44::WordEntryItem(int index)
{
    UncheckEntryFilters();
    StartWordEntry();
    // The item is checked after StartWordEntry, because StartWordEntry unchecks every filter
    // again.
    mOOpt3Items[size_t(index)]->setChecked(true);
    game_.ChooseEntryFilter(kRules[index].filter);
    HINFO1::PrintColor = QString::fromLatin1(kRules[index].menuText);
    ShowEntryFilterPrompt(QString::fromLatin1(kRules[index].menuText));
}

void Form44::UncheckEntryFilters()
{
    for (QAction *item : mOOpt3Items)
        item->setChecked(false);
}

void Form44::StartWordEntry()
{
    Label4->hide();
    Label5->hide();
    // When yieldEvents reports false, only the two labels are hidden and nothing of the option
    // starts.
    if (!yieldEvents())
        return;
    RestartGameOption();
    uncheckModeOptions();
    // Both the model's drag and the pointer drag end here, so a drag running at the switch leaves
    // no override cursor or application event filter behind.
    game_.CancelBoxDrags();
    endPointerDrag();
    UncheckEntryFilters();
    ApplyGameOption(WordEntry);
    // Centres the keyboard across Panel3D19's width and keeps its height on the panel.
    Panel3D6->move((Panel3D19->width() - Panel3D6->width()) / 2, Panel3D6->y());
    Command16->setText(QStringLiteral(" <-- &Word"));
    Command17->setText(QStringLiteral(" Wo&rd -->"));
    ShowStartCommand();
}

void Form44::ShowEntryFilterPrompt(const QString &text)
{
    game_.ShowEntryPrompt(text);
    // With no one-panel height recorded (0 or less) the frame keeps its height.
    if (OnePanelFrameHeight > 0)
        setFrameHeight(OnePanelFrameHeight);
    showGame();
}

// ---------------------------------------------------------------------------------------------
// Typing

void Form44::KeyClick(int index)
{
    const QuotesEffect effect = game_.TypeKey(QuotesGame::KeyCaption(index));
    showGame();
    applyEffect(effect);
    // The focus returns to the key that was clicked only when no warning came and the keyboard
    // shows; typing from the computer goes through here too.
    if (effect.warning == QuotesEffect::NoWarning && Panel3D6->isVisible())
        Command13[size_t(index)]->setFocus();
}

bool Form44::entryKeyDown(int index, QKeyEvent *key)
{
    // What is typed comes from the key's text, not from the on-screen key that has the focus.
    Q_UNUSED(index);
    const int code = key->key();
    if (code == Qt::Key_Space) {
        // The key's own click on Space follows and is ignored.
        game_.SkipNextKeyClick();
        // Returning false lets the focused button take Space and click itself; the game skips that
        // click.
        return false;
    }
    // While the Check button reads "&Cont.", every key but Space warns and is eaten, Tab and Enter
    // included.
    if (game_.CheckButton == QuotesGame::ContinueCaption) {
        WarnClickContinue();
        return true;
    }
    // Focus moves and Enter keep their usual meaning.
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Return || code == Qt::Key_Enter)
        return false;
    // Keys with Ctrl, Alt or Meta are eaten and type nothing.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    if (code == Qt::Key_Backspace) {
        // Backspace clicks Command14, so it takes the same path as the on-screen BackSpace, focus
        // included.
        Command14->click();
        return true;
    }
    const QString typed = key->text();
    // Only text of a single character types; a character with no key (a negative index) is eaten
    // all the same.
    if (typed.size() == 1) {
        const int k = QuotesGame::KeyIndexFor(typed.at(0));
        if (k >= 0)
            KeyClick(k);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The errors view

void Form44::FillErrorsView()
{
    Grid2->setCols(2);
    Grid2->setCols(game_.BoxCount + 1);
    Grid2->setRows(2);
    // Each column gets a fifth of the grid's width, so about five show and the rest scroll. A grid
    // 7750 twips wide gives columns of 1550.
    const int fifth = int(Vb::Round(ControlFactory::twipsOf(Grid2->width()) * 0.2));
    for (int c = 0; c <= game_.BoxCount; ++c) {
        // Column 0 is right-aligned and the BoxCount columns after it are centred.
        const Qt::Alignment align = c == 0 ? Qt::AlignRight : Qt::AlignHCenter;
        Grid2->setColumnWidthTwips(c, fifth);
        Grid2->setColumnAlignment(c, align);
        Grid2->setHeadingAlignment(c, align);
    }
    for (int r = 0; r < 2; ++r) {
        const QStringList cells = game_.errorsViewRow(r);
        // A row may bring fewer cells than the grid has columns; only those cells are written.
        for (int c = 0; c < cells.size(); ++c)
            Grid2->setTextAt(r, c, cells.at(c));
    }
    Grid2->scrollFullyLeft();
}

void Form44::placeViewErrors()
{
    // A resize may come before the design is built.
    if (!Command19)
        return;
    // Command17's corner is mapped into Panel3D1, so Command19 lies exactly over Next wherever
    // Panel3D6 was moved or scaled. The font is copied because the scaler passes Command19 by.
    Command19->setGeometry(QRect(Command17->mapTo(Panel3D1, QPoint(0, 0)), Command17->size()));
    Command19->setFont(Command17->font());
}

void Form44::ViewErrors()
{
    openOverlay(Overlay::Errors, Command18);
}

void Form44::CloseErrors()
{
    closeOverlay(Overlay::Errors, Command1);
}
