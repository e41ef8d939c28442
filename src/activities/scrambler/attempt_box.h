#pragma once
// An attempt box of the Word Scrambler: a 3-D button whose caption is the text typed into it,
// shown exactly as typed ("&" included). Enter or a click submits it; printable keys and
// Backspace type into it; Tab moves on as on any button.

#include <QAbstractButton>

class AttemptBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit AttemptBox(QWidget *parent = nullptr);

    void setCaption(const QString &text);
    QString caption() const { return caption_; }
    // Text colour, a colour number.
    void setForeColor(quint32 color);
    quint32 foreColor() const { return foreColor_; }
    // Style 3 marks the box that awaits typing, 0 the other.
    void setActiveStyle(int style);
    int activeStyle() const { return activeStyle_; }
    // Set once the box's attempt has been judged wrong.
    void setWrongMark(bool on);
    bool wrongMark() const { return wrongMark_; }

signals:
    // A key typed into the box: its character code, 8 for Backspace.
    void keyTyped(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QString caption_;
    quint32 foreColor_ = 0;
    int activeStyle_ = 0;
    bool wrongMark_ = false;
};
