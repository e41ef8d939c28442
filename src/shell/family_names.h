#pragma once

#include "shared/dialog_frame.h"

#include <array>

class Panel3D;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// Family Names Entry: the 18 family names of up to 8 characters that the Matching Game offers,
// kept in "FNames.Fil".
class Form12 : public DialogFrame {
    Q_OBJECT
public:
    static constexpr int NameCount = 18;
    static constexpr int NameLength = 8;
    // The index that highlights no box.
    static constexpr int NoBox = 19;

    explicit Form12(QWidget *parent = nullptr);

    // Handlers, public for tests.
    void HighlightNameBox(int index);
    void SaveCommand();
    void ExitCommand();
    void HelpCommand();

    QLineEdit *nameBox(int index) const { return Text1[index]; }
    QLabel *nameLabel(int index) const { return Label1[index]; }
    QPushButton *saveButton() const { return Command1; }
    QPushButton *exitButton() const { return Command2; }
    // The highlighted box, or NoBox.
    int highlighted() const { return highlighted_; }

protected:
    void Activate() override;
    void Unload() override;
    void HelpKeyPressed() override { HelpCommand(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAndCentre();

    Panel3D *Panel3D3 = nullptr;
    std::array<QLineEdit *, NameCount> Text1{};
    std::array<QLabel *, NameCount> Label1{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QMenu *mO = nullptr;
    int highlighted_ = NoBox;
};
