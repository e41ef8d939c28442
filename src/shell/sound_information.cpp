/*
 * Lets the user choose the sound for right answers and for wrong answers, and whether the opening
 * and closing sounds play. Choices are made on working copies in HINFO1, seeded from the saved
 * settings. The option buttons, list selection, and key or left-mouse releases in each side's file
 * list update the working copy, the side's fileOption and picked flags, and a shared picked mark.
 * SaveCommand settles each side, checks the names fit a settings record, plays the chosen sounds,
 * asks for confirmation and writes three records, and only then copies the choices to the saved
 * values. The check box is written as soon as it is clicked, and Unload clears the working state.
 */
#include "shell/sound_information.h"

#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "shared/main_window.h"
#include "shared/hinfo1.h"
#include "shared/help_key.h"
#include "shared/setting_records.h"
#include "shared/sound_routines.h"
#include "shared/window_catalogue.h"
#include "shared/control_factory.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The window's design size in twips, handed to setDesignSize after the load.
constexpr double kSoundInformationWidth = 4800;
constexpr double kSoundInformationHeight = 7530;
constexpr int kMaxSettingLength = 18; // what a 20-byte settings record holds

// Codes stored in place of a file name. describe turns them into "None", "Beep" and "Select
// Randomly" for the confirmation, and any other value is treated as a file name.
const QString kNone = QStringLiteral("99");
const QString kBeep = QStringLiteral("10");
const QString kRandom = QStringLiteral("100");
// Shown in a side's label whenever no file stands as its choice.
const QString kNoneSelected = QStringLiteral("None Selected");

} // namespace

Form2::Form2(QWidget *parent) : DialogFrame(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(WindowCatalogue::caption(objectName()));
    setFont(Fonts::sans(8.25));

    mO = ControlFactory::menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    ControlFactory::item(mO, QStringLiteral("mOSE"), QStringLiteral("Save &New Settings && Exit"),
                         [this] { SaveCommand(); });
    ControlFactory::menuTail(menuBar(), mO,
                             {.separatorBeforeExit = false,
                              .exit = "mOE",
                              .exitCaption = "E&xit Without Saving",
                              .exitCommand = [this] { ExitCommand(); },
                              .helpCommand = [this] { HelpCommand(); }});
    setPopupMenu(mO);

    // Both sides are built, and their toggled handlers connected, before the load below checks an
    // option on each. Those checks therefore run OptionChosen.
    buildSide(Correct);
    buildSide(Incorrect);

    ControlFactory &make = controls();
    SSCheck1 = make.make<QCheckBox>(client(), QStringLiteral("SSCheck1"), {240, 6600, 3735, 255});
    SSCheck1->setText(QStringLiteral("Play Welcome and Exiting Comments/Sounds"));
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { CheckBoxClicked(); });

    Command1 = make.button(client(), QStringLiteral("Command1"), QStringLiteral("Save &New Settings && Exit"),
                           {120, 6975, 2415, 416}, font());
    connect(Command1, &QPushButton::clicked, this, [this] { SaveCommand(); });
    Command2 = make.button(client(), QStringLiteral("Command2"), QStringLiteral("E&xit Without Saving"),
                           {2640, 6975, 2060, 416}, font());
    connect(Command2, &QPushButton::clicked, this, [this] { ExitCommand(); });

    addPopupControl(client(), mO);

    // Load
    const bool smaller = HINFO1::DisplayMode == 9;
    // The working copies start as the saved settings and both picked marks start cleared. Exit
    // Without Saving never copies them back, so the saved values stay untouched.
    HINFO1::CorrectSoundWork = HINFO1::CorrectSound;
    HINFO1::IncorrectSoundWork = HINFO1::IncorrectSound;
    HINFO1::CorrectFilePicked = 0;
    HINFO1::ScratchInteger = 0;
    for (Kind kind : {Correct, Incorrect}) {
        // Flags are reset and the list filled before any option is checked, because checking one
        // runs OptionChosen, which reads the flags and the list's selection.
        side_[kind].fileOption = 0;
        side_[kind].picked = false;
        fillFileList(kind);
        const QString setting = saved(kind);
        if (setting == kNone) {
            option(kind, OptionNone)->setChecked(true);
        } else if (setting == kBeep) {
            option(kind, OptionBeep)->setChecked(true);
        } else {
            // A random setting checks Select Sound: first and Select Random Sounds second. For
            // kRandom, OptionChosen(Select) sets fileOption to 1 and shows the saved setting in
            // the label. OptionChosen(Random) then sets work to kRandom and fileOption to 0,
            // disables the list and Test button, and shows "None Selected". A file-name setting
            // stops after the first check, showing that name with the list enabled.
            option(kind, OptionSelect)->setChecked(true);
            if (setting == kRandom)
                option(kind, OptionRandom)->setChecked(true);
        }
    }

    for (Side &s : side_)
        s.panel->setBackColor(Colors::kButtonFace); // the hidden Frame1's colour
    setDesignSize(kSoundInformationWidth, kSoundInformationHeight);
    // In the smaller display the controls keep their design places and the window holds just its
    // design: 0.91 of the main window's height came to that inside the original platform's frames,
    // where here it would leave a band empty under the buttons. In full screen the window is 0.4 by
    // 0.8 of the main window, and the controls scale to fill it.
    if (smaller) {
        fitDesignSize();
    } else {
        const QSizeF main = mainSizeTwips();
        setFrameSizeAtLeastDesign(0.4 * main.width(), 0.8 * main.height());
    }
    // Scaling stays off in the smaller display, where fitDesignSize has set the window to its
    // design size.
    scaler()->setEnabled(!smaller);
    MainWindow::CentreOnMainWindow(this, 200);

    // setChecked does not emit clicked, so restoring the box from the saved value writes nothing.
    SSCheck1->setChecked(HINFO1::OpeningClosingSounds == QLatin1String("Yes"));
    // Runs after the load has checked the options, since the tab stops follow whichever option is
    // checked.
    makeChosenOptionsTheTabStops();
    (void)yieldEvents();
}

void Form2::makeChosenOptionsTheTabStops()
{
    // Each option group is one Tab stop, at its chosen option, so the keyboard opens on and
    // tabs to the choices and a Space there keeps them. Once an option has had the focus the
    // group keeps this itself: the option with the focus is the one Tab reaches.
    for (Side &s : side_) {
        // Only the checked option is reached by Tab; the others take the focus by click alone.
        for (QRadioButton *o : s.options)
            o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Form2::buildSide(Kind kind)
{
    Side &s = side_[kind];
    // The Correct side is the upper panel (top 117) and the Incorrect side the lower one (top
    // 3368). Control names end in 1 or 2 to match, but the two labels are named the other way
    // round.
    const bool right = kind == Correct;
    const QString n = right ? QStringLiteral("1") : QStringLiteral("2");
    ControlFactory &make = controls();
    s.panel = make.panel(client(), QStringLiteral("Panel3D") + n, {105, right ? 117.0 : 3368.0, 4590, 3118});
    s.frame = make.frame(s.panel, QStringLiteral("Frame3D") + n,
                         right ? QStringLiteral("Sound When &Correct") : QStringLiteral("Sound When &Incorrect"),
                         {75, 45, 4440, 3010}, font());

    // Ordered by option index, matching the Option enum: None, Beep, Select Sound:, Select Random
    // Sounds.
    const QStringList captions{right ? QStringLiteral("None") : QStringLiteral("None "), QStringLiteral("Beep"),
                               QStringLiteral("Select Sound:"), QStringLiteral("Select Random Sounds")};
    const int tops[4] = {255, 617, 983, 2505};
    const int widths[4] = {2000, 2000, 1320, 2800};
    for (int i = 0; i < 4; ++i) {
        QRadioButton *o = make.option(s.frame, ControlFactory::indexed(QStringLiteral("Option3D") + n, i), captions[i],
                                      {240, double(tops[i]), double(widths[i]), 300}, font());
        // Every change runs the handler, also when made by code at load.
        connect(o, &QRadioButton::toggled, this, [this, kind, i](bool on) {
            // Only the button being turned on runs the handler. The one turned off in the same
            // group sends false and is ignored.
            if (on)
                OptionChosen(kind, i);
        });
        s.options[i] = o;
    }

    s.label =
        make.make<QLabel>(s.frame, right ? QStringLiteral("Label3") : QStringLiteral("Label1"), {1590, 995, 2595, 300});
    s.label->setFrameShape(QFrame::Panel);
    s.label->setFrameShadow(QFrame::Sunken);
    s.label->setAutoFillBackground(true);
    s.label->setIndent(3);

    s.list = make.make<QListWidget>(s.frame, right ? QStringLiteral("File1") : QStringLiteral("File2"),
                                    {480, 1415, 2415, 1005});
    s.list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list keeps the order fillFileList gives it, which is already sorted.
    s.list->setSortingEnabled(false);
    connect(s.list, &QListWidget::itemSelectionChanged, this, [this, kind] { FileSelectionChanged(kind); });
    // Key releases reach the list itself, but mouse releases reach its viewport, so both carry the
    // filter for eventFilter.
    s.list->installEventFilter(this);
    s.list->viewport()->installEventFilter(this);

    s.test = make.button(s.frame, right ? QStringLiteral("Command3") : QStringLiteral("Command4"),
                         right ? QStringLiteral("&Test Sound") : QStringLiteral("Test &Sound"), {3060, 1745, 1190, 416},
                         font());
    connect(s.test, &QPushButton::clicked, this, [this, kind] { TestSound(kind); });
}

void Form2::fillFileList(Kind kind)
{
    // The wave files of the program folder, then those shipped that it does not override.
    QStringList names;
    // Names are compared in lower case, so a program-folder file hides a shipped file of the same
    // name whatever its case. An empty folder path is skipped.
    QSet<QString> seen;
    for (const QString &dir : {ProgramFolder::programDir(), ProgramFolder::contentDir()}) {
        if (dir.isEmpty())
            continue;
        const QStringList entries = QDir(dir).entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable);
        for (const QString &e : entries) {
            if (seen.contains(e.toLower()))
                continue;
            seen.insert(e.toLower());
            names << e;
        }
    }
    // Sorted without regard to case, so "b.wav" comes after "A.wav".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QListWidget *list = side_[kind].list;
    // Blocking signals keeps the clearing and refilling from running FileSelectionChanged, which
    // would overwrite the working copy.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(names);
    // The saved file is shown selected; that alone picks nothing.
    const QList<QListWidgetItem *> found = list->findItems(saved(kind), Qt::MatchFixedString);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
    else
        list->setCurrentRow(-1);
}

QString &Form2::work(Kind kind)
{
    // Returns a reference to a shared global, so each write through it changes HINFO1 directly.
    // The same holds for saved and pickedMark.
    return kind == Correct ? HINFO1::CorrectSoundWork : HINFO1::IncorrectSoundWork;
}

QString &Form2::saved(Kind kind)
{
    return kind == Correct ? HINFO1::CorrectSound : HINFO1::IncorrectSound;
}

int &Form2::pickedMark(Kind kind)
{
    // The Incorrect side's picked mark lives in the shared ScratchInteger, which the load and
    // Unload both reset.
    return kind == Correct ? HINFO1::CorrectFilePicked : HINFO1::ScratchInteger;
}

QString Form2::selectedFile(Kind kind) const
{
    const QList<QListWidgetItem *> items = side_[kind].list->selectedItems();
    // An empty string stands for no selection, and every caller treats it as no file.
    return items.isEmpty() ? QString() : items.first()->text();
}

void Form2::OptionChosen(Kind kind, int index)
{
    Side &s = side_[kind];
    // Select Sound: leaves the working copy as it was; each other option writes its code.
    if (index == OptionNone)
        work(kind) = kNone;
    else if (index == OptionBeep)
        work(kind) = kBeep;
    else if (index == OptionRandom)
        work(kind) = kRandom;
    s.fileOption = index == OptionSelect ? 1 : 0;
    // A picked file counts only while "Select Sound:" is chosen; choosing it again brings the
    // picked file back as the choice.
    const QString file = selectedFile(kind);
    // A file counts as the choice only when Select Sound: is chosen, a pick has been made by key
    // or mouse, and a row is selected. In that case the mark is 88, and otherwise 0.
    const bool filePicked = s.fileOption == 1 && s.picked && !file.isEmpty();
    pickedMark(kind) = filePicked ? 88 : 0;
    if (index == OptionSelect) {
        if (filePicked) {
            work(kind) = file;
            s.label->setText(file);
        } else {
            // Without a picked file, the label shows the saved setting, or "None Selected" when
            // that setting is the none or beep code.
            const QString setting = saved(kind);
            s.label->setText(setting == kBeep || setting == kNone ? kNoneSelected : setting);
        }
        s.list->setEnabled(true);
        s.test->setEnabled(true);
    } else {
        s.list->setEnabled(false);
        s.test->setEnabled(false);
        s.label->setText(kNoneSelected);
    }
}

void Form2::FileSelectionChanged(Kind kind)
{
    // Selection alone, as on a mouse press or an arrow move, updates the working copy but makes no
    // pick. The release handlers below make the pick.
    const QString file = selectedFile(kind);
    if (!file.isEmpty())
        work(kind) = file;
}

void Form2::FileKeyUp(Kind kind)
{
    // Reached only for key releases that are not auto-repeats, so holding an arrow key makes the
    // pick once, on release.
    const QString file = selectedFile(kind);
    if (file.isEmpty())
        return;
    work(kind) = file;
    side_[kind].picked = true;
    pickedMark(kind) = 88;
    side_[kind].label->setText(work(kind));
}

void Form2::FileMouseUp(Kind kind, Qt::MouseButton button)
{
    // Uses the file that FileSelectionChanged has already stored, so it only marks the pick and
    // updates the label. A release with nothing selected is ignored.
    if (button != Qt::LeftButton || selectedFile(kind).isEmpty())
        return;
    side_[kind].picked = true;
    pickedMark(kind) = 88;
    side_[kind].label->setText(work(kind));
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    for (Kind kind : {Correct, Incorrect}) {
        QListWidget *list = side_[kind].list;
        // Skips a side whose list is not built yet.
        if (!list)
            continue;
        if (watched == list && event->type() == QEvent::KeyRelease
            && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            FileKeyUp(kind);
        else if (watched == list->viewport() && event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            FileMouseUp(kind, Qt::LeftButton);
    }
    // Always passes the event on, so the list still handles its keys and clicks.
    return DialogFrame::eventFilter(watched, event);
}

void Form2::TestSound(Kind kind)
{
    if (kind == Correct)
        PlayCorrectSound();
    else
        PlayIncorrectSound();
}

void Form2::CheckBoxClicked()
{
    // Takes effect and is written at once, apart from Save. The global is set before the write,
    // and reportFailedSave reports any failure.
    HINFO1::OpeningClosingSounds = SSCheck1->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    (void)reportFailedSave(WriteTextSetting(Settings::OpeningClosingSoundsSetting, HINFO1::OpeningClosingSounds),
                           windowTitle());
}

QString Form2::describe(const QString &choice)
{
    if (choice == kBeep)
        return QStringLiteral("Beep");
    if (choice == kNone)
        return QStringLiteral("None");
    if (choice == kRandom)
        return QStringLiteral("Select Randomly");
    return choice;
}

void Form2::SaveCommand()
{
    // For example, with Select Sound: chosen, no pick, and "chime.wav" saved, the working copy
    // goes back to "chime.wav".
    for (Kind kind : {Correct, Incorrect}) {
        Side &s = side_[kind];
        // "Select Sound:" with nothing picked keeps the saved setting.
        if (s.fileOption == 1 && !s.picked)
            work(kind) = saved(kind);
        // With a file picked, the file selected in the list is the choice.
        if (s.fileOption == 1 && work(kind) != saved(kind) && !selectedFile(kind).isEmpty())
            work(kind) = selectedFile(kind);
        // Nothing chosen at all is no sound.
        if (work(kind).isEmpty()) {
            work(kind) = kNone;
            s.fileOption = 0;
            pickedMark(kind) = 0;
        }
    }
    // A name the settings record cannot hold as it stands would come back as another file.
    for (Kind kind : {Correct, Incorrect}) {
        QString problem;
        // Both sides are checked before anything plays or is written. A 19-character name brings
        // the first message, and the save stops with the window open.
        if (work(kind).size() > kMaxSettingLength)
            problem = QStringLiteral("Sound file names can be at most 18 characters long.");
        else if (!Cp1252::canEncode(work(kind)))
            problem = QStringLiteral("Sound file names can use only Western European letters.");
        if (!problem.isEmpty()) {
            (void)ask(problem + QStringLiteral("\rPlease rename the file or choose another one."),
                      StyleOk + IconWarning, QStringLiteral("Sound Settings"));
            return;
        }
    }

    // The settled choices, used alike for playing, for the question and for the records.
    const QString right = HINFO1::CorrectSoundWork;
    const QString wrong = HINFO1::IncorrectSoundWork;
    // Random choices play through their own routines first, then any fixed file or beep. If
    // survives reports false, the save stops before the question is asked.
    const bool played = survives([&] {
        if (right == kRandom)
            PlayRandomCorrectSound();
        if (wrong == kRandom)
            PlayRandomIncorrectSound();
        if (right != kNone && right != kRandom)
            PlayCorrectSound();
        if (wrong != kNone && wrong != kRandom)
            PlayIncorrectSound();
    });
    if (!played)
        return;

    const QString text = QStringLiteral("Sound Settings are:\rIf  Correct: ") + describe(right)
        + QStringLiteral("\rIf Incorrect: ") + describe(wrong) + QStringLiteral("\r\rSave Settings?");
    // No answer, or any answer but Yes, leaves everything unsaved and the window open.
    const std::optional<int> answer = ask(text, StyleYesNo + IconQuestion, QStringLiteral("Sound Settings"));
    if (!answer || *answer != AnswerYes)
        return;

    const QString openingClosing = SSCheck1->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    const RecordFile file = OpenSettingsFile(SettingsFile::SWR2);
    // All three settings go in one write, at the record numbers that Settings gives them.
    const WriteResult saved = file.WriteTextRecords({{Settings::CorrectSoundSetting.record, right},
                                                     {Settings::IncorrectSoundSetting.record, wrong},
                                                     {Settings::OpeningClosingSoundsSetting.record, openingClosing}});
    // Settings that could not be saved are not taken up: the window stays open with them.
    if (!reportFailedSave(saved, windowTitle()) || saved.failed())
        return;
    // The saved values change only after a successful write, so a failed save leaves them as they
    // were.
    HINFO1::CorrectSound = right;
    HINFO1::IncorrectSound = wrong;
    HINFO1::OpeningClosingSounds = openingClosing;
    accept();
}

void Form2::ExitCommand()
{
    // Closes without copying the working choices to the saved values. The check box's setting,
    // written when it was clicked, stays as written.
    reject();
}

void Form2::HelpCommand()
{
    HelpKey::showWindowTopic(this);
}

void Form2::Activate()
{
    // If yieldEvents reports false, the pointer is left as it is.
    if (!yieldEvents())
        return;
    HINFO1::ShowDefaultPointer();
}

void Form2::Unload()
{
    // Clears the working copies, both sides' flags and both marks, so no working state outlives
    // the window.
    HINFO1::CorrectSoundWork.clear();
    HINFO1::IncorrectSoundWork.clear();
    for (Side &s : side_) {
        s.fileOption = 0;
        s.picked = false;
    }
    HINFO1::CorrectFilePicked = 0;
    HINFO1::ScratchInteger = 0;
}
