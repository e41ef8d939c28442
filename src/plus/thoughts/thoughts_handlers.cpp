// The Thoughts window's draw, the rest of the story and the search panel.
#include "plus/thoughts/thoughts_window.h"

#include "platform/colors.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void Form11::StartOrNext()
{
    Panel3D2->setCaption(QString());
    Command2->setEnabled(true);
    mOP->setEnabled(true);
    mOCop->setEnabled(true);
    if (Command1->text() == QLatin1String("&Start")) {
        Command1->setText(QStringLiteral("&Next"));
        mOS->setVisible(false);
        mON->setVisible(true);
    }
    if (kind_ == 1) {
        Panel3D4->setCaption(QString());
        mON->setEnabled(false);
        mORest->setEnabled(true);
        Command1->setEnabled(false);
        Command4->setEnabled(true);
        Command4->setFocus();
    }
    if (table_.cycleComplete()) {
        table_.startNewCycle();
        if (!ShowThoughtsAllDisplayed())
            return;
    }
    table_.draw([] { return Services::random().uniform(); });
    ShowThought();
}

void Form11::ShowThought()
{
    Label1->hide();
    setLabelText(QString());
    setLabelText(table_.currentText());
    CentreThoughtLabel();
}

void Form11::ShowRestOfStory()
{
    mON->setEnabled(true);
    mORest->setEnabled(false);
    Panel3D4->setCaption(table_.currentPunchLine());
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setFocus();
}

bool Form11::ShowThoughtsAllDisplayed()
{
    QString item = QStringLiteral("Thoughts");
    if (kind_ == 1) {
        setLabelText(QString());
        item = QStringLiteral("Humorous Thoughts");
    }
    HINFO1::ShowDefaultPointer();
    return ask(QStringLiteral("All ") + item
                   + QStringLiteral(" have been displayed!\rProgram will begin randomly "
                                    "selecting \rfrom all ")
                   + item + QStringLiteral(" again."),
               IconInformation, QStringLiteral("Thoughts Function"))
        .has_value();
}

// ---------------------------------------------------------------------------------------------
// Search

void Form11::ToggleSearchCheck()
{
    mOSr->setChecked(!mOSr->isChecked());
}

void Form11::ToggleSearchPanel()
{
    mOCopy->setVisible(false);
    if (Panel3D3_4->isVisible()) {
        CloseSearchPanel();
        return;
    }
    ToggleSearchCheck();
    Command4->setFocusPolicy(Qt::ClickFocus);
    Panel3D2->setCaption(QString());
    setLabelText(QString());
    Label1->hide();
    for (QPushButton *b : {Command1, Command2})
        b->setEnabled(false);
    for (QAction *a : {mON, mOS, mOCop, mOP})
        a->setEnabled(false);
    Panel3D3_4->show();
    Panel3D3_4->raise();
    CloseOnEscape(Command6);
    Text1->show();
    Command5->setText(QStringLiteral("&New"));
    Command5->setFocus();
    search_.SearchActive = 1;
    search_.NextSearchStart = 1;
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form11::CloseSearchPanel()
{
    ToggleSearchCheck();
    Command4->setFocusPolicy(Qt::StrongFocus);
    Panel3D3_4->hide();
    Text1->clear();
    search_.SearchActive = 0;
    Command1->setEnabled(true);
    mON->setEnabled(true);
    mOS->setEnabled(true);
    CloseOnEscape(Command3);
    Panel3D2->setCaption(QString());
    // The focus left with the panel; on Search it would make the next Enter open the panel again.
    if (!Command1->hasFocus() && Command1->isVisible())
        Command1->setFocus(Qt::OtherFocusReason);
}

void Form11::SearchButtonClick()
{
    if (Command5->text() == QLatin1String("&New")) {
        Text1->clear();
        Panel3D2->setCaption(QString());
        Command5->setText(QStringLiteral("&Begin"));
    }
    if (!Text1->text().isEmpty()) {
        SearchThoughtsStep();
        return;
    }
    setMessage(QStringLiteral("Please Enter Search Text!"));
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form11::SearchThoughtsStep()
{
    const QString text = Text1->text();
    if (search_.SearchActive > 0) {
        Panel3D2->setCaption(QString());
        setLabelText(QString());
    }
    const int found = SearchThoughts(table_, search_, text);
    if (found == 0)
        return;
    if (found < 0) {
        ShowNoMatch();
        return;
    }
    ShowThought();
    Command5->setText(QStringLiteral("&Next"));
    Command2->setEnabled(true);
    mOCop->setEnabled(true);
    mOP->setEnabled(true);
}

void Form11::ShowNoMatch()
{
    setMessage(search_.NoMatchText);
    Command2->setEnabled(false);
    mOCop->setEnabled(false);
    mOP->setEnabled(false);
    Command5->setText(QStringLiteral("&New"));
    EndSearchDisplay();
}

void Form11::EndSearchDisplay()
{
    Label1->hide();
    Command5->setFocus();
}
