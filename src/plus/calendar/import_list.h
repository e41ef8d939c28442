#pragma once
// The Calendar Maker's import list: a drop-down list that shows its resting text while nothing is
// picked and whose items are made afresh each time the list opens. The keys that would step
// through the items of a closed list open it instead, so every pick is made from fresh items.

#include <QComboBox>
#include <functional>

class ImportList : public QComboBox {
public:
    explicit ImportList(QWidget *parent = nullptr);

    // Runs just before the list opens (it sets the items).
    std::function<void()> beforeOpen;
    // Back to the resting text, nothing picked.
    void rest();

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
