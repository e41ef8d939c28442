#pragma once

#include <QDialog>
#include <QStringList>

class QAction;
class QListWidget;
class QPushButton;

// What the dialog changes: a toolbar's buttons by key, the designed layout and the one shown.
class CustomizableToolbar {
public:
    virtual QAction *button(const QString &key) const = 0;
    virtual QStringList designedKeys() const = 0;
    // Keys of the shown buttons, left to right.
    virtual QStringList shownKeys() const = 0;
    // A change made by the user.
    virtual bool applyUserLayout(const QStringList &keys) = 0;

protected:
    ~CustomizableToolbar() = default;
};

// The toolbar's own customise dialog: buttons move between "available" and "shown", shown
// buttons are reordered, Reset brings back the designed layout. Each change goes to the toolbar
// at once, as a user change (the toolbar emits Change).
class ToolbarCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    ToolbarCustomizeDialog(CustomizableToolbar *toolbar, QWidget *parent = nullptr);

    QListWidget *availableList() const { return available_; }
    QListWidget *shownList() const { return shown_; }

public slots:
    // Adds the selected available button before the selected shown one (at the end when none
    // is selected).
    void addSelected();
    void removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();
    void resetLayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(const QStringList &keys, const QString &selectKey);
    void reload(const QString &selectKey);
    void updateButtons();
    QString selectedKey(QListWidget *list) const;

    CustomizableToolbar *toolbar_;
    QListWidget *available_;
    QListWidget *shown_;
    QPushButton *add_;
    QPushButton *remove_;
    QPushButton *up_;
    QPushButton *down_;
};
