// The frame's colours: the panel colour for all activities at load, a window's colour commands,
// and the settings records of its own colours, loaded at load and saved all or none on closing.
#include "shared/activity_window.h"

#include "platform/colors.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/back_color.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"

#include <QMap>

namespace {

// "Default" (exactly) is the reference colour; any other text must be a colour number.
std::optional<quint32> storedColor(const QString &text, quint32 reference)
{
    if (text == QLatin1String("Default"))
        return reference;
    bool ok = false;
    const quint32 color = Colors::fromText(text, &ok);
    return ok ? std::optional<quint32>(color) : std::nullopt;
}

} // namespace

void ActivityWindow::SetBackColor(QWidget *w, quint32 color)
{
    SetWidgetBackColor(w, color);
}

quint32 ActivityWindow::BackColor(const QWidget *w)
{
    return WidgetBackColor(w);
}

void ActivityWindow::LoadPanelColor(const PanelColorValues &values)
{
    if (values.targets.isEmpty())
        return;
    const QString text = Vb::RTrim(ReadTextSetting(Settings::ActivityPanelColorSetting).value_or(QString()));
    const std::optional<quint32> stored = storedColor(text, values.reference);
    const QList<QWidget *> panels = stored || values.fallbackTargets.isEmpty() ? values.targets : values.fallbackTargets;
    for (QWidget *panel : panels)
        SetBackColor(panel, stored.value_or(values.fallback));
}

bool ActivityWindow::ChoosePanelColor(const PanelColorCommand &command)
{
    if (command.panels.isEmpty())
        return false;
    const std::optional<int> answer =
        ask(QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
                           "appear.\rNo = Current System Default Color will be selected."),
            StyleYesNoCancel | IconInformation, QStringLiteral("Panel Color"));
    if (!answer || *answer == AnswerCancel)
        return false;
    quint32 color = command.reference;
    const bool reference = *answer != AnswerYes;
    if (!reference) {
        std::optional<quint32> chosen;
        if (!chooseColor(BackColor(command.panels.first()), &chosen) || !chosen)
            return false;
        color = *chosen;
    }
    if (command.conflicts && command.conflicts(color, reference)) {
        (void)showColorConflict();
        return false;
    }
    for (QWidget *panel : command.panels)
        SetBackColor(panel, color);
    ColorsChanged = 1;
    if (command.usesDefault)
        *command.usesDefault = reference ? 1 : 0;
    return true;
}

void ActivityWindow::LoadColorRecords()
{
    for (const ColorRecord &record : colorRecords().records)
        if (record.load)
            record.load(Vb::RTrim(ReadTextSetting(record.setting).value_or(QString())));
}

bool ActivityWindow::AskSaveColors()
{
    const ColorRecords own = colorRecords();
    // A window that keeps no colours has nothing to ask about.
    if (own.question.isEmpty())
        return true;
    const std::optional<int> answer = ask(own.question, StyleYesNo | IconQuestion, QStringLiteral("Color Changes"));
    if (!answer)
        return false;
    HINFO1::ScratchNumber = *answer;
    if (*answer != AnswerYes)
        return true;
    // Every record of a file goes in one rewrite of the file: all of them or, when it fails,
    // none, and the old file stays as it was.
    QMap<SettingsFile, QMap<int, QString>> files;
    for (const ColorRecord &record : own.records)
        if (record.save)
            if (const std::optional<QString> text = record.save())
                files[record.setting.file].insert(record.setting.record, *text);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const WriteResult written = OpenSettingsFile(it.key()).WriteTextRecords(it.value());
        if (!reportFailedSave(written, windowTitle()) || written.failed())
            return false;
    }
    if (own.afterSave)
        own.afterSave();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The kinds of colour record

ColorRecord ColorRecord::panel(SettingRecord setting, QWidget *panel, quint32 reference, quint32 fallback,
                               const int *usesDefault)
{
    return {setting,
            [=](const QString &stored) {
                ActivityWindow::SetBackColor(panel, storedColor(stored, reference).value_or(fallback));
            },
            [=]() -> std::optional<QString> {
                if (usesDefault && *usesDefault == 1)
                    return QStringLiteral("Default");
                return Colors::toText(ActivityWindow::BackColor(panel));
            }};
}

ColorRecord ColorRecord::textColor(SettingRecord setting, std::function<quint32()> get,
                                   std::function<void(quint32)> set, std::optional<quint32> fallback)
{
    return {setting,
            [=](const QString &stored) {
                bool ok = false;
                const quint32 color = Colors::fromText(stored, &ok);
                if (ok)
                    set(color);
                else if (fallback)
                    set(*fallback);
            },
            [=]() -> std::optional<QString> { return Colors::toText(get()); }};
}

ColorRecord ColorRecord::gridBackground(SettingRecord setting, GridBackgroundSelector *selector)
{
    return {setting, [=](const QString &stored) { selector->applyStoredValue(stored); },
            [=] { return selector->valueToSave(); }};
}
