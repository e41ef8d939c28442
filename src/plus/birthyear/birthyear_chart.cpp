// The Birthyear window's price chart and what goes with it: the grid and its prices, the grid
// background selector, the texts' colour, the colours kept at Exit, and the copy of a year.
#include "plus/birthyear/birthyear_window.h"

#include "platform/clipboard_text.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/panel3d.h"
#include "platform/widgets/panel_focus.h"
#include "platform/services.h"
#include "plus/birthyear/price_table.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/control_factory.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The selector's size in twips: placeSelector always gives it exactly this size, and selectorPlace
// centres this width across Panel3D1 at the fixed top kSelectorTop.
constexpr int kSelectorWidth = 5445;
constexpr int kSelectorHeight = 6285;
constexpr int kSelectorTop = 255;

} // namespace

// Panel3D4 (from buildReadingPanels) and Panel3D1 must already exist, since the chart is made
// inside one and the selector over the other; buildControls calls this after the reading and edit
// panels.
void Bday::buildChart()
{
    ControlFactory &make = controls();
    // Over every other panel of the display area while open.
    Panel3D7 = make.panel(Panel3D4, QStringLiteral("Panel3D7"), {160, 140, 8445, 5543});
    Panel3D7->setBevelWidth(2);
    Panel3D7->setAlignment(Panel3D::CenterTop);
    Panel3D7->setFont(Fonts::sans(8.25, true));
    Panel3D7->setForeColor(Colors::QBColor(1));
    Panel3D7->setCaption(QStringLiteral("Approximate Cost of Items for Years Shown!"));
    Panel3D7->hide();
    // Made before the grid, so the grid stacks above it.
    Label8 = make.label(Panel3D7, QStringLiteral("Label8"), QString(), {90, 442, 8260, 4378}, font());
    Label8->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Grid1 = make.make<FlexGrid>(Panel3D7, QStringLiteral("Grid1"), {105, 461, 8250, 4860});
    Grid1->setFont(Fonts::sans(8.25));
    // One column per heading, the first held fixed for the years; row 0 takes the headings, so
    // there is one row more than PriceTable::YearRows.
    Grid1->setCols(int(PriceTable::Headings().size()));
    Grid1->setFixedCols(1);
    Grid1->setRows(PriceTable::YearRows + 1);
    Grid1->setScrollTips(true);
    // The tip names the row and the year in its first column, e.g. row 3 shows " Row 3: " followed
    // by that row's column-0 text.
    connect(Grid1, &FlexGrid::scrollTipRequested, this, [this](int row) {
        Grid1->setScrollTipText(QStringLiteral(" Row %1: %2 ").arg(row).arg(Grid1->textAt(row, 0)));
    });
    // The right button over the grid opens the window's Options pop-up at the point of release, as
    // elsewhere in the window.
    connect(Grid1, &FlexGrid::rightButtonReleased, this,
            [this](const QPoint &at) { ShowOptionsPopup(Qt::RightButton, at); });

    // The selector lies over the main panel, outside the chart: closing the chart leaves it open.
    SSPanel4 = new GridBackgroundSelector(Grid1, GridBackgroundSelector::birthyearLayout(), Panel3D1);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setReferenceColor(Colors::kWindowBackground); // Text2's
    // The selector asks selectorPlace where it goes and places itself through placeSelector;
    // layOutOnActivate uses the same pair to put it back in place.
    SSPanel4->setPlacement([this] { return selectorPlace(); }, [this](const QPoint &at) { placeSelector(at); });
    // A background applied marks the colours as changed, so the colours kept at Exit include it.
    connect(SSPanel4, &GridBackgroundSelector::applied, this, [this] { ColorsChanged = 1; });
}

QPoint Bday::selectorPlace() const
{
    // controls() is not const, hence the cast. With Panel3D1 at its design width of 10825 twips
    // the left is 5412.5 - 2722.5 = 2690, cut to an int.
    const double width = const_cast<Bday *>(this)->controls().twips(Panel3D1).width;
    return {int(width / 2 - kSelectorWidth / 2.0), kSelectorTop};
}

void Bday::placeSelector(const QPoint &twips)
{
    controls().placeExact(SSPanel4, {double(twips.x()), double(twips.y()), kSelectorWidth, kSelectorHeight});
}

// Column widths come from the grid's current width in twips, so this runs again on each
// activation. Headings go into row 0 and years into column 0 of rows 1 to YearRows; the price
// cells are left to LoadPriceTable.
void Bday::LayoutPriceGrid()
{
    const double width = ControlFactory::twipsOf(Grid1->width());
    const QStringList &headings = PriceTable::Headings();
    for (int c = 0; c < headings.size(); ++c) {
        Grid1->setColumnAlignment(c, Qt::AlignHCenter);
        Grid1->setHeadingAlignment(c, Qt::AlignHCenter);
        Grid1->setColumnWidthTwips(c, PriceTable::ColumnWidth(c, width));
        Grid1->setTextAt(0, c, headings.at(c));
    }
    for (int r = 1; r <= PriceTable::YearRows; ++r)
        Grid1->setTextAt(r, 0, QString::number(PriceTable::YearOfRow(r)));
}

void Bday::LoadPriceTable()
{
    // Items are numbered from 1 in PriceTable's terms, so item k is prices.at(k - 1); an empty
    // list leaves the cells as they are.
    const QStringList prices = PriceTable::LoadPrices();
    for (int k = 1; k <= prices.size(); ++k)
        Grid1->setTextAt(PriceTable::RowOfItem(k), PriceTable::ColumnOfItem(k), prices.at(k - 1));
}

void Bday::ToggleCostChart()
{
    // Opening turns Copy off and offers the grid background command; closing offers Copy again
    // only when a side has text that is not blank.
    if (!chartOpen_) {
        copyAvailable_ = false;
        selectorAvailable_ = true;
        if (editPanelOpen()) {
            // Its Cancel keeps the edit panel open under the chart.
            if (!survives([this] { (void)CloseEditPanel(); }))
                return;
        }
        // An edit panel closed by a Cancel still lies under the chart, which is raised above it.
        chartOpen_ = true;
        Panel3D7->raise();
        Panel3D7->show();
    } else {
        selectorAvailable_ = false;
        copyAvailable_ = textShown();
        chartOpen_ = false;
        HidePanel(Panel3D7, Command1);
    }
    // Updates the chart button's caption and swaps the Options menu's chart items to match
    // chartOpen_.
    showCommands();
}

// ---------------------------------------------------------------------------------------------
// Colours

void Bday::setTextColor(quint32 color)
{
    // Kept for colorRecords' reader; only the two reading texts, Label5 and Label6, take the
    // colour.
    textColor_ = color;
    for (QLabel *label : {Label5, Label6}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Colors::toQColor(color));
        label->setPalette(pal);
    }
}

// Three records: the panel colour (written only), the text colour with QBColor(0) as its default,
// and the grid background as SSPanel4 holds it.
ColorRecords Bday::colorRecords()
{
    ColorRecords own;
    own.question = ColorQuestion::PanelAndTextColor;
    // The content panel's colour is kept but never read back: the panels follow the colour the
    // main window sets for all activities.
    own.records << ColorRecord{Settings::BirthyearPanelColorSetting, {},
                               [this]() -> std::optional<QString> { return Colors::toText(BackColor(Panel3D1)); }};
    own.records << ColorRecord::textColor(
        Settings::BirthyearTextColorSetting, [this] { return textColor_; }, [this](quint32 c) { setTextColor(c); },
        Colors::QBColor(0));
    own.records << ColorRecord::gridBackground(Settings::BirthyearGridBackgroundSetting, SSPanel4);
    return own;
}

void Bday::ChooseTextColor()
{
    std::optional<quint32> chosen;
    // A cancelled choice, or one with no colour, changes nothing.
    if (!chooseColor(textColor_, &chosen) || !chosen)
        return;
    // The texts would vanish into the panel.
    if (Colors::toQColor(*chosen) == Colors::toQColor(BackColor(Panel3D1))) {
        (void)showColorConflict();
        return;
    }
    setTextColor(*chosen);
    ColorsChanged = 1;
}

// ---------------------------------------------------------------------------------------------
// Copy

void Bday::CopyBirthyearTexts()
{
    HINFO1::ShowBusyPointer();
    // Headed by the year whose texts are shown, not by a year typed and not read.
    const QString year = QString::number(LoadedYear);
    // The texts hold each line break as a lone CR; the clipboard takes CR LF, e.g. "a\rb" becomes
    // "a\r\nb".
    const auto lines = [](QString text) { return text.replace(QLatin1Char('\r'), QLatin1String("\r\n")); };
    const QString crlf = QStringLiteral("\r\n");
    // A title line, then the serious heading and text, a blank line, then the lighter heading and
    // text.
    ClipboardText::put(QStringLiteral("What was Happening During the Year ") + year + crlf
                       + QStringLiteral("On The More Serious Side of ") + year + crlf + lines(serious_) + crlf + crlf
                       + QStringLiteral("On The Lighter Side of ") + year + crlf + lines(lighter_) + crlf);
    HINFO1::ShowDefaultPointer();
    (void)ask(QStringLiteral("Selected Data has been copied to the Windows Clipboard."), IconInformation,
              QStringLiteral("Copy Option"));
}
