#pragma once

#include <QWidget>

class QToolButton;

// The frame of a fixed dialog, drawn by the program: a title strip with the title and, where the
// dialog has one, a close box (a drag on the strip moves the dialog), and a thin border. A window
// manager's title bar keeps the minimise and maximise buttons whatever a dialog asks (openbox keeps
// them on a fixed-size dialog window), so a fixed dialog goes without it.
class OwnTitleBar : public QWidget {
    Q_OBJECT
public:
    // Takes the window manager's frame off `dialog` and gives it this one; the dialog's contents
    // margins make the room, outside its layout or its contents rectangle. The close box closes
    // the dialog, as the window manager's did.
    static OwnTitleBar *install(QWidget *dialog, bool closeBox);
    static OwnTitleBar *of(const QWidget *dialog);

    QToolButton *closeBox() const { return closeBox_; }
    int stripHeight() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OwnTitleBar(QWidget *dialog, bool closeBox);
    QFont titleFont() const;
    void layOut();

    QToolButton *closeBox_ = nullptr;
};
