#pragma once

#include "platform/colors.h"

#include <QString>
#include <QWidget>

// A 3-D panel: raised or inset bevels, a caption placed by one of nine alignments, and an
// optional bar that fills the panel to a percentage. Colours are colour numbers (blue-green-red
// or system colours), kept as given.
class Panel3D : public QWidget {
    Q_OBJECT
public:
    enum Bevel { BevelNone = 0, BevelInset = 1, BevelRaised = 2 };
    // Horizontal place first, then vertical; 7 is the default, centred both ways.
    enum Alignment {
        LeftTop = 0, LeftMiddle = 1, LeftBottom = 2,
        RightTop = 3, RightMiddle = 4, RightBottom = 5,
        CenterTop = 6, CenterMiddle = 7, CenterBottom = 8
    };
    enum FloodType { FloodNone = 0, LeftToRight = 1, RightToLeft = 2, TopToBottom = 3,
                     BottomToTop = 4 };

    explicit Panel3D(QWidget *parent = nullptr);

    // CR, LF or CR LF break the caption into lines.
    void setCaption(const QString &text);
    QString caption() const { return caption_; }
    // Values outside 0..8 are ignored.
    void setAlignment(int alignment);
    int alignment() const { return alignment_; }
    // Breaks a caption too wide for the panel at word boundaries.
    void setWordWrap(bool wrap);
    bool wordWrap() const { return wordWrap_; }
    // Draws a caption too wide for the panel in a smaller size of its font, so it shows whole.
    void setShrinkToFit(bool shrink);
    bool shrinkToFit() const { return shrinkToFit_; }

    void setBevelOuter(int bevel);
    int bevelOuter() const { return bevelOuter_; }
    void setBevelInner(int bevel);
    int bevelInner() const { return bevelInner_; }
    // Pixels of each bevel.
    void setBevelWidth(int px);
    int bevelWidth() const { return bevelWidth_; }
    // Pixels between the outer and the inner bevel.
    void setBorderWidth(int px);
    int borderWidth() const { return borderWidth_; }

    void setBackColor(quint32 color);
    quint32 backColor() const { return backColor_; }
    void setForeColor(quint32 color);
    quint32 foreColor() const { return foreColor_; }

    void setFloodType(int type);
    int floodType() const { return floodType_; }
    void setFloodColor(quint32 color);
    quint32 floodColor() const { return floodColor_; }
    // Clamped to 0..100.
    void setFloodPercent(int percent);
    int floodPercent() const { return floodPercent_; }
    // With a flood bar, shows "<percent>%" centred in place of the caption.
    void setFloodShowPct(bool show);
    bool floodShowPct() const { return floodShowPct_; }
    // True (the classic look): the figures over the bar take the panel's back colour, so a
    // percentage across the bar's edge is drawn in two colours. False: one text colour
    // throughout, for a fill light enough to read it on.
    void setFloodTextSplit(bool split);
    bool floodTextSplit() const { return floodTextSplit_; }

    // The text drawn on the panel: the caption, or the percentage of a flood bar that shows it.
    QString shownText() const;
    // The area inside the bevels, where the caption and the bar are drawn.
    QRect innerRect() const;

signals:
    // A left-button press and release over the panel.
    void clicked();
    // Any button's release, numbered 1 left, 2 right, 4 middle.
    void mouseUp(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawBevel(QPainter &p, QRect &r, int bevel) const;
    QFont captionFont(const QString &text, const QRect &room, int flags) const;

    QString caption_;
    int alignment_ = CenterMiddle;
    bool wordWrap_ = false;
    bool shrinkToFit_ = false;
    int bevelOuter_ = BevelRaised;
    int bevelInner_ = BevelNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 3;
    quint32 backColor_ = Colors::kButtonFace;
    quint32 foreColor_ = Colors::kButtonText;
    int floodType_ = FloodNone;
    quint32 floodColor_ = 0xFF0000; // blue
    int floodPercent_ = 0;
    bool floodShowPct_ = true;
    bool floodTextSplit_ = true;
    bool pressed_ = false;
};
