#pragma once
// Everything that blocks, waits, chooses at random or leaves the process goes through these
// interfaces, so tests can put fakes in their place.

#include "platform/print_setup.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class PrintDocument;
class QWidget;

// Message boxes answer with the classic codes.
enum MessageAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4,
                     AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

// Style numbers: buttons (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel)
// + icon (16 stop, 32 question, 48 warning, 64 information) + 256/512 for the 2nd/3rd default
// + 4096 system-modal.
enum MessageStyle {
    StyleOk = 0,
    StyleOkCancel = 1,
    StyleYesNoCancel = 3,
    StyleYesNo = 4,
    StyleRetryCancel = 5,
    IconStop = 16,
    IconQuestion = 32,
    IconWarning = 48,
    IconInformation = 64,
    DefaultSecond = 256,
    DefaultThird = 512,
    SystemModal = 4096 // the box stays above every window, other programs' included
};

// A font with its effects (underline, strikeout) and its colour as a colour number.
struct FontChoice {
    QFont font;
    quint32 color = 0;
};

// What the font dialog offers. Flags are the classic ones the caller asks with (8451 screen and
// printer fonts, 8450 printer fonts; both list every installed face here).
struct FontDialogOptions {
    int flags = 0;
    double minSize = 4;
    double maxSize = 72;
    bool effects = true; // underline, strikeout and colour
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Text and title may hold CR-only line breaks; they are shown as lines.
    virtual int messageBox(const QString &text, int style, const QString &title) = 0;
    // Empty optional when the user cancels. `placeTwips`: the box's top-left corner on the screen,
    // in twips from the screen's top-left; without it the box is centred over the active window.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText,
                                            std::optional<QPoint> placeTwips = std::nullopt) = 0;
    // A colour in blue-green-red order, or nothing when cancelled.
    virtual std::optional<quint32> chooseColor(quint32 initialBgr) = 0;
    // Nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial, const FontDialogOptions &options = {}) = 0;
    virtual std::optional<QString> chooseFolder(const QString &title, const QString &start) = 0;
};

// The answers a box of this style offers, its buttons from left to right.
QList<int> MessageAnswers(int style);
// What Esc and the title bar's close box answer on a box of this style: Cancel where it has one,
// OK on a lone OK. Nothing on a box with neither (Yes/No, Abort/Retry/Ignore): only its buttons
// answer it, as the system's own boxes behave, so Esc can never pass for No.
std::optional<int> DismissAnswer(int style);

// The text that reports a file the program could not save, with the system's reason below.
QString FileNotSavedText(const QString &fileName, const QString &reason);
// The same for a file that could not be read or deleted: `failedTo` is "read" or "deleted".
QString FileFailureText(const QString &fileName, const QString &failedTo, const QString &reason);

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a wave file to its end; returns false when it cannot be found or read, or the player
    // cannot be loaded.
    virtual bool playFile(const QString &path) = 0;
    virtual void beep() = 0;
    // Gets the player ready ahead of the first sound, so no click waits for it.
    virtual void prepare() {}
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    // Sleeps without handling events.
    virtual void sleepMs(int ms) = 0;
    // The pause between two steps of a sequence a timer drives (an animation): `ms`, or none
    // under the fake clock, so that tests run the sequence as fast as events go.
    virtual int stepPauseMs(int ms) { return ms; }
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
};

enum class PointerShape { Default, Busy, NoDrop, IBeam };

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void set(PointerShape shape) = 0;
    virtual PointerShape current() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    virtual void showTopic(int topic, QWidget *caller) = 0;
    // The topic, with the keys left to `control`, which the help window leaves in sight.
    virtual void showTopicBeside(int topic, QWidget *control) = 0;
};

class Web {
public:
    virtual ~Web() = default;
    virtual void open(const QUrl &address) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    // Available size of the primary screen in logical pixels.
    virtual QSize size() const = 0;
};

enum class FontNameAnswer { Accepted, Refused, NoPrinter };

// Page setup, printing and the printer's font names. Nothing here is asked until the user chooses
// Print or Page Setup, or a window chooses its print font.
class Printing {
public:
    virtual ~Printing() = default;
    // The page setup dialog from the given layout; nothing when cancelled.
    virtual std::optional<PageLayout> pageSetup(const PageLayout &current) = 0;
    // Prints every page of the document, through the system print dialog (printer, copies,
    // pages, a PDF file) or straight to the default printer.
    virtual PrintOutcome print(const PrintDocument &document, PrintRoute route) = 0;
    // Offers the printer a font name; an accepted name becomes its current font name.
    virtual FontNameAnswer setFontName(const QString &name) = 0;
    // The printer's current font name ("Times New Roman" before any), nothing without a printer.
    virtual std::optional<QString> fontName() = 0;

    // The print font for a wanted face as the print windows choose it: the wanted face, else
    // "Times New Roman", else "Courier"; in the printer's spelling.
    QString choosePrintFontName(const QString &wanted);
};

// The spelling dialog's answers. The action codes are those the checker reports to its window;
// Cancel is no action code.
enum SpellAction { SpellIgnore = 0, SpellChangeAll = 1, SpellChange = 2, SpellIgnoreAll = 3,
                   SpellAdd = 4, SpellCancel = -1 };

struct SpellQuestion {
    QString word;            // the word not in the dictionary, as it stands in the text
    QStringList suggestions; // at most 10, best first
    QRect keepClear;         // on the screen: where the word shows in its window; the dialog avoids it
    QWidget *window = nullptr; // the window whose text is checked: the dialog opens over it
};

struct SpellAnswer {
    int action = SpellCancel;
    QString replacement; // the "Change To:" text, for Change and Change All
};

class SpellUi {
public:
    virtual ~SpellUi() = default;
    // Asks about one word in a modal dialog. Help runs `onHelp` and the dialog stays open.
    virtual SpellAnswer ask(const SpellQuestion &question, const std::function<void()> &onHelp) = 0;
};

// One registry for the run. Real implementations are installed on first use; tests install fakes.
class Services {
public:
    static Dialogs &dialogs();
    static Sound &sound();
    static Clock &clock();
    static Random &random();
    static Cursor &cursor();
    static Help &help();
    static Web &web();
    static Screen &screen();
    static Printing &printing();
    static SpellUi &spellUi();

    static void setDialogs(std::shared_ptr<Dialogs> s);
    static void setSound(std::shared_ptr<Sound> s);
    static void setClock(std::shared_ptr<Clock> s);
    static void setRandom(std::shared_ptr<Random> s);
    static void setCursor(std::shared_ptr<Cursor> s);
    static void setHelp(std::shared_ptr<Help> s);
    static void setWeb(std::shared_ptr<Web> s);
    static void setScreen(std::shared_ptr<Screen> s);
    static void setPrinting(std::shared_ptr<Printing> s);
    static void setSpellUi(std::shared_ptr<SpellUi> s);
    // Back to the real implementations.
    static void reset();
};
