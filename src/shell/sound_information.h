#pragma once

#include "shared/dialog_frame.h"

#include <array>

class Panel3D;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

// Sound Information: the sounds for right and wrong answers, a test of a chosen file, the
// opening and closing sounds, saved to "SWR2.fil".
class Form2 : public DialogFrame {
    Q_OBJECT
public:
    // The two kinds of answer sound, in the order of the window's two panels.
    enum Kind { Correct = 0, Incorrect = 1 };
    // The options of each panel.
    enum Option { OptionNone = 0, OptionBeep = 1, OptionSelect = 2, OptionRandom = 3 };

    explicit Form2(QWidget *parent = nullptr);

    // Handlers, public for tests.
    void OptionChosen(Kind kind, int index);
    void FileSelectionChanged(Kind kind);
    void FileKeyUp(Kind kind);
    void FileMouseUp(Kind kind, Qt::MouseButton button);
    void TestSound(Kind kind);
    void CheckBoxClicked();
    void SaveCommand();
    void ExitCommand();
    void HelpCommand();

    QRadioButton *option(Kind kind, int index) const { return side_[kind].options[index]; }
    QListWidget *fileList(Kind kind) const { return side_[kind].list; }
    QLabel *fileLabel(Kind kind) const { return side_[kind].label; }
    QPushButton *testButton(Kind kind) const { return side_[kind].test; }
    QCheckBox *checkBox() const { return SSCheck1; }
    QMenu *optionsMenu() const { return mO; }

protected:
    void Activate() override;
    void Unload() override;
    void HelpKeyPressed() override { HelpCommand(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Side {
        Panel3D *panel = nullptr;
        QGroupBox *frame = nullptr;
        std::array<QRadioButton *, 4> options{};
        QLabel *label = nullptr;
        QListWidget *list = nullptr;
        QPushButton *test = nullptr;
        int fileOption = 0;   // 1 while "Select Sound:" is the chosen option
        bool picked = false;  // a file has been picked in the list
    };

    void buildSide(Kind kind);
    void makeChosenOptionsTheTabStops();
    void fillFileList(Kind kind);
    QString selectedFile(Kind kind) const;
    static QString &work(Kind kind);
    static QString &saved(Kind kind);
    static int &pickedMark(Kind kind);
    static QString describe(const QString &choice);

    std::array<Side, 2> side_;
    QCheckBox *SSCheck1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QMenu *mO = nullptr;
};
