#pragma once

#include <QDialog>

// The splash window shown once per run while the program starts.
class Splash1 : public QDialog {
    Q_OBJECT
public:
    explicit Splash1(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void GotFocus();
    void showPainted();
    bool done_ = false;
};
