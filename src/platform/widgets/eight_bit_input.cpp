#include "platform/widgets/eight_bit_input.h"

#include "core/cp1252.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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

// The line edit that takes what the watched control is given: the box itself, or the text box of
// an editable list, which hands its keys on without passing them through that box's filters.
QLineEdit *lineEditOf(QObject *watched)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched))
        return box;
    if (auto *list = qobject_cast<QComboBox *>(watched))
        return list->lineEdit();
    return nullptr;
}

} // namespace

QString EightBitInput::held(const QString &text, Quotes quotes, Lines lines)
{
    // Control characters first: the 8-bit set would give most of U+0080..U+009F a printable
    // character of its own (or a "?"), not the blank every control character becomes.
    QString out = text;
    for (QChar &c : out) {
        if (isControl(c) && !(lines == LineBreaksKept && (c == u'\r' || c == u'\n')))
            c = u' ';
    }
    out = Cp1252::asHeld(out);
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

bool EightBitInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        return takeComposed(event);
    QLineEdit *box = lineEditOf(watched);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (refuses(key, quotes_))
            return true;
        if (!box || !key->matches(QKeySequence::Paste))
            return false;
    }
    return box && !box->isReadOnly() && takeWholeText(box, event);
}

bool EightBitInput::takeComposed(QEvent *event) const
{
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

// The line edit would cut pasted or dropped text at its limit before the text is mapped, so an
// emoji would take two of its characters; these ways in hand it the mapped text instead.
bool EightBitInput::takeWholeText(QLineEdit *box, QEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Where Ctrl+Shift+Insert is a paste at all, it pastes the selection, as the box does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool selection =
            key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        insertWhole(box, clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *click = static_cast<QMouseEvent *>(event);
        if (click->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        box->deselect();
        insertWhole(box, clipboard->text(QClipboard::Selection));
        return true;
    }
    case QEvent::ContextMenu: {
        if (box->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu *menu = box->createStandardContextMenu();
        for (QAction *action : menu->actions()) {
            // The menu's Paste is the one action the box's own paste hangs on.
            if (QObject::disconnect(action, SIGNAL(triggered(bool)), box, SLOT(paste())))
                connect(action, &QAction::triggered, box,
                        [this, box] { insertWhole(box, QGuiApplication::clipboard()->text()); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        // The box drops the text itself (its place, selection and the drag's move), handed the
        // mapped text; its own text moved within it is mapped already.
        auto *drop = static_cast<QDropEvent *>(event);
        if (forwardingDrop_ || drop->source() == box || !drop->mimeData()->hasText())
            return false;
        QMimeData mapped;
        mapped.setText(held(drop->mimeData()->text(), quotes_));
        QDropEvent forwarded(drop->position(), drop->possibleActions(), &mapped, drop->buttons(), drop->modifiers());
        forwardingDrop_ = true;
        QCoreApplication::sendEvent(box, &forwarded);
        forwardingDrop_ = false;
        drop->setDropAction(forwarded.dropAction());
        drop->setAccepted(forwarded.isAccepted());
        return true;
    }
    default:
        return false;
    }
}

void EightBitInput::insertWhole(QLineEdit *box, const QString &text) const
{
    if (text.isEmpty() && !box->hasSelectedText())
        return;
    box->insert(held(text, quotes_));
}
