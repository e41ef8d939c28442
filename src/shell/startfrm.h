#pragma once

#include <QMainWindow>

// The main window: the hub from which every activity and function opens.
class Startfrm : public QMainWindow {
    Q_OBJECT
public:
    explicit Startfrm(QWidget *parent = nullptr);
};
