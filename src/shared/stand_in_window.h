#pragma once

#include "shared/activity_window.h"

class Panel3D;
class QPushButton;

// A window whose own content is still to come: it carries the whole frame and the hand-overs
// of its kind, and says in one line that it is coming.
class StandInWindow : public ActivityWindow {
    Q_OBJECT
public:
    struct Kind {
        QString name;       // "Form6"
        QString caption;    // "Word Scrambler"
        int ownButton;      // its toolbar index
        int helpTopic;
        bool isActivity;    // activity windows keep Sound Information (17) enabled
    };
    explicit StandInWindow(const Kind &kind, QWidget *parent = nullptr);

    static QList<Kind> kinds();
    Panel3D *contentPanel() const { return SSPanel1; }

protected:
    void Activate() override;
    bool Unload() override;
    int helpTopic() const override { return kind_.helpTopic; }
    void FamilyNamesCommand() override;

private:
    Kind kind_;
    Panel3D *SSPanel1 = nullptr;
    QPushButton *Command1 = nullptr;
};
