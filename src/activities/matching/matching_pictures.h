#pragma once
// A picture of the card list or the match picture, stretched over its control as the game's
// pictures always were: the 32-pixel drawing where it fits, the sharper twice-as-large one where
// the control is larger (full screen) or the screen denser.

#include <QImage>
#include <QWidget>

class CardPicture : public QWidget {
    Q_OBJECT
public:
    explicit CardPicture(QWidget *parent = nullptr);

    // Picture n (1 to 50) of the card list; 0 shows nothing.
    void setPicture(int number);
    int picture() const { return number_; }
    // The match panel's picture.
    void setMatchPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load(const QString &base);

    int number_ = 0;
    QImage normal_;
    QImage large_;
};
