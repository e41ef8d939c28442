#pragma once

#include <QTextEdit>

// The Birthyear edit box: plain text, centred, holding at most `maxLength` characters where a line
// break counts two (as the file stores it). Typing past the limit is refused and a paste or a drop
// is cut to what fits; text set by code is never cut. Its text uses the program's CR line breaks.
// It takes only what the 8-bit file holds (EightBitInput), line breaks included.
class EditBox : public QTextEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget *parent = nullptr, int maxLength = 500);

    QString text() const;
    // Replaces the text without counting as the user's change.
    void setText(const QString &text);
    // The characters the text takes, a line break counting two.
    int length() const;

signals:
    // The user changed the text without a key (a drop, a middle-button paste); keys are the
    // window's to count.
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // The room left once the selection, which an insertion replaces, is gone.
    int room() const;

    int maxLength_;
    bool settingText_ = false;
    bool inKeyPress_ = false;
};
