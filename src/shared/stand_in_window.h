#pragma once

#include "shared/activity_window.h"

class Panel3D;
class QPushButton;

// A window whose own content is still to come: it carries the whole frame of its catalogue row
// and says in one line that it is coming.
class StandInWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit StandInWindow(const WindowRow &row, QWidget *parent = nullptr);

    Panel3D *contentPanel3D() const { return SSPanel1; }

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    FrameValues frameValues() const override;
    void afterActivate() override;
    void beforeUnload() override;

private:
    bool isCalendar() const;

    Panel3D *SSPanel1 = nullptr;
    QPushButton *Command1 = nullptr;
};
