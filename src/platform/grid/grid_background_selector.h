#pragma once

#include "platform/widgets/panel3d.h"

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class FlexGrid;
class QFrame;
class QPushButton;
class Thumbnail;

// The panel from which the user chooses a grid's background: one of the sixteen pictures
// "WP1.jpg" to "WP16.jpg" (thumbnails Image3(0..15)), a colour from the colour dialog, or the
// window's reference colour; the buttons Command16(0..3).
//
// The choice in force is the value: "WP" and a picture number, "Default", or a colour number
// as text. The kind says what the last button chose and what the window saves:
// 0 nothing, 1 a colour, 2 the default, 3 a picture.
//
// A thumbnail click (or Space or Enter on the thumbnail with the focus) only previews its
// picture on the grid; the buttons apply a choice (and
// raise applied()) or put the value back ("&Cancel", a cancelled colour dialog), which leaves
// the kind as it was. Pictures are looked for in the program folder, then the content folder;
// only "WP1" to "WP16" (any case) name a picture, anything else shows none.
class GridBackgroundSelector : public Panel3D {
    Q_OBJECT
public:
    enum Kind { KindNone = 0, KindColor = 1, KindDefault = 2, KindPicture = 3 };

    // Places and sizes in twips, as each window has them.
    struct Layout {
        QSize panel;
        QString caption;
        QSize thumbnail;
        std::array<int, 4> columnLefts;
        std::array<int, 4> rowTops;
        // A thumbnail standing apart from the rows and columns: its index and place.
        int oddThumbnail = -1;
        QPoint oddPlace;
        QSize marker;
        int buttonTop = 0;
        int buttonHeight = 0;
        std::array<int, 4> buttonLefts;
        std::array<int, 4> buttonWidths;
        // The buttons' font; by default the parent's.
        std::optional<QFont> font;
        // The caption's font; by default the buttons', in bold.
        std::optional<QFont> captionFont;
    };
    // The Daily Planner's month grid, the To Do list's grid and the Birthyear price chart.
    static Layout plannerLayout();
    static Layout toDoLayout();
    static Layout birthyearLayout();

    GridBackgroundSelector(FlexGrid *grid, const Layout &layout, QWidget *parent);

    // The colour "Default" stands for (the system's window background unless the window says).
    void setReferenceColor(quint32 color) { referenceColor_ = color; }
    quint32 referenceColor() const { return referenceColor_; }
    // Where the panel goes when it opens, in its parent's twips; by default it stays put. `place`
    // puts it there (through the window's scaler, say); without it the panel is moved unscaled.
    void setPlacement(std::function<QPoint()> placeTwips, std::function<void(const QPoint &)> place = {})
    {
        placement_ = std::move(placeTwips);
        place_ = std::move(place);
    }

    // The window's load: the stored value puts its picture or colour on the grid.
    void applyStoredValue(const QString &stored);
    QString value() const { return value_; }
    int kind() const { return kind_; }
    // Nothing chosen to save: the window loads afresh.
    void forgetChoice() { kind_ = KindNone; }
    // What the window saves for the kind: nothing, the grid's colour number, "Default" or
    // the value.
    std::optional<QString> valueToSave() const;
    // "WP" and the number of the thumbnail clicked last; empty before any.
    QString previewedWallpaper() const { return previewed_; }

    // The menu command: opens the selector, or closes it when it is open (keeping a preview).
    void toggle();
    bool isOpen() const { return !isHidden(); }
    // Hides the panel and drops the thumbnails' pictures.
    void closeSelector();
    // A thumbnail click and the buttons' clicks, as the user's.
    void previewThumbnail(int index);
    void selectColor();
    void useDefault();
    void useAbove();
    // Esc, when the window routes it here.
    void cancel();
    // Rebuilds the grid's rows under the value's picture, so cell colours go and the texts and
    // the heading stay; the current cell becomes row 1, column 1.
    void refreshGridWallpaper();

    QPushButton *button(int index) const { return buttons_[size_t(index)]; }
    QWidget *thumbnail(int index) const;
    bool isThumbnailFlat(int index) const;
    bool hasThumbnailPicture(int index) const;
    QFrame *marker() const { return marker_; }

signals:
    // A choice was applied to the grid (the window marks its colours changed).
    void applied();

private:
    void open();
    void loadThumbnails();
    void markThumbnail(int index);
    void showValuePicture();
    QRect thumbnailRect(int index) const;

    FlexGrid *grid_;
    Layout layout_;
    std::array<Thumbnail *, 16> thumbnails_;
    std::array<QPushButton *, 4> buttons_;
    QFrame *marker_;
    // Where the focus stood before the selector opened: it goes back there when it closes.
    QPointer<QWidget> focusBeforeOpen_;
    std::function<QPoint()> placement_;
    std::function<void(const QPoint &)> place_;
    quint32 referenceColor_;
    QString value_;
    int kind_ = KindNone;
    QString previewed_;
};

// The picture a stored value names ("WP1" to "WP16" in any case), as a bare file name; empty for
// anything else.
QString wallpaperFileName(const QString &value);
