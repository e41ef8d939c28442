#pragma once
// A window that is nothing but the shared frame: the shared-behaviour tests run on it, so they
// hold whatever the real windows do with their content.

#include "shared/activity_window.h"

#include <functional>

class Panel3D;
class QPushButton;

class ProbeWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit ProbeWindow(const WindowRow &row, QWidget *parent = nullptr);
    using ProgramWindow::whileOpen;

    Panel3D *panel() const { return SSPanel1; }
    QPushButton *exitButton() const { return Command1; }
    // The window's own question keeps it open, as a cancelled save prompt would.
    bool cancelsExit = false;
    // Every route that reached confirmExit, in order.
    QList<ExitRoute> exitRoutes;
    // The colour records the probe declares.
    ColorRecords records;
    // The frame's values of the probe.
    FrameValues frame;
    // Events the probe's filter was asked about.
    int filteredEvents = 0;
    // Runs among the probe's closing steps.
    std::function<void()> whileUnloading;
    // Runs while the probe's own question on the way out is open.
    std::function<void()> whileAsking;

protected:
    void buildControls() override;
    QWidget *contentPanel() const override;
    PanelColorValues panelColorValues() const override;
    ColorRecords colorRecords() override { return records; }
    FrameValues frameValues() const override { return frame; }
    bool filterEvent(QObject *, QEvent *) override
    {
        ++filteredEvents;
        return false;
    }
    void afterActivate() override;
    void beforeUnload() override
    {
        if (whileUnloading)
            whileUnloading();
    }
    bool askBeforeLeaving(ExitRoute route) override;

private:
    Panel3D *SSPanel1 = nullptr;
    QPushButton *Command1 = nullptr;
};

// A row of the probe's own, outside the catalogue.
WindowRow probeRow();
