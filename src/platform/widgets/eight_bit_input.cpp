#include "platform/widgets/eight_bit_input.h"

#include "core/cp1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// Pasted, dropped or set text; typed text never reaches it refused.
class HeldText : public QValidator {
public:
    HeldText(QObject *parent, EightBitInput::Quotes quotes) : QValidator(parent), quotes_(quotes) {}
    State validate(QString &input, int &) const override
    {
        input = EightBitInput::held(input, quotes_);
        return Acceptable;
    }

private:
    EightBitInput::Quotes quotes_;
};

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

QString EightBitInput::held(const QString &text, Quotes quotes, Lines lines)
{
    QString out = Cp1252::asHeld(text);
    for (QChar &c : out) {
        if (isControl(c) && !(lines == LineBreaksKept && (c == u'\r' || c == u'\n')))
            c = u' ';
    }
    if (quotes == NoDoubleQuote)
        out.replace(u'"', u'\'');
    return out;
}

bool EightBitInput::refusesText(const QString &typed, Quotes quotes)
{
    return held(typed, quotes) != typed;
}

bool EightBitInput::refuses(const QKeyEvent *key, Quotes quotes)
{
    const QString typed = key->text();
    if (std::all_of(typed.begin(), typed.end(), isControl))
        return false;
    return refusesText(typed, quotes);
}

void EightBitInput::apply(QLineEdit *box, Quotes quotes)
{
    box->setValidator(new HeldText(box, quotes));
    applyToTyping(box, quotes);
}

void EightBitInput::applyToTyping(QWidget *box, Quotes quotes)
{
    box->installEventFilter(new EightBitInput(box, quotes));
}

bool EightBitInput::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return refuses(static_cast<QKeyEvent *>(event), quotes_);
    if (event->type() != QEvent::InputMethod)
        return false;
    // Composed text counts as typed: what the box refuses is left out of it, and a commit left
    // empty replaces nothing.
    auto *composed = static_cast<QInputMethodEvent *>(event);
    const QString commit = composed->commitString();
    if (!refusesText(commit, quotes_))
        return false;
    QString kept;
    for (qsizetype i = 0; i < commit.size(); ++i) {
        const qsizetype length = commit.at(i).isHighSurrogate() && i + 1 < commit.size() ? 2 : 1;
        const QString one = commit.mid(i, length);
        if (!refusesText(one, quotes_))
            kept += one;
        i += length - 1;
    }
    if (kept.isEmpty())
        composed->setCommitString(QString());
    else
        composed->setCommitString(kept, composed->replacementStart(), composed->replacementLength());
    return false;
}
