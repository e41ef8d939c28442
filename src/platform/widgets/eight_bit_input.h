#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The rule of a text box whose text goes into one of the program's 8-bit files: what it shows is
// what the file will hold. A typed character the file cannot hold, composed text included, is
// refused (nothing inserted, nothing else removed); text pasted, dropped or set arrives as the file
// will hold it, each such character a "?", and counts against the box's limit so. A control
// character arriving so becomes a blank, but for the line breaks of a multi-line box: a zero or a
// tab would cut or break the text the file reads back. A control character typed is a key (Tab,
// Enter, a shortcut), never text. The To Do texts refuse the double quote as well, which their
// files cannot escape: typed it is refused, pasted it becomes an apostrophe.
class EightBitInput : public QObject {
public:
    enum Quotes { QuotesKept, NoDoubleQuote };
    enum Lines { OneLine, LineBreaksKept };

    // The text as such a box keeps it.
    static QString held(const QString &text, Quotes quotes, Lines lines = OneLine);
    // A key whose character such a box refuses. A window that acts on a typed character before
    // the box does asks this first.
    static bool refuses(const QKeyEvent *key, Quotes quotes);
    // Puts the rule on a line edit: its typing, composing, pasting, dropping and setting.
    static void apply(QLineEdit *box, Quotes quotes);
    // Puts the typing and composing part on any box, and the paste key on an editable list that
    // hands its keys to its text box; a box of another kind maps what is pasted or dropped into it
    // through held() itself.
    static void applyToTyping(QWidget *box, Quotes quotes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EightBitInput(QObject *parent, Quotes quotes) : QObject(parent), quotes_(quotes) {}
    static bool refusesText(const QString &typed, Quotes quotes);
    bool takeComposed(QEvent *event) const;
    bool takeWholeText(QLineEdit *box, QEvent *event);
    void insertWhole(QLineEdit *box, const QString &text) const;

    Quotes quotes_;
    bool forwardingDrop_ = false;
};
