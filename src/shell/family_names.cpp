/*
 * Edits the eighteen family names, which are stored as text records 1 to 18 of the names file, one
 * record per box. The constructor builds two columns of nine labelled boxes, loads each record
 * into its box and sizes the window by display mode. Focus and clicks reach eventFilter, which
 * keeps at most one box and its label highlighted through HighlightNameBox, and highlighted_
 * records which one. SaveCommand writes nothing until every box has text, then writes all records
 * in one call and closes only when the write succeeds. HelpCommand sends the keys back to the
 * highlighted box.
 */
#include "shell/family_names.h"

#include "platform/colors.h"
#include "platform/widgets/eight_bit_input.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/main_window.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/window_catalogue.h"
#include "shared/control_factory.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The window's design size in twips, handed to setDesignSize once every control is built.
constexpr double kFamilyNamesWidth = 5190;
constexpr double kFamilyNamesHeight = 5295;
const QString kFamilyNamesFile = QStringLiteral("FNames.Fil");

// Tops in twips of the nine rows. Box i uses row i % 9 in both columns, so boxes 0 and 9 share the
// first row.
constexpr int kBoxTops[9] = {198, 652, 1105, 1559, 2012, 2466, 2918, 3372, 3825};

// The hidden references: the boxes keep the system's window background, the panel the button face.
constexpr quint32 kBoxReference = Colors::kWindowBackground;
constexpr quint32 kPanelReference = Colors::kButtonFace;

// Changes only the Base role, the fill behind a line edit's text, on a copy of the box's palette,
// so its other roles stay as they were.
void setBoxColor(QLineEdit *box, quint32 color)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Colors::toQColor(color));
    box->setPalette(pal);
}

// Changes only the text colour role of the label's palette.
void setLabelColor(QLabel *label, quint32 color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    label->setPalette(pal);
}

} // namespace

Form12::Form12(QWidget *parent) : DialogFrame(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(WindowCatalogue::caption(objectName()));
    setFont(Fonts::sans(8.25));

    mO = ControlFactory::menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Save and Exit"), [this] { SaveCommand(); });
    ControlFactory::menuTail(
        menuBar(), mO,
        {.exit = "mOE", .exitCommand = [this] { ExitCommand(); }, .helpCommand = [this] { HelpCommand(); }});

    ControlFactory &make = controls();
    Panel3D3 = make.panel(client(), QStringLiteral("Panel3D3"), {90, 136, 4995, 4369});

    const QFont boxFont = Fonts::sans(8.25, true);
    // Indexed by box. The first nine fill the left column, with labels such as "1st Name:"
    // right-aligned before their boxes. The rest fill the right column, with labels such as ":10th
    // Name" left-aligned after them. For i = 10: right column, row 10 % 9 = 1 at top 652, box at
    // left 2645 and label at left 3845.
    static const char *const ordinals[NameCount] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th",
                                                    "10th", "11th", "12th", "13th", "14th", "15th", "16th", "17th", "18th"};
    for (int i = 0; i < NameCount; ++i) {
        const bool left = i < 9;
        const int top = kBoxTops[i % 9];
        const QString ordinal = QString::fromLatin1(ordinals[i]);
        QLabel *label = make.label(Panel3D3, ControlFactory::indexed(QStringLiteral("Label1"), i),
                                   left ? ordinal + QStringLiteral(" Name:")
                                        : QStringLiteral(":") + ordinal + QStringLiteral(" Name"),
                                   {left ? 100.0 : 3845.0, double(top), 1000, 340}, font());
        label->setAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        Label1[i] = label;

        auto *box = make.make<QLineEdit>(Panel3D3, ControlFactory::indexed(QStringLiteral("Text1"), i),
                                         {left ? 1125.0 : 2645.0, double(top), 1175, 340});
        box->setMaxLength(NameLength);
        EightBitInput::apply(box, EightBitInput::QuotesKept);
        box->setFont(boxFont);
        // Lets eventFilter see this box's focus-in and mouse presses, which drive the highlight.
        box->installEventFilter(this);
        Text1[i] = box;
    }

    Command1 = make.button(client(), QStringLiteral("Command1"), QStringLiteral("&Save and Exit"),
                           {945, 4647, 1450, 527}, font());
    connect(Command1, &QPushButton::clicked, this, [this] { SaveCommand(); });
    // Only this button is watched: its focus-in clears the highlight. The Exit button has no
    // filter.
    Command1->installEventFilter(this);
    setDefaultButton(Command1);
    Command2 =
        make.button(client(), QStringLiteral("Command2"), QStringLiteral("E&xit"), {2775, 4647, 1450, 527}, font());
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });

    // Load
    const RecordFile file(kFamilyNamesFile, RecordFile::DefaultRecordLength);
    // Records are numbered from 1, so box i reads record i + 1. A record that gives no value
    // leaves its box empty.
    for (int i = 0; i < NameCount; ++i)
        Text1[i]->setText(file.ReadTextRecord(i + 1).value_or(QString()));
    Panel3D3->setBackColor(kPanelReference);
    for (QLineEdit *box : Text1)
        setBoxColor(box, kBoxReference);
    setDesignSize(kFamilyNamesWidth, kFamilyNamesHeight);
    placeAndCentre();
    // Scaling is off in display mode 9, where placeAndCentre fits the window to its design size.
    scaler()->setEnabled(HINFO1::DisplayMode != 9);
    (void)yieldEvents();
}

void Form12::placeAndCentre()
{
    // In the smaller display the controls keep their design places and the window holds just its
    // design, as 0.44 by 0.67 of the main window did inside the original platform's frames. In full
    // screen the window is that share of the main window, and the controls scale to fill it.
    if (HINFO1::DisplayMode == 9) {
        fitDesignSize();
    } else {
        const QSizeF main = mainSizeTwips();
        setFrameSizeAtLeastDesign(0.44 * main.width(), 0.67 * main.height());
    }
    MainWindow::CentreOnMainWindow(this, 300);
}

void Form12::Activate()
{
    // Size and centre are worked out again on each activation, so they follow the main window's
    // current size. If yieldEvents reports false, the pointer is left as it is.
    placeAndCentre();
    if (!yieldEvents())
        return;
    HINFO1::ShowDefaultPointer();
}

void Form12::HighlightNameBox(int index)
{
    // Every label and box is reset first, so at most one stays highlighted. An index outside 0 to
    // 17, NoBox included, leaves none highlighted and highlighted_ at NoBox.
    for (int i = 0; i < NameCount; ++i) {
        setLabelColor(Label1[i], Colors::QBColor(0));
        setBoxColor(Text1[i], kBoxReference);
    }
    highlighted_ = NoBox;
    if (index >= 0 && index < NameCount) {
        setLabelColor(Label1[index], Colors::QBColor(1));
        setBoxColor(Text1[index], Colors::QBColor(14));
        highlighted_ = index;
    }
}

bool Form12::eventFilter(QObject *watched, QEvent *event)
{
    // Focus-in on the Save button clears the highlight, and either event on a name box highlights
    // that box. The event is then always passed on, so the boxes still receive their focus and
    // clicks.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (watched == Command1 && event->type() == QEvent::FocusIn)
            HighlightNameBox(NoBox);
        for (int i = 0; i < NameCount; ++i)
            if (watched == Text1[i])
                HighlightNameBox(i);
    }
    return DialogFrame::eventFilter(watched, event);
}

void Form12::SaveCommand()
{
    // The first empty box in order stops the save with a beep and a message, then takes the focus
    // and the highlight. If ask gives no answer, it returns without moving the focus.
    for (int i = 0; i < NameCount; ++i) {
        // A name of blanks counts as entered.
        if (!Text1[i]->text().isEmpty())
            continue;
        Services::sound().beep();
        if (!ask(QStringLiteral("All Names must be Entered\rin Order to Save."), StyleOk + IconInformation,
                 QStringLiteral("Save and Exit Command")))
            return;
        Text1[i]->setFocus(Qt::OtherFocusReason);
        HighlightNameBox(i);
        return;
    }
    QMap<int, QString> names;
    // Box i goes to record i + 1, the same numbering the constructor reads, and all 18 names are
    // written in one call.
    for (int i = 0; i < NameCount; ++i)
        names.insert(i + 1, Text1[i]->text());
    // A save that fails keeps the window open with the names as typed.
    const RecordFile file(kFamilyNamesFile, RecordFile::DefaultRecordLength);
    const WriteResult saved = file.WriteTextRecords(names);
    if (!reportFailedSave(saved, windowTitle()) || saved.failed())
        return;
    accept();
}

void Form12::ExitCommand()
{
    // Closes without writing, so every edit made in the boxes is dropped.
    reject();
}

void Form12::HelpCommand()
{
    // The keys go back to the box the user was typing in, which the help window leaves in sight.
    QWidget *back = highlighted_ < NameCount ? static_cast<QWidget *>(Text1[highlighted_]) : Command1;
    Services::help().showTopicBeside(WindowCatalogue::helpTopic(objectName()), back);
    back->setFocus(Qt::OtherFocusReason);
}

void Form12::Unload()
{
    // Resets the shared scratch number when the window unloads.
    HINFO1::ScratchNumber = 0;
}
