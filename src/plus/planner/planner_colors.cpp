// The planner's colours (the boxes' and the month grid's text, the grid's background through the
// selector), and the hand-over of a year file to the backup window.
#include "plus/planner/planner_window.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"
#include "shared/setting_records.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void Zcalandar1::buildSelector()
{
    // The planner's buttons' font, not the window's 12 points.
    GridBackgroundSelector::Layout layout = GridBackgroundSelector::plannerLayout();
    layout.font = Fonts::sans(8.25);
    SSPanel7 = new GridBackgroundSelector(VSGd1, layout, client());
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    SSPanel7->hide();
    SSPanel7->setReferenceColor(Colors::kWindowBackground);
    // Centred on the main window as it stands, a little above its middle.
    SSPanel7->setPlacement(
        [this] {
            return QPoint(int(HINFO1::MainWidth / 2.0 - ControlFactory::twipsOf(SSPanel7->width()) / 2),
                          int(HINFO1::MainHeight / 2.0 - ControlFactory::twipsOf(SSPanel7->height()) / 2 - 115));
        },
        [this](const QPoint &at) { controls().moveShown(SSPanel7, at.x(), at.y()); });
    connect(SSPanel7, &GridBackgroundSelector::applied, this, [this] { ColorsChanged = 1; });
}

void Zcalandar1::setTextColor(quint32 color)
{
    textColor_ = color;
    const QColor shown = Colors::toQColor(color);
    for (int i = 0; i < DayBoxes::Rows; ++i) {
        for (QLineEdit *box : {Text1[i], Text2[i]}) {
            QPalette pal = box->palette();
            pal.setColor(QPalette::Text, shown);
            box->setPalette(pal);
        }
    }
    VSGd1->setForeColor(color);
}

ColorRecords Zcalandar1::colorRecords()
{
    ColorRecords records;
    records.question = ColorQuestion::PanelAndTextColor;
    // A record that holds no colour leaves the boxes in their design colour.
    records.records = {
        ColorRecord::textColor(
            Settings::PlannerTextColorSetting, [this] { return textColor_; },
            [this](quint32 color) { setTextColor(color); }, std::nullopt),
        ColorRecord::gridBackground(Settings::PlannerGridBackgroundSetting, SSPanel7),
    };
    return records;
}

void Zcalandar1::TextColorCommand()
{
    std::optional<quint32> chosen;
    if (!chooseColor(textColor_, &chosen))
        return;
    if (chosen && *chosen == Colors::kWindowBackground) {
        if (!showColorConflict())
            return;
    } else if (chosen) {
        setTextColor(*chosen);
        ColorsChanged = 1;
    }
    HINFO1::PrintColor = TaggedValue(qint32(VSGd1->foreColor()));
}

void Zcalandar1::GridSelectorCommand()
{
    HINFO1::ShowBusyPointer();
    SSPanel7->toggle();
    if (SSPanel7->isOpen())
        SSPanel7->raise();
    HINFO1::ShowDefaultPointer();
}

// ---------------------------------------------------------------------------------------------
// The Utilities menu

void Zcalandar1::UtilitiesMenuAboutToShow()
{
    const QString path = ProgramFolder::findForRead(PlannerYearFileName(LoadedYear));
    commands_.backupOffered = !path.isEmpty() && QFileInfo(path).size() > 0;
    showCommands();
}

void Zcalandar1::BackupCommand()
{
    if (EntriesChanged == 1 && !AskSaveBeforeNextAction())
        return;
    if (!HandOverToBackup(0, 32, DayYear))
        return;
    HINFO1::ShowDefaultPointer();
    // The boxes the prompt emptied show the stored day again, so no later save writes them over it.
    (void)LoadDay();
}

void Zcalandar1::RestoreCommand()
{
    if (EntriesChanged == 1 && !AskSaveBeforeNextAction())
        return;
    if (!HandOverToBackup(99, 33, DayYear))
        return;
    if (!LoadPlanner() || !yieldEvents())
        return;
    HINFO1::ShowDefaultPointer();
}

// The Load again on the open window, after a restore may have rewritten the year file.
bool Zcalandar1::LoadPlanner()
{
    PlaceActivityWindow();
    ApplyBackgroundLoad();
    DisableOwnButtons(ownButtons());
    ApplyToolbarStates();
    LoadPanelColor(panelColorValues());
    LoadColorRecords();
    return loadPlannerSteps();
}
