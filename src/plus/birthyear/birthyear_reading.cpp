// The Birthyear window's reading: a year picked or typed, its texts read into the reading panels,
// and the ways out of the window.
#include "plus/birthyear/birthyear_window.h"

#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/panel3d.h"
#include "platform/widgets/panel_focus.h"
#include "platform/services.h"
#include "plus/birthyear/birthyear_record.h"
#include "plus/birthyear/year_box.h"
#include "shared/hinfo1.h"

#include <QLabel>

using namespace BirthyearRecord;

void Bday::YearPicked()
{
    bool asked = false;
    if (!survives([&] { asked = AskSaveTextChanges(); }))
        return;
    if (!asked) {
        // The edits stay, and so does the year they belong to.
        if (LoadedYear != 0)
            Combo1->setCurrentIndex(LoadedYear - FirstYear);
        return;
    }
    selectorAvailable_ = false;
    RestoreReadingState();
    (void)ReadBirthyear();
}

void Bday::YearEntered()
{
    if (!ParseYear(Combo1->currentText()))
        return;
    // Edits still pending here are those of a save that failed: they are not dropped unasked.
    if (TextsChanged && !AskSaveTextChanges())
        return;
    RestoreReadingState();
    (void)ReadBirthyear();
}

bool Bday::ReadBirthyear()
{
    // The box's text is read once as a year, which the box, the year label and the reading panels
    // then all show.
    const std::optional<int> year = ParseYear(Combo1->currentText());
    if (!year)
        return true;
    HINFO1::ShowBusyPointer();
    copyAvailable_ = true;
    chartOpen_ = false;
    Panel3D7->hide();
    LoadedYear = *year;
    const QString shown = QString::number(LoadedYear);
    Label3->setText(shown);
    Combo1->setCurrentIndex(LoadedYear - FirstYear);
    QString unreadable;
    const YearTexts texts = ReadYearTexts(LoadedYear, &unreadable);
    Panel3D5->setCaption(QStringLiteral("On The More Serious Side Of ") + shown);
    Panel3D6->setCaption(QStringLiteral("On The Lighter Side Of ") + shown);
    setReadingText(Side::Serious, texts.serious);
    setReadingText(Side::Lighter, texts.lighter);
    showCommands();
    HINFO1::ShowDefaultPointer();
    // Every year is read from the one file: once per opening says it.
    if (unreadable.isEmpty() || unreadableShown_)
        return true;
    unreadableShown_ = true;
    return reportFileFailure(TextFileName, QStringLiteral("read"), unreadable, windowTitle());
}

void Bday::RestoreReadingState()
{
    HidePanel(Panel3D8, Combo1);
    showCommands();
}

void Bday::setReadingText(Side side, const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (side == Side::Serious) {
        serious_ = text;
        Label5->setText(shown);
    } else if (side == Side::Lighter) {
        lighter_ = text;
        Label6->setText(shown);
    }
}

bool Bday::textShown() const
{
    return !serious_.trimmed().isEmpty() || !lighter_.trimmed().isEmpty();
}

QString Bday::saveQuestion() const
{
    return QStringLiteral("Save Input or Changes made to ") + QString::number(LoadedYear) + QStringLiteral("?");
}

// ---------------------------------------------------------------------------------------------
// The ways out

bool Bday::askBeforeLeaving(ExitRoute)
{
    // The toolbar and the close box leave with the edit panel open: its edits are not dropped
    // unasked.
    return askToSaveEdits(StyleYesNoCancel, QStringLiteral("Input/Edit Information"));
}

void Bday::beforeUnload()
{
    SSPanel4->closeSelector();
    LoadedYear = 0;
    TextsChanged = false;
    HINFO1::YearCount = TaggedValue(0);
}

bool Bday::escapeStep()
{
    if (chartOpen_) {
        ToggleCostChart();
        return true;
    }
    if (editPanelOpen()) {
        (void)CloseEditPanel();
        return true;
    }
    if (SSPanel4->isOpen()) {
        SSPanel4->cancel();
        return true;
    }
    // Otherwise the Exit button.
    return false;
}
