#pragma once

#include <QComboBox>

// The Birthyear year box: a drop-down list of the years that the user may also type into. A year
// chosen in or over the list (a click in the open list, the arrow keys, the wheel) is a pick;
// Enter in the text is the typed year's Enter and never a pick, nor is leaving a typed year that
// matches an entry. The text completes nothing by itself.
class YearBox : public QComboBox {
    Q_OBJECT
public:
    explicit YearBox(QWidget *parent = nullptr);

signals:
    void picked();
    void enterPressed();
    // The user moved the focus here (a click, Tab or an access key), not the window manager.
    void focusTaken();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool leaving_ = false;
};
