#include "plus/calendar/calendar_window.h"

#include "platform/colors.h"
#include "platform/widgets/eight_bit_input.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "plus/calendar/import_list.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;

// The left column: month view, date label, the ten boxes, the buttons and the alignment frame.
constexpr double kColumnLeft = 150;
constexpr double kColumnWidth = 3450;
constexpr double kBoxTop = 3645;
constexpr double kBoxHeight = 240;
// The right part: the import list and the zoom buttons above the preview.
constexpr double kPreviewLeft = 3750;
constexpr double kPreviewTop = 570;
constexpr double kZoomButtonsTop = 130;
constexpr quint32 kDateLabelColor = 0xC0FFC0;

void setBoxBackground(QLineEdit *box, const QColor &color)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, color);
    box->setPalette(pal);
}

QFont boxDesignFont()
{
    return Fonts::sans(8.25);
}

} // namespace

Calendar::Calendar(QWidget *parent) : ActivityWindow(QStringLiteral("Calendar"), parent)
{
    QWidget::setFont(Fonts::sans(8.25, true));
}

Calendar::~Calendar() = default;

PrintDocument &Calendar::page() const
{
    return vp->document();
}

// ---------------------------------------------------------------------------------------------
// Controls and menus as designed

void Calendar::buildControls()
{
    ControlFactory &make = controls();
    QWidget *form = client();

    // References outside the panel: a text box's own colours, and the panel's "Default" colour.
    Text2 = make.make<QLineEdit>(form, QStringLiteral("Text2"), {0, 0, 1000, 285}, NoPopup);
    Text2->hide();
    Label1 = make.label(form, QStringLiteral("Label1"), QString(), {0, 0, 1000, 285}, font(), NoPopup);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();

    Panel3D1 = make.panel(form, QStringLiteral("Panel3D1"), {0, 0, 11400, 7400});
    Panel3D1->setBevelOuter(Panel3D::BevelRaised);
    Panel3D1->setBevelWidth(2);
    Panel3D1->hide();

    buildEntryColumn(make);

    Combo1 = make.make<ImportList>(Panel3D1, QStringLiteral("Combo1"), {kPreviewLeft, 75, 3300, 315}, NoPopup);
    Combo1->setFont(font());
    Combo1->beforeOpen = [this] { RebuildImportList(); };
    connect(Combo1, &QComboBox::activated, this, [this](int item) { command([this, item] { StartImport(item); }); });

    SSCommand1 = make.button(Panel3D1, QStringLiteral("SSCommand1"), QStringLiteral("Enlarge"),
                             {9150, kZoomButtonsTop, 1000, 360}, font());
    connect(SSCommand1, &QPushButton::clicked, this, [this] { command([this] { ToggleZoom(); }); });
    SSCommand2 = make.button(Panel3D1, QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"),
                             {10200, kZoomButtonsTop, 1050, 360}, font());
    connect(SSCommand2, &QPushButton::clicked, this, [this] { command([this] { AutoSize(); }); });

    vp = make.make<PrintPreview>(Panel3D1, QStringLiteral("vp"), {kPreviewLeft, kPreviewTop, 7500, 6765}, NoPopup);
    vp->setZoom(PrintPreview::WholePage);
    vp->lower();

    buildMenus();

    // Key preview: every control passes its keys through the window first.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void Calendar::buildEntryColumn(ControlFactory &make)
{
    MonthView1 = make.make<MonthView>(Panel3D1, QStringLiteral("MonthView1"), {kColumnLeft, 120, kColumnWidth, 3120},
                                      NoPopup);
    MonthView1->setWeekNumbers(false);
    connect(MonthView1, &MonthView::selectionChanged, this,
            [this](QDate date) { command([this, date] { ChangeDay(date); }); });
    connect(MonthView1, &MonthView::rightButtonReleased, this,
            [this](const QPoint &at) { ShowOptionsPopup(Qt::RightButton, at); });

    Label3 = make.label(Panel3D1, QStringLiteral("Label3"), QString(), {kColumnLeft, 3300, kColumnWidth, 285}, font(),
                        NoPopup);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Panel);
    Label3->setFrameShadow(QFrame::Sunken);

    for (int i = 0; i < CalendarMonth::LinesPerDay; ++i) {
        QLineEdit *box = make.make<QLineEdit>(Panel3D1, ControlFactory::indexed(QStringLiteral("Text1"), i),
                                              {kColumnLeft, kBoxTop + i * kBoxHeight, kColumnWidth, kBoxHeight},
                                              NoPopup);
        box->setFont(boxDesignFont());
        box->setTextMargins(2, 0, 2, 0);
        box->setMaxLength(CalendarMonth::MaxLineLength);
        EightBitInput::apply(box, EightBitInput::QuotesKept);
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString &text) { TextChanged(i, text); });
        Text1[std::size_t(i)] = box;
    }

    const double buttonsTop = kBoxTop + CalendarMonth::LinesPerDay * kBoxHeight + 45;
    Command4 = make.button(Panel3D1, QStringLiteral("Command4"), QStringLiteral("&Enter Data on Calendar && Save"),
                           {kColumnLeft, buttonsTop, kColumnWidth, 330}, font());
    connect(Command4, &QPushButton::clicked, this, [this] { command([this] { (void)EnterDataAndSave(); }); });
    const double rowTop = buttonsTop + 360;
    Command3 = make.button(Panel3D1, QStringLiteral("Command3"), QStringLiteral("Data &Font"),
                           {kColumnLeft, rowTop, 1000, 330}, font());
    connect(Command3, &QPushButton::clicked, this, [this] { command([this] { ChooseDataFont(); }); });
    Command2 = make.button(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Save"),
                           {kColumnLeft + 1050, rowTop, 760, 330}, font());
    connect(Command2, &QPushButton::clicked, this, [this] { command([this] { SaveMonth(); }); });
    cmdPrint = make.button(Panel3D1, QStringLiteral("cmdPrint"), QStringLiteral("&Print"),
                           {kColumnLeft + 1860, rowTop, 760, 330}, font());
    connect(cmdPrint, &QPushButton::clicked, this, [this] { command([this] { PrintPage(); }); });
    Command1 = make.button(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"),
                           {kColumnLeft + 2670, rowTop, 780, 330}, font());
    connect(Command1, &QPushButton::clicked, this, [this] { command([this] { ExitWithPrompt(); }); });

    SSFrame1 = make.frame(Panel3D1, QStringLiteral("SSFrame1"), QStringLiteral("Calendar Numbers"),
                          {kColumnLeft, rowTop + 360, kColumnWidth, 555}, font());
    const QStringList captions{QStringLiteral("Align Left"), QStringLiteral("Align Right")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = make.option(SSFrame1, ControlFactory::indexed(QStringLiteral("SSOption1"), i),
                                           captions.at(i), {240.0 + i * 1650, 240, 1400, 240}, font());
        connect(option, &QRadioButton::clicked, this, [this, i] { command([this, i] { AlignmentChosen(i); }); });
        SSOption1[std::size_t(i)] = option;
    }
    SSOption1[0]->setChecked(true);
}

void Calendar::buildMenus()
{
    // This window's design gives its Options title no access key, unlike every other window's.
    mO->setTitle(QStringLiteral("Options"));
    mODel = ControlFactory::item(mO, QStringLiteral("mODel"), QStringLiteral("&Delete this Month's Entries and File"),
                                 [this] { command([this] { DeleteMonth(); }); });
    ControlFactory::separator(mO);
    mOCopy = ControlFactory::item(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"),
                                  [this] { command([this] { CopyPage(); }); });
    mOprint = ControlFactory::item(mO, QStringLiteral("mOprint"), QStringLiteral("&Print"),
                                   [this] { command([this] { PrintPage(); }); });
    // The Options menu's Exit closes at once, asking nothing.
    const auto tail = addMenuTail({.exit = "mOE", .exitCommand = [this] { command([this] { ExitCommand(); }); }});
    mOE = tail.exit;
    mH = tail.help;
}

CalendarPreviewControls Calendar::previewControls() const
{
    return {vp, SSCommand1, SSCommand2, MonthView1, Combo1, Panel3D1};
}

QWidget *Calendar::contentPanel() const
{
    return Panel3D1;
}

PanelColorValues Calendar::panelColorValues() const
{
    PanelColorValues values;
    values.targets = {Panel3D1};
    values.reference = BackColor(Label1);
    values.fallback = 0xC0C0C0;
    return values;
}

ActivityWindow::FrameValues Calendar::frameValues() const
{
    FrameValues values;
    values.leftOffset = 60;
    // The month's file sets underline and strikethrough; the Load leaves them alone.
    values.keepsPrintFontEffects = true;
    return values;
}

// ---------------------------------------------------------------------------------------------
// Load and Activate

void Calendar::afterLoad()
{
    const QDateTime now = Services::clock().now();
    MonthView1->setSelectedDate(now.date());
    month_.SelectedDate = now.date();
    HINFO1::PrintFontName = QStringLiteral("Times New Roman");
    HINFO1::PrintFontBold = false;
    HINFO1::PrintFontItalic = false;
    HINFO1::PrintFontSize = qint32(9);
    HINFO1::PrintColor = qint32(Colors::kWindowText); // Text2's text colour
    month_.LoadedFlag = false;
    clearBoxes();
    drawPage();
    SetBackColor(Label3, kDateLabelColor);
    // The panel's colour is also the colour round the page, and behind the page bar, which
    // must hide the left column when the page is enlarged.
    vp->setSurroundColor(BackColor(Panel3D1));
    SetBackColor(vp, BackColor(Panel3D1));
    (void)ReportUnreadableFile();
}

void Calendar::layOutOnActivate()
{
    ControlFactory &make = controls();
    for (QWidget *b : {static_cast<QWidget *>(SSCommand1), static_cast<QWidget *>(SSCommand2)}) {
        TwipsRect r = make.twips(b);
        r.top = kZoomButtonsTop;
        make.placeExact(b, r);
    }
    TwipsRect list = make.twips(Combo1);
    list.top = HINFO1::DisplayMode == 0 ? 75 : 90;
    make.placeExact(Combo1, list);
}

void Calendar::afterActivate()
{
    if (Command1->isEnabled() && Command1->isVisible())
        Command1->setFocus();
    CalendarPage::KeepPreviewPlace(previewControls(), controls());
}

// ---------------------------------------------------------------------------------------------
// The boxes as the page reaches them

void Calendar::setText(int index, const QString &text)
{
    if (index >= 0 && index < CalendarMonth::LinesPerDay)
        Text1[std::size_t(index)]->setText(text);
}

void Calendar::setTextColor(quint32 color)
{
    for (QLineEdit *box : Text1) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, Colors::toQColor(color));
        box->setPalette(pal);
    }
}

void Calendar::setFont(const PrintFont &f)
{
    const QFont font = f.toPointFont();
    for (QLineEdit *box : Text1) {
        vsElasticLight1->setDesignFont(box, font);
        if (!vsElasticLight1->isEnabled())
            box->setFont(font);
    }
}

void Calendar::clearBoxes()
{
    for (int i = 0; i < CalendarMonth::LinesPerDay; ++i)
        setText(i, QString());
}

void Calendar::drawPage()
{
    DrawMonthPage(month_, page(), this);
    Label3->setText(DateLabelText(month_.SelectedDate));
}

bool Calendar::ReportUnreadableFile()
{
    return month_.UnreadableReason.isEmpty()
        || reportFileFailure(MonthFileName(month_.MonthKey), QStringLiteral("read"), month_.UnreadableReason, windowTitle());
}

void Calendar::command(std::function<void()> step)
{
    whenUnblocked(std::move(step));
}

// ---------------------------------------------------------------------------------------------
// Keys and focus

bool Calendar::escapeStep()
{
    if (CalendarPage::IsEnlarged(previewControls()))
        ToggleZoom();
    else
        ExitCommand();
    return true;
}

void Calendar::EnterPressed(QWidget *focus)
{
    for (int i = 0; i < CalendarMonth::LinesPerDay; ++i) {
        if (focus == Text1[std::size_t(i)]) {
            Text1[std::size_t((i + 1) % CalendarMonth::LinesPerDay)]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled())
        button->click();
}

bool Calendar::filterEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        QWidget *focus = QApplication::focusWidget();
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Each key once: at the control that has the focus, or at the window when sent there.
        if ((watched == focus || watched == this) && plain
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && focus != Combo1) {
            EnterPressed(focus);
            return true;
        }
    }
    const auto box = std::find(Text1.begin(), Text1.end(), watched);
    if (box != Text1.end()) {
        const QColor yellow = Colors::toQColor(Colors::QBColor(14));
        if (event->type() == QEvent::FocusIn) {
            setBoxBackground(*box, yellow);
        } else if (event->type() == QEvent::FocusOut) {
            for (QLineEdit *other : Text1)
                if (other->palette().color(QPalette::Base) == yellow)
                    setBoxBackground(other, Text2->palette().color(QPalette::Base));
        }
    }
    return ActivityWindow::filterEvent(watched, event);
}
