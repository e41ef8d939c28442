#include "platform/real_services.h"

#include "platform/colors.h"
#include "platform/widgets/font_dialog.h"
#include "platform/widgets/help_viewer.h"
#include "platform/widgets/own_title_bar.h"
#include "platform/program_module.h"
#include "platform/sound_player.h"
#include "platform/spelling/spell_dialog.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "core/wave_info.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace {

// What a title strip needs besides the title: the close box and room on either side.
constexpr int kTitleBarRoomPx = 110;

QString displayText(QString text)
{
    // Texts keep single-CR line breaks inside the program; only the display makes lines of them.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QWidget *dialogParent()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w;
}

QString buttonLabel(int answer)
{
    switch (answer) {
    case AnswerCancel: return QStringLiteral("Cancel");
    case AnswerAbort: return QStringLiteral("&Abort");
    case AnswerRetry: return QStringLiteral("&Retry");
    case AnswerIgnore: return QStringLiteral("&Ignore");
    case AnswerYes: return QStringLiteral("&Yes");
    case AnswerNo: return QStringLiteral("&No");
    default: return QStringLiteral("OK");
    }
}

QMessageBox::ButtonRole buttonRole(int answer)
{
    switch (answer) {
    case AnswerCancel:
    case AnswerAbort: return QMessageBox::RejectRole;
    case AnswerYes: return QMessageBox::YesRole;
    case AnswerNo: return QMessageBox::NoRole;
    default: return QMessageBox::AcceptRole;
    }
}

// A box that only its buttons answer: Esc and a close request do nothing (Qt alone would take
// its No for Esc's answer), and its title strip has no close box.
class AnswerOnlyBox : public QMessageBox {
public:
    AnswerOnlyBox(QWidget *parent, bool buttonsOnly) : QMessageBox(parent), buttonsOnly_(buttonsOnly)
    {
        OwnTitleBar::install(this, !buttonsOnly);
    }

protected:
    // Placed once laid out: the box takes its size as it shows.
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        WindowPlacement::centreOnProgram(this);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (buttonsOnly_ && e->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override
    {
        if (buttonsOnly_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool buttonsOnly_;
};

// An input box centred on the program, or with its frame's corner at a place on the screen.
class PlacedInputBox : public QInputDialog {
public:
    PlacedInputBox(QWidget *parent, std::optional<QPoint> corner) : QInputDialog(parent), corner_(corner)
    {
        OwnTitleBar::install(this, true);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QInputDialog::showEvent(e);
        if (corner_)
            WindowPlacement::placeWhole(this, QRect(*corner_, size()));
        else
            WindowPlacement::centreOnProgram(this);
    }

private:
    std::optional<QPoint> corner_;
};

} // namespace

int QtDialogs::messageBox(const QString &text, int style, const QString &title)
{
    const std::optional<int> dismiss = DismissAnswer(style);
    AnswerOnlyBox box(dialogParent(), !dismiss);
    if (style & SystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    box.setText(displayText(text));
    switch (style & 0x70) {
    case IconStop: box.setIcon(QMessageBox::Critical); break;
    case IconQuestion: box.setIcon(QMessageBox::Question); break;
    case IconWarning: box.setIcon(QMessageBox::Warning); break;
    case IconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    const QList<int> answers = MessageAnswers(style);
    QList<QAbstractButton *> buttons;
    for (int answer : answers)
        buttons << box.addButton(buttonLabel(answer), buttonRole(answer));
    int defaultIndex = (style & DefaultThird) ? 2 : (style & DefaultSecond) ? 1 : 0;
    defaultIndex = qMin(defaultIndex, int(buttons.size()) - 1);
    box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(defaultIndex)));
    if (dismiss)
        box.setEscapeButton(buttons.at(answers.indexOf(*dismiss)));

    // The title strip shows the title in bold beside its close box: the box is made wide enough for
    // both, so a short text never cuts a long title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRoomPx;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    const int clicked = int(buttons.indexOf(box.clickedButton()));
    if (clicked < 0)
        return dismiss.value_or(answers.last());
    return answers.at(clicked);
}

std::optional<QString> QtDialogs::inputBox(const QString &prompt, const QString &title,
                                           const QString &defaultText, std::optional<QPoint> placeTwips)
{
    QWidget *parent = dialogParent();
    std::optional<QPoint> corner;
    if (placeTwips) {
        // The frame's corner, measured from the corner of the screen the program is on.
        const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        corner = origin + QPoint(Twips::toPx(placeTwips->x()), Twips::toPx(placeTwips->y()));
    }
    PlacedInputBox box(parent, corner);
    box.setWindowTitle(title);
    box.setLabelText(displayText(prompt));
    box.setTextValue(defaultText);
    // A long prompt wraps onto lines instead of stretching the box across the screen.
    if (auto *label = box.findChild<QLabel *>())
        label->setWordWrap(true);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<quint32> QtDialogs::chooseColor(quint32 initialBgr)
{
    // A system colour number starts the dialog on the colour it shows.
    const QColor initial = Colors::toQColor(initialBgr);
    const QColor c = QColorDialog::getColor(initial, dialogParent(), QStringLiteral("Color"));
    if (!c.isValid())
        return std::nullopt;
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial, const FontDialogOptions &options)
{
    FontDialog dialog(initial, options, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QString> QtDialogs::chooseFolder(const QString &title, const QString &start)
{
    const QString dir = QFileDialog::getExistingDirectory(dialogParent(), title, start);
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

SoundPlayer *QtSound::player()
{
    return ProgramModule::load<SoundPlayer>(ProgramModule::Sound);
}

void QtSound::prepare()
{
    if (SoundPlayer *p = player())
        p->prepare();
}

bool QtSound::playFile(const QString &path)
{
    const WaveInfo info = readWaveInfo(path);
    if (!info.valid)
        return false;
    // Without the module nothing can play: the caller beeps instead.
    SoundPlayer *p = player();
    if (!p)
        return false;
    p->play(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), info);
    return true;
}

void QtSound::beep()
{
    QApplication::beep();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

SeededRandom::SeededRandom()
{
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), unsigned(QDateTime::currentMSecsSinceEpoch())};
    engine_.seed(seq);
}

double SeededRandom::uniform()
{
    double d = dist_(engine_);
    return d >= 1.0 ? 0.0 : d;
}

void QtCursor::set(PointerShape shape)
{
    // One level: the pointer is screen-wide and nobody restores a previous one.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    shape_ = shape;
    switch (shape) {
    case PointerShape::Busy: QGuiApplication::setOverrideCursor(Qt::WaitCursor); break;
    case PointerShape::NoDrop: QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor); break;
    case PointerShape::IBeam: QGuiApplication::setOverrideCursor(Qt::IBeamCursor); break;
    case PointerShape::Default: break;
    }
}

void QtHelp::showTopic(int topic, QWidget *caller)
{
    HelpViewer::showTopic(topic, caller);
}

void QtHelp::showTopicBeside(int topic, QWidget *control)
{
    HelpViewer::showTopicBeside(topic, control);
}

void QtWeb::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QSize QtScreen::size() const
{
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(800, 600);
}

SpellAnswer QtSpellUi::ask(const SpellQuestion &question, const std::function<void()> &onHelp)
{
    // Just after the previous question's dialog closed, the window manager may not yet have
    // given the window back its activation: the window asking is named.
    QWidget *parent = question.window ? question.window->window() : dialogParent();
    SpellDialog dialog(question, parent);
    if (parent && !question.keepClear.isEmpty()) {
        const QWidget *window = parent->window();
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        // The dialog's own frame is not known before it shows: take the window's.
        const QMargins frameMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
        const QRect screen = window->screen()->availableGeometry();
        dialog.move(SpellDialogPosition(dialog.size().grownBy(frameMargins), question.keepClear, frame, screen));
    }
    return dialog.ask(onHelp);
}

// The registry: the service a test or the program installed, else the real one, made at its first
// use.
namespace {

template <typename T>
struct Slot {
    std::shared_ptr<T> ptr;
};

Slot<Dialogs> g_dialogs;
Slot<Sound> g_sound;
Slot<Clock> g_clock;
Slot<Random> g_random;
Slot<Cursor> g_cursor;
Slot<Help> g_help;
Slot<Web> g_web;
Slot<Screen> g_screen;
Slot<Printing> g_printing;
Slot<SpellUi> g_spellUi;

template <typename Real, typename T>
T &get(Slot<T> &slot)
{
    if (!slot.ptr)
        slot.ptr = std::make_shared<Real>();
    return *slot.ptr;
}

} // namespace

Dialogs &Services::dialogs() { return get<QtDialogs>(g_dialogs); }
Sound &Services::sound() { return get<QtSound>(g_sound); }
Clock &Services::clock() { return get<SystemClock>(g_clock); }
Random &Services::random() { return get<SeededRandom>(g_random); }
Cursor &Services::cursor() { return get<QtCursor>(g_cursor); }
Help &Services::help() { return get<QtHelp>(g_help); }
Web &Services::web() { return get<QtWeb>(g_web); }
Screen &Services::screen() { return get<QtScreen>(g_screen); }
Printing &Services::printing() { return get<QtPrinting>(g_printing); }
SpellUi &Services::spellUi() { return get<QtSpellUi>(g_spellUi); }

void Services::setDialogs(std::shared_ptr<Dialogs> s) { g_dialogs.ptr = std::move(s); }
void Services::setSound(std::shared_ptr<Sound> s) { g_sound.ptr = std::move(s); }
void Services::setClock(std::shared_ptr<Clock> s) { g_clock.ptr = std::move(s); }
void Services::setRandom(std::shared_ptr<Random> s) { g_random.ptr = std::move(s); }
void Services::setCursor(std::shared_ptr<Cursor> s) { g_cursor.ptr = std::move(s); }
void Services::setHelp(std::shared_ptr<Help> s) { g_help.ptr = std::move(s); }
void Services::setWeb(std::shared_ptr<Web> s) { g_web.ptr = std::move(s); }
void Services::setScreen(std::shared_ptr<Screen> s) { g_screen.ptr = std::move(s); }
void Services::setPrinting(std::shared_ptr<Printing> s) { g_printing.ptr = std::move(s); }
void Services::setSpellUi(std::shared_ptr<SpellUi> s) { g_spellUi.ptr = std::move(s); }

void Services::reset()
{
    g_dialogs.ptr.reset();
    g_sound.ptr.reset();
    g_clock.ptr.reset();
    g_random.ptr.reset();
    g_cursor.ptr.reset();
    g_help.ptr.reset();
    g_web.ptr.reset();
    g_screen.ptr.reset();
    g_printing.ptr.reset();
    g_spellUi.ptr.reset();
}
