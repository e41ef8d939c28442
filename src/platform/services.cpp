#include "platform/services.h"

#include "platform/real_services.h"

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

QList<int> MessageAnswers(int style)
{
    switch (style & 0x7) {
    case StyleOkCancel: return {AnswerOk, AnswerCancel};
    case 2: return {AnswerAbort, AnswerRetry, AnswerIgnore};
    case StyleYesNoCancel: return {AnswerYes, AnswerNo, AnswerCancel};
    case StyleYesNo: return {AnswerYes, AnswerNo};
    case StyleRetryCancel: return {AnswerRetry, AnswerCancel};
    default: return {AnswerOk};
    }
}

std::optional<int> DismissAnswer(int style)
{
    const QList<int> answers = MessageAnswers(style);
    if (answers.contains(AnswerCancel))
        return AnswerCancel;
    if (answers == QList<int>{AnswerOk})
        return AnswerOk;
    return std::nullopt;
}

QString FileNotSavedText(const QString &fileName, const QString &reason)
{
    return FileFailureText(fileName, QStringLiteral("saved"), reason);
}

QString FileFailureText(const QString &fileName, const QString &failedTo, const QString &reason)
{
    return QStringLiteral("The file ") + fileName + QStringLiteral(" could not be ") + failedTo + QStringLiteral(".\r")
           + reason;
}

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

QString Printing::choosePrintFontName(const QString &wanted)
{
    FontNameAnswer answer = setFontName(wanted);
    if (answer != FontNameAnswer::Accepted)
        answer = setFontName(QStringLiteral("Times New Roman"));
    if (answer != FontNameAnswer::Accepted)
        return QStringLiteral("Courier");
    return fontName().value_or(QStringLiteral("Courier"));
}
