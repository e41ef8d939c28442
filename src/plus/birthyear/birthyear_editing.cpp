// The Birthyear window's edit panel: one side at a time mirrored live into its reading panel,
// the counter, saving the year's record and the questions that keep edits from vanishing.
#include "plus/birthyear/birthyear_window.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "plus/birthyear/birthyear_record.h"
#include "plus/birthyear/edit_box.h"
#include "plus/birthyear/year_box.h"
#include "shared/hinfo1.h"

#include <QLabel>
#include <QPushButton>

using namespace BirthyearRecord;

namespace {

// The title of every question the edit panel asks.
const QString kEditTitle = QStringLiteral("Input/Edit Information");

// Shows a stored length in the counter, coloured QBColor(4) above 480 and QBColor(1) otherwise:
// 481 takes the first, 480 the second.
void showCount(QLabel *counter, int count)
{
    counter->setText(QString::number(count));
    QPalette pal = counter->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(Colors::QBColor(count > 480 ? 4 : 1)));
    counter->setPalette(pal);
}

} // namespace

void Bday::OpenEditPanel()
{
    // With no year in the box the panel stays shut; focus goes to the box only when the question
    // got an answer.
    const std::optional<int> year = ParseYear(Combo1->currentText());
    if (!year) {
        if (!ask(QStringLiteral("First Select Year for Input or Editing!"), IconInformation, kEditTitle))
            return;
        Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The texts edited, the year label and the record saved are those of the year in the box.
    if (*year != LoadedYear && !ReadBirthyear())
        return;
    copyAvailable_ = false;
    Label2->clear();
    Label4->clear();
    Label3->setText(QString::number(LoadedYear));
    TextsChanged = false;
    EditSide = Side::None;
    // Centres the panel in Panel3D4: with the design heights 5816 and 2750 its top is 2908 - 1375
    // = 1533.
    placeEditPanel(controls().twips(Panel3D4).height / 2 - controls().twips(Panel3D8).height / 2);
    Panel3D8->show();
    // Cleared after EditSide is None and TextsChanged is false, so MirrorEditText leaves both
    // reading panels as they are.
    Text1->setText(QString());
    showCommands();
    Command5->setFocus(Qt::OtherFocusReason);
}

void Bday::placeEditPanel(double top)
{
    TwipsRect r = controls().twips(Panel3D8);
    r.top = top;
    controls().placeExact(Panel3D8, r);
}

void Bday::SelectSeriousSide()
{
    SelectSide(Side::Serious);
}

void Bday::SelectLighterSide()
{
    SelectSide(Side::Lighter);
}

void Bday::SelectSide(Side side)
{
    if (!editPanelOpen())
        return;
    // The panel covers the other side, so the side edited stays in view above or below it.
    placeEditPanel(controls().twips(side == Side::Serious ? Panel3D6 : Panel3D5).top);
    EditSide = side;
    showCommands();
    const QString text = side == Side::Serious ? serious_ : lighter_;
    if (!text.isEmpty()) {
        Text1->setText(text);
    } else {
        // Clearing an unchanged box does not reach the counter through MirrorEditText, so it is
        // set to 0 here.
        Text1->setText(QString());
        showCount(Label2, 0);
    }
    Label4->setText(side == Side::Serious ? QStringLiteral("On The More Serious Side")
                                          : QStringLiteral("On The Lighter Side"));
    Text1->setFocus(Qt::OtherFocusReason);
}

void Bday::MirrorEditText()
{
    const QString text = Text1->text();
    // An empty box with nothing changed is a clear on opening or on a side switch, not an edit;
    // once something has changed, emptying the box empties that side too.
    if (text.isEmpty() && !TextsChanged)
        return;
    if (EditSide == Side::None)
        return;
    setReadingText(EditSide, text);
    showCount(Label2, StoredLength(text));
}

bool Bday::MarkTextsChanged()
{
    // Label4 names the side chosen; without one, the box is cleared and false goes back so that
    // filterEvent drops the key.
    if (!Label4->text().isEmpty()) {
        TextsChanged = true;
        saveAvailable_ = true;
        showCommands();
        return true;
    }
    if (!ask(QStringLiteral("First select 'Side' to input or edit data!"), IconInformation, kEditTitle))
        return false;
    Text1->setText(QString());
    Command2->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Bday::SaveBirthyearTexts()
{
    HINFO1::ShowBusyPointer();
    // Both sides of LoadedYear are written whole; a failure leaves TextsChanged set, so the
    // question comes back at the next way out.
    const WriteResult result = WriteYearTexts(LoadedYear, {serious_, lighter_});
    if (!reportFailedSave(result, windowTitle()) || result.failed())
        return false;
    TextsChanged = false;
    HINFO1::ShowDefaultPointer();
    return true;
}

bool Bday::CloseEditPanel()
{
    if (!askToSaveEdits(StyleYesNoCancel, kEditTitle))
        return false;
    copyAvailable_ = textShown();
    RestoreReadingState();
    return true;
}

bool Bday::AskSaveTextChanges()
{
    return askToSaveEdits(StyleYesNo, QStringLiteral("Kestrova"));
}

bool Bday::askToSaveEdits(int buttons, const QString &title)
{
    // True means go on: nothing to save, a save that worked, or No, which drops the edits; Cancel
    // or no answer gives false.
    if (!TextsChanged)
        return true;
    const std::optional<int> answer = ask(saveQuestion(), buttons | IconQuestion, title);
    if (!answer || *answer == AnswerCancel)
        return false;
    if (*answer == AnswerYes)
        return SaveBirthyearTexts();
    TextsChanged = false;
    return true;
}
