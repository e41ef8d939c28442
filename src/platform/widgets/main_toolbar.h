#pragma once

#include "platform/widgets/toolbar_customize_dialog.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <optional>

class QAction;

// One button as designed: its key ("1".."20") is also its index, whatever place it takes.
struct ToolbarButtonDesign {
    QString key;
    QString toolTip;
    QIcon icon;
};

// The program's main toolbar: icon buttons addressed by key, a layout the user can customise,
// kept in the user settings so that every window shows the same layout.
class MainToolbar : public QToolBar, public CustomizableToolbar {
    Q_OBJECT
public:
    MainToolbar(const QList<ToolbarButtonDesign> &design, QWidget *parent = nullptr);

    // nullptr for an unknown key. The action lives as long as the toolbar, shown or not.
    QAction *button(const QString &key) const override;
    // Unknown keys are ignored (setter) or read as disabled.
    void setButtonEnabled(const QString &key, bool enabled);
    bool isButtonEnabled(const QString &key) const;

    QStringList designedKeys() const override { return designedKeys_; }
    // Keys of the shown buttons, left to right.
    QStringList shownKeys() const override;
    // Shows exactly these buttons in this order. A list with an unknown or repeated key changes
    // nothing and returns false. Emits no Change: callers decide whether the user changed it.
    bool setShownKeys(const QStringList &keys);
    // A change made by the user: applies the layout and emits Change when it differs.
    bool applyUserLayout(const QStringList &keys) override;

    // Repaints the buttons.
    void Refresh();
    // Modal customise dialog; every change in it is applied at once and emits Change.
    void Customize();
    // Keeps the layout for the next start. A layout that cannot be kept is reported once per
    // customising and applies for this run only.
    void SaveToolbar();
    // Restores the saved layout; no saved layout, or one that is not a plain list of our keys,
    // leaves the toolbar as it is. Returns whether a saved layout was applied.
    bool RestoreToolbar();
    // The keys a layout file's bytes name, in order and trimmed, not yet checked against the
    // toolbar's; nullopt when the bytes hold no layout.
    static std::optional<QStringList> layoutKeys(const QByteArray &ini);

    // Place and size in twips, as the window frames measure them.
    int topTwips() const;
    int heightTwips() const;

    // Where the layout is kept: the user settings of "Mobrel"/"User1" unless a file is given
    // (tests use a temporary file). An empty path goes back to the user settings.
    static void setSettingsFile(const QString &iniPath);
    static QString settingsFile();

signals:
    // The button's index, its key as a number.
    void buttonClicked(int index);
    // After every change of layout made by the user.
    void Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The style's drawing of a main window's bar for this option, kept as one column of pixels
    // when every column is that column, opaque; null when it is not.
    QImage barColumn(const QStyleOptionToolBar &option);

    // A button keeps its hover look only while the pointer is over it.
    void dropStaleHover();
    void alignToParentTop();
    void tightenMargins();

    struct DrawnBar {
        QStyleOptionToolBar option;
        qreal pixelRatio = 1;
        QImage column;
    };
    QList<DrawnBar> drawnBars_;
    QStringList designedKeys_;
    QHash<QString, QAction *> actions_;
    bool saveFailureReported_ = false;
};
