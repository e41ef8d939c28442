#include "plus/birthyear/edit_box.h"

#include "plus/birthyear/birthyear_record.h"

#include "platform/widgets/eight_bit_input.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace {

using BirthyearRecord::ProgramText;

// The document's own characters with its paragraph ends as LF. Its plain text would make a
// no-break space a blank, which the file would then keep.
QString boxText(QString raw)
{
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

QString held(const QString &text)
{
    return EightBitInput::held(text, EightBitInput::QuotesKept, EightBitInput::LineBreaksKept);
}

} // namespace

EditBox::EditBox(QWidget *parent, int maxLength) : QTextEdit(parent), maxLength_(maxLength)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    EightBitInput::applyToTyping(this, EightBitInput::QuotesKept);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption centred = document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(centred);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!settingText_ && !inKeyPress_)
            emit userChanged();
    });
}

QString EditBox::text() const
{
    return ProgramText(boxText(document()->toRawText()));
}

void EditBox::setText(const QString &text)
{
    settingText_ = true;
    // Shown with as many line breaks as the file gets.
    setPlainText(ProgramText(held(text)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    moveCursor(QTextCursor::End);
    settingText_ = false;
}

int EditBox::length() const
{
    return BirthyearRecord::StoredLength(text());
}

int EditBox::room() const
{
    const QString selected = ProgramText(boxText(textCursor().selectedText()));
    return maxLength_ - (length() - BirthyearRecord::StoredLength(selected));
}

void EditBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const int adds = enter ? 2 : (!control && !typed.isEmpty() && typed.at(0).isPrint() ? int(typed.size()) : 0);
    if (adds > 0 && adds > room()) {
        event->accept();
        return;
    }
    // A key is counted as the user's change where it is pressed, not again by its effect.
    inKeyPress_ = true;
    if (enter && !control) {
        // Shift+Enter too starts a new line, as Enter does.
        QTextCursor cursor = textCursor();
        cursor.insertText(QStringLiteral("\n"));
        setTextCursor(cursor);
    } else {
        QTextEdit::keyPressEvent(event);
    }
    inKeyPress_ = false;
}

void EditBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString pasted = held(ProgramText(source->text()));
    // As much as fits, a line break only whole.
    int room = this->room();
    qsizetype take = 0;
    while (take < pasted.size()) {
        const int cost = pasted.at(take) == QLatin1Char('\r') ? 2 : 1;
        if (cost > room)
            break;
        room -= cost;
        ++take;
    }
    QString shown = pasted.left(take);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.insertText(shown);
    setTextCursor(cursor);
}

QMimeData *EditBox::createMimeDataFromSelection() const
{
    // What the box copies or drags out, and takes back in, keeps its no-break spaces.
    auto *copied = new QMimeData;
    copied->setText(boxText(textCursor().selectedText()));
    return copied;
}
