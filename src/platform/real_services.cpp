#include "platform/real_services.h"

#include "platform/colors.h"
#include "platform/font_dialog.h"
#include "platform/help_viewer.h"
#include "platform/program_module.h"
#include "platform/sound_player.h"
#include "platform/spell_dialog.h"
#include "platform/twips.h"
#include "platform/wave_info.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace {

// What a window manager's title bar needs besides the title: icon, three buttons and margins.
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

} // namespace

int QtDialogs::messageBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(displayText(text));
    switch (style & 0x70) {
    case IconStop: box.setIcon(QMessageBox::Critical); break;
    case IconQuestion: box.setIcon(QMessageBox::Question); break;
    case IconWarning: box.setIcon(QMessageBox::Warning); break;
    case IconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    struct Choice { QString label; int answer; QMessageBox::ButtonRole role; };
    QList<Choice> choices;
    switch (style & 0x7) {
    case StyleOkCancel:
        choices = {{QStringLiteral("OK"), AnswerOk, QMessageBox::AcceptRole},
                   {QStringLiteral("Cancel"), AnswerCancel, QMessageBox::RejectRole}};
        break;
    case 2:
        choices = {{QStringLiteral("&Abort"), AnswerAbort, QMessageBox::RejectRole},
                   {QStringLiteral("&Retry"), AnswerRetry, QMessageBox::AcceptRole},
                   {QStringLiteral("&Ignore"), AnswerIgnore, QMessageBox::AcceptRole}};
        break;
    case StyleYesNoCancel:
        choices = {{QStringLiteral("&Yes"), AnswerYes, QMessageBox::YesRole},
                   {QStringLiteral("&No"), AnswerNo, QMessageBox::NoRole},
                   {QStringLiteral("Cancel"), AnswerCancel, QMessageBox::RejectRole}};
        break;
    case StyleYesNo:
        choices = {{QStringLiteral("&Yes"), AnswerYes, QMessageBox::YesRole},
                   {QStringLiteral("&No"), AnswerNo, QMessageBox::NoRole}};
        break;
    case StyleRetryCancel:
        choices = {{QStringLiteral("&Retry"), AnswerRetry, QMessageBox::AcceptRole},
                   {QStringLiteral("Cancel"), AnswerCancel, QMessageBox::RejectRole}};
        break;
    default:
        choices = {{QStringLiteral("OK"), AnswerOk, QMessageBox::AcceptRole}};
        break;
    }

    QList<QAbstractButton *> buttons;
    for (const Choice &c : choices)
        buttons << box.addButton(c.label, c.role);
    int defaultIndex = (style & DefaultThird) ? 2 : (style & DefaultSecond) ? 1 : 0;
    defaultIndex = qMin(defaultIndex, int(buttons.size()) - 1);
    box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(defaultIndex)));
    // Esc answers Cancel where there is one, else No on a Yes/No box, else OK.
    int escapeIndex = int(choices.size()) - 1;
    if ((style & 0x7) == StyleYesNo || (style & 0x7) == 2)
        escapeIndex = -1;
    if (escapeIndex >= 0)
        box.setEscapeButton(buttons.at(escapeIndex));

    // A title bar shows the title in bold beside the window's icon and buttons: the box is made
    // wide enough for all of it, so a short text never cuts a long title.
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
        return escapeIndex >= 0 ? choices.at(escapeIndex).answer : choices.last().answer;
    return choices.at(clicked).answer;
}

std::optional<QString> QtDialogs::inputBox(const QString &prompt, const QString &title,
                                           const QString &defaultText, std::optional<QPoint> placeTwips)
{
    QWidget *parent = dialogParent();
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(displayText(prompt));
    box.setTextValue(defaultText);
    // A long prompt wraps onto lines instead of stretching the box across the screen.
    if (auto *label = box.findChild<QLabel *>())
        label->setWordWrap(true);
    if (placeTwips) {
        // The frame's corner, measured from the corner of the screen the program is on.
        const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        box.move(origin + QPoint(Twips::toPx(placeTwips->x()), Twips::toPx(placeTwips->y())));
    }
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

std::optional<QString> QtDialogs::chooseSaveFile(const QString &title, const QString &folder,
                                                 const QString &fileName, const QString &filter)
{
    // The program asks about a file it would replace in its own words.
    const QString path = QFileDialog::getSaveFileName(dialogParent(), title, QDir(folder).filePath(fileName), filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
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
    QWidget *parent = dialogParent();
    // Just after the previous question's dialog closed, the window manager may not yet have
    // given the window back its activation: the window showing the word is the one meant.
    if (!parent && !question.keepClear.isEmpty()) {
        if (QWidget *under = QApplication::widgetAt(question.keepClear.center()))
            parent = under->window();
    }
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
