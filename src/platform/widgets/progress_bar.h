#pragma once

#include <QProgressBar>

// The progress bar of the backup window: minimum, maximum and value, no percentage text.
// A value outside the range is ignored. It repaints when events are let run.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
    }
};
