// The Hangman window: its Load and Unload, the word lists and levels, and typed letters. The
// controls are made in hangman_controls.cpp, the play of a word is in hangman_rounds.cpp and the
// figure's motion at the end of a word in hangman_motion.cpp.
#include "activities/hangman/hangman_window.h"

#include "activities/hangman/hangman_figure.h"
#include "activities/hangman/hangman_motion.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/command_states.h"
#include "shared/hinfo1.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

Hangman::Hangman(QWidget *parent) : ActivityWindow(QStringLiteral("Hangman"), parent)
{
    setFont(Fonts::sans(8.25));
}

// ---------------------------------------------------------------------------------------------
// Load, Activate, Unload

QWidget *Hangman::contentPanel() const
{
    return SSPanel19;
}

PanelColorValues Hangman::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {Panel3D1, SSPanel17, SSPanel1, SSPanel4, SSPanel7, SSPanel18};
    values.reference = BackColor(Label1);
    values.fallback = Grey;
    return values;
}

ActivityWindow::FrameValues Hangman::frameValues() const
{
    FrameValues values;
    values.bottomReserve = 240;
    values.restoresOnActivate = false;
    return values;
}

void Hangman::afterLoad()
{
    ResetHangmanBoard();
    const quint32 reference = BackColor(Label1);
    const quint32 panelColor = BackColor(Panel3D1);
    for (QWidget *w : std::initializer_list<QWidget *>{SSPanel1, SSPanel4, SSPanel7, SSPanel18, SSPanel19, SSPanel17})
        SetBackColor(w, panelColor);
    for (QWidget *w : std::initializer_list<QWidget *>{Panel3D6, Panel3D13, SSPanel2_1, SSPanel10, SSPanel11,
                                                       SSPanel12, SSPanel9, SSPanel13, SSPanel14, SSPanel15,
                                                       SSPanel16, SSPanel8})
        SetBackColor(w, reference);

    Option3D1[0]->setChecked(true);
    SSOption1[0]->setChecked(true);
    showCommands(Phase::NoWord);
    LoadHangmanWordLists();
    HINFO1::ShowDefaultPointer();
}

void Hangman::beforeUnload()
{
    motion_->stop();
    game_.ClearHangmanState();
}

// ---------------------------------------------------------------------------------------------
// Word lists and levels

void Hangman::LoadHangmanWordLists()
{
    SSPanel17->setCaption(HangmanWords::wordSetTitle());
    for (Panel3D *slot : SSPanel3) {
        slot->hide();
        slot->setBackColor(BackColor(Text1));
    }
    game_.Words.loadLists();
}

void Hangman::Ck1()
{
    for (QAction *item : mOW1)
        item->setChecked(false);
}

void Hangman::ChooseWordLevel(int index)
{
    if (index < 0 || index > HangmanWords::ComputerSelects)
        return;
    game_.Words.chooseLevel(index);
    Ck1();
    mOW1[size_t(index)]->setChecked(true);
    SSPanel15->setCaption(HangmanWords::levelDescription(index));
    SSPanel15->show();
}

void Hangman::ChooseDisplayOrder(int index)
{
    game_.chooseDisplayOrder(index);
    const bool inOrder = SSOption1[0]->isChecked();
    mOHO->setChecked(inOrder);
    mOHR->setChecked(!inOrder);
}

// ---------------------------------------------------------------------------------------------
// What the play shows

void Hangman::setMessage(const QString &text, quint32 color)
{
    SSPanel8->setForeColor(color);
    SSPanel8->setCaption(text);
}

void Hangman::setLetterLook(int index, bool ready, quint32 color)
{
    QPushButton *button = SSCommand1[size_t(index)];
    button->setEnabled(ready);
    QFont f = button->font();
    f.setBold(ready);
    f.setStrikeOut(!ready);
    button->setFont(f);
    QPalette pal = button->palette();
    const QColor c = Colors::toQColor(color);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::ButtonText, c);
    // A guessed letter is greyed as any disabled button; a letter left red after a loss stays red.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                 color == Black ? QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText) : c);
    button->setPalette(pal);
}

void Hangman::showCommands(Phase phase, QWidget *focus)
{
    phase_ = phase;
    // Start's first steps take the menus and Sound; the choices and Start itself lock once the
    // word is drawn.
    const bool choosing = phase == Phase::NoWord || phase == Phase::Drawing || phase == Phase::Over;
    const bool menus = phase == Phase::NoWord || phase == Phase::Over;
    const bool sound = phase == Phase::NoWord || phase == Phase::Dropping || phase == Phase::Over;
    const std::pair<QWidget *, bool> controls[] = {{Command2, choosing}, {Frame1, choosing}, {Frame3D1, choosing}};
    const std::pair<QAction *, bool> items[] = {
        {mOW->menuAction(), menus}, {mOH->menuAction(), menus}, {mON, phase == Phase::Over}, {mOSND, sound}};
    setCommandStates(controls, items, [&] {
        if (focus) {
            focus->setFocus();
            return;
        }
        // A focus on a command that goes off stays with the window: handed on down the tab chain
        // it would reach Exit, where a stray Enter or Space would close the window mid-word.
        QWidget *const current = focusWidget();
        for (const auto &[control, wanted] : controls)
            if (!wanted && current && (current == control || control->isAncestorOf(current)))
                setFocus(Qt::OtherFocusReason);
    });
    Toolbar1->setButtonEnabled(QStringLiteral("17"), sound);
    mOS->setVisible(phase == Phase::NoWord);
    mON->setVisible(phase != Phase::NoWord);
}

void Hangman::moveFigure(double left, double top)
{
    figureLeft_ = left;
    figureTop_ = top;
    controls().move(SSPanel1, left, top);
}

// ---------------------------------------------------------------------------------------------
// Typed letters

bool Hangman::filterEvent(QObject *watched, QEvent *event)
{
    // Keys typed into an open menu or the menu bar choose menu items, never letters.
    const bool menuKey = qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched);
    if (event->type() == QEvent::KeyPress && !menuKey) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key goes up from the focused control to the window; it guesses once.
        if (key != lastKey_) {
            lastKey_ = key;
            keyTyped(key);
        }
        if (watched == this)
            lastKey_ = nullptr;
    } else if (event->type() == QEvent::KeyRelease) {
        lastKey_ = nullptr;
    }
    return ActivityWindow::filterEvent(watched, event);
}

void Hangman::keyTyped(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const QString text = event->text();
    if (text.size() != 1)
        return;
    const QChar c = text.at(0).toUpper();
    if (c < u'A' || c > u'Z')
        return;
    const int index = c.unicode() - 'A';
    // The guess runs once the key has gone on to the focused control, as a click would.
    QTimer::singleShot(0, this, [this, index] { GuessHangmanLetter(index); });
}
