#pragma once
// The pieces of the Hangman drawing. Each is drawn from its design positions in twips, scaled to
// the size the control has on screen, so the drawing keeps its proportions in both display modes.

#include "platform/widgets/panel3d.h"

#include <array>

// The gallows area: draws the post, the beam and the end piece that holds the rope.
class HangmanGallowsArea : public Panel3D {
    Q_OBJECT
public:
    explicit HangmanGallowsArea(QWidget *parent = nullptr);
    // Shape1, Shape2 and Shape3 together.
    void setGallowsShown(bool shown);
    bool gallowsShown() const { return gallowsShown_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool gallowsShown_ = true;
};

// The figure: the shapes Shape5 to Shape20, each shown or hidden. Only the shapes are drawn, so
// the rope behind shows down to the head, and the head hides the rope's end.
class HangmanFigurePanel : public Panel3D {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 1725;
    static constexpr double DesignHeight = 3954;

    explicit HangmanFigurePanel(QWidget *parent = nullptr);
    // Shapes are numbered 5 to 20; other numbers are ignored (read as hidden).
    void setShapeVisible(int shape, bool visible);
    bool isShapeVisible(int shape) const;
    void hideAllShapes();
    int visibleShapeCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<bool, 21> shown_{};
};

// The rope panel: Line1 hangs from the top of the panel to its lower end Y2 (twips).
class HangmanRopePanel : public Panel3D {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 165;
    static constexpr double DesignHeight = 4059;

    explicit HangmanRopePanel(QWidget *parent = nullptr);
    void setRopeEnd(double y2);
    double ropeEnd() const { return y2_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double y2_ = 218;
};

// The grave scene: the arched top of the stone and the outline of the mound, under the stone's
// panels (its children).
class HangmanGraveScene : public Panel3D {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 2910;
    static constexpr double DesignHeight = 4093;

    explicit HangmanGraveScene(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
