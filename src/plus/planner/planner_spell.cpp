#include "plus/planner/planner_window.h"
#include "platform/services.h"
#include "platform/spelling/spell_checker.h"
#include "shared/change_all_replay.h"
#include "shared/hinfo1.h"
#include "shared/window_spelling.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// While a box is checked a correction may lengthen it; the cut to the limit comes after.
constexpr int kCheckLimit = 100;

int BoxInHand()
{
    return int(HINFO1::ScratchNumber);
}

void CutToLimit(QLineEdit *box)
{
    if (box->text().size() > Zcalandar1::kEntryLimit)
        box->setText(box->text().left(Zcalandar1::kEntryLimit));
}
} // namespace

void Zcalandar1::buildSpellChecker()
{
    VSSpell1 = WindowSpelling::makeChecker(this);
    connect(VSSpell1, &SpellChecker::wordFound, this, &Zcalandar1::SpellWordFound);
    connect(VSSpell1, &SpellChecker::dialogAction, this, [this](int action) {
        if (action == SpellChangeAll)
            PlannerChangeAllUsed = 1;
    });
    connect(VSSpell1, &SpellChecker::textChanged, this, &Zcalandar1::SpellTextChanged);
    connect(VSSpell1, &SpellChecker::dialogClosed, this, &Zcalandar1::SpellDialogClosed);
    connect(Command8, &QPushButton::clicked, this, &Zcalandar1::SpellCheckEntries);
    connect(mOSpell, &QAction::triggered, this, &Zcalandar1::SpellCheckEntries);
}

void Zcalandar1::SpellCheckEntries()
{
    if (!WindowSpelling::noticeMissingDictionary(*this, *VSSpell1, dictionaryErrorShown_))
        return;
    PlannerSpellChangeCount = 0;
    PlannerChangeAllUsed = 0;
    for (HINFO1::ScratchNumber = 0; BoxInHand() < DayBoxes::Rows; HINFO1::ScratchNumber = BoxInHand() + 1) {
        const int i = BoxInHand();
        QLineEdit *box = Text2[i];
        if (i > 0)
            Text2[i - 1]->setSelection(0, 0);
        box->setMaxLength(kCheckLimit);
        if (!WindowSpelling::check(*this, *VSSpell1, box->text()))
            return;
        CutToLimit(box);
        box->setMaxLength(kEntryLimit);
    }
    HINFO1::ScratchNumber = 0;
    Text2[0]->setFocus(Qt::OtherFocusReason);
    if (!WindowSpelling::showEndMessage(*this, PlannerSpellChangeCount))
        return;
    for (QLineEdit *box : Text2) {
        box->deselect();
        box->setCursorPosition(std::min<int>(1, int(box->text().size())));
    }
    // The dialogs kept the window inactive, so the boxes had no focus events: tidy them as a
    // focus change would.
    Combo1->hide();
    BoxLostFocus(true);
    BoxLostFocus(false);
    Command2->setFocus(Qt::OtherFocusReason);
}

void Zcalandar1::SpellWordFound(int start, int length)
{
    const int i = BoxInHand();
    if (i < 0 || i >= DayBoxes::Rows)
        return;
    // After a change earlier in the text the checker's positions are those of its own text, which
    // the box takes at the end of the check anyway: show it now, so the right word is selected.
    if (VSSpell1->changeCount() > 0 && Text2[i]->text() != VSSpell1->text())
        Text2[i]->setText(VSSpell1->text());
    Text2[i]->setSelection(start, length);
    VSSpell1->setKeepClear(QRect(Text2[i]->mapToGlobal(QPoint(0, 0)), Text2[i]->size()));
}

void Zcalandar1::SpellTextChanged()
{
    const int i = BoxInHand();
    if (VSSpell1->changeCount() <= 0 || i < 0 || i >= DayBoxes::Rows)
        return;
    Text2[i]->setText(VSSpell1->text());
    EntriesChanged = 1;
    EnableDayCommands();
    ++PlannerSpellChangeCount;
}

void Zcalandar1::SpellDialogClosed(bool cancelled)
{
    const int inHand = BoxInHand();
    if (inHand < 0 || inHand >= DayBoxes::Rows)
        return;
    if (cancelled) {
        CutToLimit(Text2[inHand]);
        Text2[inHand]->setSelection(0, 0);
        // The check ends after the box in hand, and no later box takes the replay.
        HINFO1::ScratchNumber = DayBoxes::Rows;
    }
    if (PlannerChangeAllUsed == 1) {
        const ChangeAllReplay replay(VSSpell1->pairs());
        for (int i = inHand + 1; !cancelled && i < DayBoxes::Rows; ++i) {
            const QString before = Text2[i]->text();
            const QString after = replay.apply(before).left(kEntryLimit);
            if (after == before)
                continue;
            Text2[i]->setText(after);
            EntriesChanged = 1;
            EnableDayCommands();
        }
        PlannerChangeAllUsed = 0;
    }
    VSSpell1->setClosing(true);
}
