/*
 * Builds and runs the Thoughts window, Form11, in one of two kinds fixed at construction: General
 * Thoughts read from Thought1.Fil, or Humorous Thoughts read from Thought2.Fil, whose set-ups and
 * punch lines use a second, lower panel. buildControls makes the widgets and menus in twips, and
 * afterLoad reads the file into the table and, for the humorous kind, rearranges the panels. Each
 * activation, layOutOnActivate places the controls and afterActivate resets the label font. The
 * display label is driven only through setLabelText and setLabelFont, which keep labelText_ and
 * labelFont_ as the values labelSizeTwips measures. One event filter on the window and its
 * children turns Enter into the matching command, hides the bulb picture under the print preview
 * and relabels the search button.
 */
#include "plus/thoughts/thoughts_window.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "core/sequential_file.h"
#include "shared/setting_records.h"
#include "shared/control_factory.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
// Width and height in twips shared by the four buttons of the content panel; only their left edges
// differ at design time.
constexpr double kButtonWidth = 1455;
constexpr double kButtonHeight = 495;

} // namespace

// kind_ is fixed here from HINFO1::ThoughtsKind: the value 1 gives the humorous kind, and any
// other value gives General (0).
Form11::Form11(QWidget *parent) : ActivityWindow(QStringLiteral("Form11"), parent)
{
    setFont(Fonts::sans(8.25, true));
    kind_ = HINFO1::ThoughtsKind == 1 ? 1 : 0;
}

Form11::~Form11() = default;

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Form11::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();
    // In this window the frame's background picture goes by Image2.
    backgroundImage()->setObjectName(QStringLiteral("Image2"));

    Image1 = make.make<QLabel>(form, QStringLiteral("Image1"), {1064, 2474, 569, 739});
    Image1->setScaledContents(true);
    Image1->setPixmap(readPixmap(ProgramFolder::contentPath(QStringLiteral("pictures/thoughts-bulb.png"))));

    SSPanel1 = make.panel(form, QStringLiteral("SSPanel1"), {480, 615, 10825, 7335});
    SSPanel1->setBevelWidth(2);
    SSPanel1->hide();

    Panel3D1 = make.panel(SSPanel1, QStringLiteral("Panel3D1"), {1030, 733, 8764, 5128});
    Panel3D1->setBevelOuter(Panel3D::BevelRaised);
    Panel3D1->setBevelWidth(2);
    Panel3D2 = make.panel(Panel3D1, QStringLiteral("Panel3D2"), {150, 150, 8494, 4841});
    Panel3D2->setBevelOuter(Panel3D::BevelInset);
    Panel3D2->setBevelWidth(2);
    Panel3D2->setBackColor(Colors::QBColor(15));
    Panel3D2->setFont(Fonts::sans(12, true));
    // labelFont_ is set by hand beside the label's own font because labelSizeTwips measures with
    // labelFont_, not with the widget, and the two must agree from the start.
    Label1 = make.label(Panel3D2, QStringLiteral("Label1"), QString(), {0, 0, 2000, 500}, Fonts::sans(18, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(false);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    labelFont_ = Fonts::sans(18, true);
    // Placeholder caption; SetUpThoughtsWindow clears it for the humorous kind, and the first draw
    // replaces it.
    setLabelText(QStringLiteral("Display Area"));

    Panel3D5 = make.panel(SSPanel1, QStringLiteral("Panel3D5"), {1787, 4034, 7251, 1373});
    Panel3D5->setBevelWidth(2);
    Panel3D5->hide();
    Panel3D4 = make.panel(Panel3D5, QStringLiteral("Panel3D4"), {150, 150, 6951, 1086});
    Panel3D4->setBevelOuter(Panel3D::BevelInset);
    Panel3D4->setBevelWidth(2);
    Panel3D4->setFont(Fonts::sans(12, true));

    auto button = [&](const char *name, const char *caption, double left) {
        return make.button(SSPanel1, QLatin1String(name), QLatin1String(caption),
                           {left, 6361, kButtonWidth, kButtonHeight}, font());
    };
    Command1 = button("Command1", "&Start", 1342);
    connect(Command1, &QPushButton::clicked, this, [this] { StartOrNext(); });
    Command4 = button("Command4", "S&earch", 3572);
    // One button with two roles, chosen by kind_: the rest of the story in Humorous Thoughts, or
    // the search panel toggle in General Thoughts.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (kind_ == 1)
            ShowRestOfStory();
        else
            ToggleSearchPanel();
    });
    Command2 = button("Command2", "&Print", 5737);
    Command3 = button("Command3", "E&xit", 7902);
    connect(Command3, &QPushButton::clicked, this, [this] { ExitCommand(); });

    buildSearchPanel();
    PrintPreviewValues preview;
    preview.rangeOptionCaption = QStringLiteral("Entire Thought");
    // A 42-letter sample handed to the preview as its sizing reference.
    preview.autoSizeReference = [] { return QString(42, QLatin1Char('n')); };
    preview.rebuild = [this] { RenderThoughtPreview(); };
    preview.guideLinesRecord = Settings::GuideLinesSetting;
    // Cancelling the preview lifts the lock that OpenThoughtPreview put on the commands.
    preview.onCancel = [this] {
        commands_.previewShown = false;
        showCommands();
    };
    SSPanel80 = new PrintPreviewPanel(SSPanel1, make, PrintPreviewPanel::OverContent, preview);
    setPrintPreviewPanel(SSPanel80);
    connect(Command2, &QPushButton::clicked, this, [this] { OpenThoughtPreview(); });
    buildMenus();
    showCommands();
    // The bulb stands in the content panel's left margin, beside the display frame: above the
    // panel, which is made after it, but never over the print preview that covers the panel.
    Image1->raise();

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// The search panel is a child of SSPanel1 and stays hidden until ToggleSearchPanel shows it over
// the button row; Command5's caption switches between "&New", "&Begin" and "&Next" as the search
// goes on.
void Form11::buildSearchPanel()
{
    ControlFactory &make = controls();
    Panel3D3_4 = make.panel(SSPanel1, QStringLiteral("Panel3D3_4"), {1342, 6171, 3915, 870});
    Panel3D3_4->setBevelWidth(2);
    Panel3D3_4->hide();
    Text1 = make.make<QLineEdit>(Panel3D3_4, QStringLiteral("Text1"), {120, 90, 3675, 330}, NoPopup);
    Text1->setFont(Fonts::sans(9.75, true));
    Command5 = make.button(Panel3D3_4, QStringLiteral("Command5"), QStringLiteral("&New"), {120, 480, 1770, 300}, font());
    connect(Command5, &QPushButton::clicked, this, [this] { SearchButtonClick(); });
    Command6 = make.button(Panel3D3_4, QStringLiteral("Command6"), QStringLiteral("&Close"), {2025, 480, 1770, 300},
                           font());
    connect(Command6, &QPushButton::clicked, this, [this] { CloseSearchPanel(); });
}

// mOC and mOUp both colour Panel3D2 and only one of them shows for each kind; mOL is the humorous
// lower panel. The Copy, rest-of-story, upper and lower items start hidden and ArrangeHumorous or
// the pop-up hooks below show them.
void Form11::buildMenus()
{
    mODD = ControlFactory::item(mO, QStringLiteral("mODD"), QStringLiteral("&Display Font"), [this] { ChooseDisplayFont(); });
    mOC = ControlFactory::item(mO, QStringLiteral("mOC"), QStringLiteral("Display &Area Color"),
                               [this] { ChoosePanelColor(0); });
    mOUp = ControlFactory::item(mO, QStringLiteral("mOUp"), QStringLiteral("&Upper Panel Color"),
                                [this] { ChoosePanelColor(0); });
    mOUp->setVisible(false);
    mOL = ControlFactory::item(mO, QStringLiteral("mOL"), QStringLiteral("&Lower Panel Color"),
                               [this] { ChoosePanelColor(1); });
    mOL->setVisible(false);
    mO2 = ControlFactory::separator(mO, QStringLiteral("mO2"));
    mOSr = ControlFactory::item(
        mO, QStringLiteral("mOSr"), QStringLiteral("S&earch"),
        [this] {
            // The item's own check follows the panel, not the click.
            mOSr->setChecked(!mOSr->isChecked());
            // The typed text is cleared before every toggle, so the panel always opens empty and
            // never keeps text after closing.
            Text1->clear();
            ToggleSearchPanel();
        },
        true);
    mO5 = ControlFactory::separator(mO, QStringLiteral("mO5"));
    mOCopy = ControlFactory::item(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), [this] { CopyThought(); });
    mOCopy->setVisible(false);
    mOP = ControlFactory::item(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), [this] { OpenThoughtPreview(); });
    mORest = ControlFactory::item(mO, QStringLiteral("mORest"), QStringLiteral("&The Rest of the Story"),
                                  [this] { ShowRestOfStory(); });
    mORest->setVisible(false);
    mO1 = ControlFactory::separator(mO, QStringLiteral("mO1"));
    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartOrNext(); });
    mON = ControlFactory::item(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { StartOrNext(); });

    mEdit = ControlFactory::menu(menuBar(), QStringLiteral("mEdit"), QStringLiteral("&Edit"));
    mOCop = ControlFactory::item(mEdit, QStringLiteral("mOCop"), QStringLiteral("&Copy"), [this] { CopyThought(); });
    // The shared tail adds the separator and Exit to the menus and also returns the Help menu,
    // kept as mH.
    const auto tail = addMenuTail({.exitSeparator = "mO3", .exit = "mOEx"});
    mOEx = tail.exit;
    mH = tail.help;

    // "&Copy" of the Options menu shows in the pop-up only, while Copy is available.
    connect(mO, &QMenu::aboutToShow, this, [this] {
        // While the print preview has the menu disabled, the pop-up offers nothing either.
        if (commands_.previewShown) {
            // Queued, so the close lands only after the menu has finished opening.
            QMetaObject::invokeMethod(mO, &QMenu::close, Qt::QueuedConnection);
            return;
        }
        // The bar's active action is this menu only when it was opened from the menu bar;
        // otherwise it is the pop-up.
        const bool fromBar = menuBar()->activeAction() == mO->menuAction();
        // Copy shows in the pop-up only for General Thoughts in the general arrangement, and only
        // while a thought is shown.
        mOCopy->setVisible(!fromBar && commands_.thoughtShown && !commands_.humorousLayout && kind_ == 0);
    });
    connect(mO, &QMenu::aboutToHide, this, [this] {
        // Deferred by a zero timer so that Exit's askBeforeLeaving can set ClosingMark to 9 first;
        // that mark keeps Copy visible, and the mark is cleared to 0 either way.
        QTimer::singleShot(0, this, [this] {
            if (ClosingMark != 9)
                mOCopy->setVisible(false);
            ClosingMark = 0;
        });
    });
}

// ---------------------------------------------------------------------------------------------
// Places

TwipsRect Form11::twips(QWidget *w) const
{
    // The const_cast is needed only because controls() is not const; reading a widget's twips
    // changes nothing.
    return const_cast<Form11 *>(this)->controls().twips(w);
}

void Form11::place(QWidget *w, const TwipsRect &r)
{
    controls().placeExact(w, r);
}

QWidget *Form11::contentPanel() const
{
    return SSPanel1;
}

ActivityWindow::FrameValues Form11::frameValues() const
{
    FrameValues values;
    // The display style is read again at every activation.
    values.colorsOnActivate = true;
    // The button in the cancel role takes Esc even under the print preview.
    values.escapeStepBeforePreview = true;
    return values;
}

PanelColorValues Form11::panelColorValues() const
{
    PanelColorValues values;
    // Only SSPanel1 takes the frame-level panel colour, measured against the button face.
    values.targets = {SSPanel1};
    values.reference = Colors::kButtonFace;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load: the set-up

void Form11::afterLoad()
{
    SetUpThoughtsWindow();
}

// Clears the table, the search and the closing mark, and empties the shared HINFO1 print and
// scratch values. It runs at set-up and again at unload, so no value carries over between
// openings.
void Form11::ResetThoughtsState()
{
    table_.ResetThoughtsState();
    search_.reset();
    ClosingMark = 0;
    HINFO1::PrintFontName = TaggedValue();
    HINFO1::PrintFontSize = TaggedValue();
    HINFO1::PrintColor = TaggedValue();
    HINFO1::ScratchText.clear();
    HINFO1::ScratchInteger = 0;
}

// An early return, taken when loading fails and the error box yields no value, skips the centring,
// the frame placement and the print set-up below.
void Form11::SetUpThoughtsWindow()
{
    ResetThoughtsState();
    if (kind_ == 1) {
        mO5->setVisible(false);
        setWindowTitle(QStringLiteral("Humorous Thoughts"));
        // findForRead gives empty text when the icon is not found, and then the window keeps the
        // icon it already has.
        if (const QString icon = ProgramFolder::findForRead(QStringLiteral("2.ico")); !icon.isEmpty()) {
            // One icon for the run: a new one at every opening kept its pictures in the pixmap
            // cache under a new key.
            static QString iconFile;
            static QIcon humorousIcon;
            if (iconFile != icon || humorousIcon.isNull()) {
                iconFile = icon;
                humorousIcon = QIcon(readPixmap(icon));
            }
            setWindowIcon(humorousIcon);
        }
        if (!LoadHumorousThoughts())
            return;
    } else if (!readGeneralThoughts()) {
        return;
    }
    CentreThoughtLabel();
    TwipsRect frame = twips(Panel3D1);
    // Centres the frame across the content panel; for example, content 10825 and frame 8764 wide
    // give 5412.5 − 4382 = 1030.5.
    frame.left = twips(SSPanel1).width / 2 - frame.width / 2;
    place(Panel3D1, frame);
    Panel3D4->setForeColor(Colors::QBColor(9));
    SSPanel80->SelectStoredGuideLines();
    SetBackColor(Panel3D3_4, Colors::kButtonFace);
    SSPanel80->PrepareForWindow(Colors::kButtonFace);
    HINFO1::PrintFontUnderline = false;
    HINFO1::PrintFontStrikethru = false;
    HINFO1::PrintColor = TaggedValue(qint32(labelColor_));
}

bool Form11::readGeneralThoughts()
{
    std::optional<SequentialReader> reader =
        SequentialReader::fromName(QStringLiteral("Thought1.Fil"), FileLimits::ContentText);
    if (!reader) {
        HINFO1::ScratchInteger = 19;
        (void)ShowThoughtsLoadingError();
        return false;
    }
    // A file that holds nothing says so once, and the set-up goes on.
    return table_.readGeneral(*reader) || ShowThoughtsLoadingError();
}

bool Form11::LoadHumorousThoughts()
{
    std::optional<SequentialReader> reader =
        SequentialReader::fromName(QStringLiteral("Thought2.Fil"), FileLimits::ContentText);
    // Without the file the set-up goes on, but not into the humorous arrangement.
    if (!reader) {
        HINFO1::ScratchInteger = 19;
        return ShowThoughtsLoadingError();
    }
    // An empty file shows the box, but when the box yields a value the humorous arrangement is
    // still applied.
    if (!table_.readHumorous(*reader) && !ShowThoughtsLoadingError())
        return false;
    ArrangeHumorous();
    return true;
}

void Form11::ArrangeHumorous()
{
    const TwipsRect content = twips(SSPanel1);
    const double w = content.width;
    const double h = content.height;
    TwipsRect frame = twips(Panel3D1);
    frame = {1015, frame.top, w * 0.8, h * 0.35};
    place(Panel3D1, frame);
    Panel3D1->setBackColor(Colors::QBColor(13));
    TwipsRect area = twips(Panel3D2);
    area.height = h * 0.311;
    area.width = w * 0.772;
    place(Panel3D2, area);
    setLabelText(QString());
    TwipsRect lower = twips(Panel3D5);
    lower.left = frame.left;
    lower.width = frame.width;
    lower.top = frame.top + frame.height + 400;
    place(Panel3D5, lower);
    TwipsRect punch = twips(Panel3D4);
    punch.width = area.width;
    place(Panel3D4, punch);
    Panel3D5->show();
    Command2->hide();
    Command4->setText(QStringLiteral("&The Rest of the Story"));
    mODD->setVisible(false);
    mOP->setVisible(false);
    mOSr->setVisible(false);
    mOC->setVisible(false);
    mORest->setVisible(true);
    mOUp->setVisible(true);
    mOL->setVisible(true);
    // The Edit menu goes, and the rest of the story waits for a set-up.
    commands_.humorousLayout = true;
    showCommands();
}

bool Form11::ShowThoughtsLoadingError()
{
    HINFO1::ShowDefaultPointer();
    // The result is whether the box yielded a value; the callers go on only when it did.
    return ask(QStringLiteral("The files used by this activity cannot be loaded.  Either the files are missing or "
                              "corrupted.  Please re-install the program, if error continues, you may have a bad "
                              "install disk(s), please write us and tell us what has occurred and we will send you "
                              "a new disk(s)."),
               IconStop, QStringLiteral("Loading Error"))
        .has_value();
}

// ---------------------------------------------------------------------------------------------
// Activate: the arrangement

void Form11::layOutOnActivate()
{
    SSPanel80->PlaceForActivation(HINFO1::DisplayMode == 0 ? 30 : 115);
    const TwipsRect content = twips(SSPanel1);
    const double w = content.width;
    const double h = content.height;

    auto moveTo = [this](QWidget *c, double left, double top) {
        TwipsRect r = twips(c);
        r.left = left;
        r.top = top;
        place(c, r);
    };
    moveTo(Command1, w * 0.124, twips(Command1).top);
    moveTo(Command4, w * 0.33, twips(Command4).top);
    moveTo(Command2, w * 0.53, twips(Command2).top);
    moveTo(Command3, w * 0.73, twips(Command3).top);
    // This reads Command1's left after the move just above, so the search panel lines up with the
    // button's new place.
    moveTo(Panel3D3_4, twips(Command1).left, twips(Panel3D3_4).top);
    moveTo(Panel3D5, twips(Panel3D1).left, twips(Panel3D5).top);

    double buttonTop;
    if (kind_ == 0) {
        const TwipsRect frame = twips(Panel3D1);
        moveTo(Panel3D1, frame.left, h / 2 * 0.2);
        buttonTop = h / 2 * 0.2 + frame.height + 500;
        for (QPushButton *b : {Command1, Command2, Command3, Command4})
            moveTo(b, twips(b).left, buttonTop);
        Toolbar1->setButtonEnabled(QStringLiteral("10"), false);
    } else {
        moveTo(Panel3D1, twips(Panel3D1).left, h * 0.15);
        const TwipsRect lower = twips(Panel3D5);
        moveTo(Panel3D5, lower.left, h * 0.55);
        buttonTop = h * 0.55 + lower.height + 500;
        for (QPushButton *b : {Command1, Command2, Command3, Command4})
            moveTo(b, twips(b).left, buttonTop);
        TwipsRect story = twips(Command4);
        story.width = w * 0.3;
        story.left = w / 2 - story.width / 2;
        place(Command4, story);
        moveTo(Command1, story.left - twips(Command1).width - 200, buttonTop);
        moveTo(Command3, story.left + story.width + 200, buttonTop);
        Toolbar1->setButtonEnabled(QStringLiteral("11"), false);
    }
    moveTo(Panel3D3_4, twips(Panel3D3_4).left, buttonTop - 190);
}

void Form11::afterActivate()
{
    // Clears the scratch value that the loading paths set before their error box.
    HINFO1::ScratchInteger = 0;
    if (Command1->isVisible())
        Command1->setFocus();
    HINFO1::ShowDefaultPointer();
    // The size of the kind, every activation; the label keeps its place until the next draw.
    QFont f = labelFont_;
    f.setPointSizeF(kind_ == 0 ? 18 : 14);
    setLabelFont(f);
    sizeLabelToText();
}

// ---------------------------------------------------------------------------------------------
// The display label

void Form11::setLabelText(const QString &text)
{
    labelText_ = text;
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Label1->setText(shown);
}

QString Form11::labelText() const
{
    return labelText_;
}

// The elastic scaler is given the design font, and the label's own font is set here only while the
// scaler is disabled.
void Form11::setLabelFont(const QFont &font)
{
    labelFont_ = font;
    vsElasticLight1->setDesignFont(Label1, font);
    if (!vsElasticLight1->isEnabled())
        Label1->setFont(font);
}

// Measures labelText_ with labelFont_ in an unbounded box; empty text counts as one line's height
// with zero width. The width is rounded up and given 2 extra pixels, so 120.3 px becomes 123 px
// before conversion to twips.
QSizeF Form11::labelSizeTwips() const
{
    const QFontMetricsF metrics(labelFont_);
    QString shown = labelText_;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QSizeF size = shown.isEmpty()
        ? QSizeF(0, metrics.height())
        : metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignHCenter | Qt::AlignTop, shown).size();
    return {ControlFactory::twipsOf(std::ceil(size.width()) + 2), ControlFactory::twipsOf(std::ceil(size.height()))};
}

void Form11::sizeLabelToText()
{
    const QSizeF size = labelSizeTwips();
    TwipsRect r = twips(Label1);
    r.width = size.width();
    r.height = size.height();
    place(Label1, r);
}

QRectF Form11::labelTwips() const
{
    const TwipsRect r = twips(Label1);
    return {r.left, r.top, r.width, r.height};
}

// Coordinates are within Panel3D2, Label1's parent. For example, an 8494 × 4841 area and a 3000 ×
// 500 label give left 2747 and top 2170.5. Showing the label here undoes the hide done by the
// callers while they refill it.
void Form11::CentreThoughtLabel()
{
    sizeLabelToText();
    const TwipsRect area = twips(Panel3D2);
    TwipsRect r = twips(Label1);
    r.left = area.width / 2 - r.width / 2;
    r.top = area.height / 2 - r.height / 2;
    place(Label1, r);
    Label1->show();
}

// Messages are Panel3D2's own caption in QBColor(12), not the label; callers clear them with
// setCaption(QString()) and hide Label1 themselves.
void Form11::setMessage(const QString &text)
{
    Panel3D2->setForeColor(Colors::QBColor(12));
    Panel3D2->setCaption(text);
}

// ---------------------------------------------------------------------------------------------
// Exit, Unload, keys

bool Form11::askBeforeLeaving(ExitRoute route)
{
    // The pop-up whose Exit closes the window leaves its Copy item alone.
    if (route != ExitRoute::CloseBox)
        ClosingMark = 9;
    return true;
}

void Form11::afterResize()
{
    if (Command1 && Command1->isVisible())
        Command1->setFocus();
}

void Form11::beforeUnload()
{
    // The shared HINFO1 values are emptied so that the next opening starts from its own set-up.
    ResetThoughtsState();
}

// Order of tries: a visible, enabled cancel button; a cancel button covered by the print preview;
// the preview's own Esc while it shows (false hands the key on); and otherwise Exit.
bool Form11::escapeStep()
{
    QPushButton *cancel = escapeButton();
    if (cancel && cancel->isVisible() && cancel->isEnabled()) {
        cancel->click();
        return true;
    }
    // Under the print preview the cancel button is out of the keyboard's reach, yet Esc still
    // presses it.
    if (cancel && SSPanel80->isVisible() && SSPanel80->covers(cancel)) {
        // The covered controls are shut out again only when survives reports true and the preview
        // is still showing after the click.
        if (survives([cancel] { emit cancel->clicked(); }) && SSPanel80->isVisible())
            SSPanel80->ShutOutCoveredControls();
        return true;
    }
    // Otherwise the preview's own Esc while it shows, else Exit.
    if (SSPanel80->isVisible())
        return false;
    ExitCommand();
    return true;
}

void Form11::EnterPressed(QWidget *focus)
{
    // A disabled focused button falls through to the Text1 and Command1 checks below.
    if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled()) {
        button->click();
        return;
    }
    if (focus == Text1) {
        // Enter in an empty search box does nothing: no prompt and no draw.
        if (!Text1->text().isEmpty())
            SearchThoughtsStep();
        return;
    }
    if (Command1->isVisible() && Command1->isEnabled())
        Command1->click();
}

bool Form11::filterEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        QWidget *focus = QApplication::focusWidget();
        // Each key once: at the control that has the focus, or at the window when it is sent
        // there; the keys handled here go no further.
        if (watched == focus || watched == this) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Shift is allowed, so Shift+Enter also counts; only Ctrl, Alt and Meta make the key
            // not plain.
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                EnterPressed(focus);
                return true;
            }
        }
    }
    // The filter reaches SSPanel80 because it was a child when buildControls installed the
    // filters; the bulb shows only while the preview is hidden.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched == SSPanel80)
        Image1->setVisible(SSPanel80->isHidden());
    if (event->type() == QEvent::FocusIn && watched == Text1) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus regained through window activation or a closing pop-up leaves Command5's caption
        // as it was; any other focus into the box makes it "&Begin".
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Command5->setText(QStringLiteral("&Begin"));
    }
    return ActivityWindow::filterEvent(watched, event);
}
