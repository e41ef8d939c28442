#pragma once
// What a window tells the frame about its colours: the shared panel colour it takes at load,
// its colour commands, and the settings records in which it keeps colours of its own (panel
// groups, a text colour, a grid background, the Thoughts display font). The frame loads the
// records, asks the window's question on closing and saves them all or none.

#include "core/settings_store.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class GridBackgroundSelector;
class QWidget;

// The question each window asks before saving its colours.
namespace ColorQuestion {
inline const QString PanelColors = QStringLiteral("Save changes made to Panel Colors?");
inline const QString PanelAndTextColor = QStringLiteral("Save changes made to Panel and or Text Color?");
inline const QString PanelAndDisplayFont = QStringLiteral("Save changes made to Panel and or Display Font or Color?");
} // namespace ColorQuestion

// What LoadPanelColor gives the window's panels from the colour for all activities.
struct PanelColorValues {
    QList<QWidget *> targets;        // the first is the lead panel
    quint32 reference = 0x8000000Fu; // the system button face that "Default" stands for
    quint32 fallback = 0xC0C0C0u;
    // The panels the fallback goes to when the setting is no colour; empty: every target.
    QList<QWidget *> fallbackTargets;
};

// One of the window's colour commands (ChoosePanelColor): the panels that take the colour
// chosen, and the mark the save writes "Default" by.
struct PanelColorCommand {
    QList<QWidget *> panels; // the first is read as the current colour
    quint32 reference = 0x8000000Fu;
    // 1 once the group was last given the reference colour, 0 after a colour from the dialog;
    // the window keeps it for as long as its Part says.
    int *usesDefault = nullptr;
    // Whether a colour may not be taken (it would hide a text): the colour, and whether it is
    // the reference colour (the answer No) or one from the colour dialog.
    std::function<bool(quint32 color, bool isReference)> conflicts;
};

// A settings record in which the window keeps a colour of its own.
struct ColorRecord {
    SettingRecord setting;
    // Applies the stored text (trailing blanks removed; empty when never written) at the
    // colour load. Null when the window never reads the record back.
    std::function<void(const QString &stored)> load;
    // The text the save writes; nothing leaves the record as it is this time.
    std::function<std::optional<QString>()> save;

    // A panel's colour: "Default" (the reference colour) or a colour number; the fallback when
    // the record holds neither. `usesDefault` null: the colour number is always written.
    static ColorRecord panel(SettingRecord setting, QWidget *panel, quint32 reference, quint32 fallback,
                             const int *usesDefault);
    // A text colour, written as its number; a record that holds no number loads the fallback,
    // or leaves the colour as designed when there is none.
    static ColorRecord textColor(SettingRecord setting, std::function<quint32()> get,
                                 std::function<void(quint32)> set, std::optional<quint32> fallback);
    // A grid's background: a picture, "Default" or a colour, written only after a new choice.
    static ColorRecord gridBackground(SettingRecord setting, GridBackgroundSelector *selector);
};

struct ColorRecords {
    QString question;           // one of ColorQuestion
    QList<ColorRecord> records; // in the order the load reads them
    // After a save that wrote every record (the marks a Part clears then).
    std::function<void()> afterSave;
};
