#pragma once
// The print preview panel of the windows that print: the preview, the print font and the
// orientation in effect, a sample of the font, Printer Font, Page Setup, Copy Current Page,
// Print and Cancel, the zoom button, Auto Size and the guide-lines options, whose choice the
// settings store keeps. What differs from window to window comes in its values; the window
// fills the print group and says when to show the panel.

#include "platform/widgets/panel3d.h"
#include "platform/printing/print_document.h"
#include "shared/control_factory.h"
#include "core/settings_store.h"

#include <QList>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

struct FontChoice;
class PrintPreview;
class QGroupBox;
class QPushButton;
class QRadioButton;

struct PrintPreviewValues {
    // Names of the window's own controls.
    QString rangeFrameName = QStringLiteral("SSFrame80_0");
    QString rangeOptionName = QStringLiteral("SSOption81");
    QString rangeOptionCaption;
    QString displayFrameName = QStringLiteral("SSFrame80_1");
    QString guideOptionName = QStringLiteral("SSOption82");
    QString sampleFrameName = QStringLiteral("Frame3");
    // A Print Options frame, filled by the window (none when empty).
    QString optionsFrameName;
    std::function<void(QGroupBox *)> fillOptionsFrame;
    // Places in twips within the panel.
    TwipsRect preview{3555, 120, 7130, 7030};
    // "Auto Size" and the zoom button above the preview (their top moves at each activation).
    TwipsRect autoSizeButton{8600, 101, 794, 211};
    TwipsRect zoomButton{9600, 101, 749, 211};
    TwipsRect fontNameBox{1089, 2643, 2322, 302};
    TwipsRect fontSizeBox{929, 3083, 584, 302};
    // The labels before the two boxes; none: in the room before each box.
    std::optional<TwipsRect> fontNameLabel;
    std::optional<TwipsRect> fontSizeLabel;
    // Of the value labels and "Orientation:".
    Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    TwipsRect rangeFrame{195, 101, 3236, 950};
    TwipsRect rangeOption{240, 420, 2800, 300};
    TwipsRect optionsFrame{195, 2500, 3236, 900};
    TwipsRect displayFrame{195, 1206, 3236, 1281};
    std::array<TwipsRect, 2> guideOptions{{{240, 300, 2900, 280}, {240, 600, 2900, 280}}};
    TwipsRect orientationLabel{240, 930, 1100, 280};
    TwipsRect orientationBox{1380, 900, 1650, 302};
    TwipsRect sampleFrame{195, 3470, 3236, 1000};
    TwipsRect samplePanel{120, 280, 2996, 620};
    // The lines along the sample's left and top edges, in twips of the sample panel; none:
    // along the sample panel's own edges, in its frame.
    std::optional<std::array<TwipsRect, 2>> sampleLines;
    // SSCommand80(0) to (4): Printer Font, Page Setup, Cancel, Copy Current Page, Print.
    std::array<TwipsRect, 5> commandButtons{{{564, 4600, 2422, 390},
                                             {564, 5100, 2422, 390},
                                             {570, 6600, 2427, 400},
                                             {564, 5600, 2422, 390},
                                             {570, 6100, 2415, 390}}};
    // The enlarged preview: its left, and what it leaves of the panel's width.
    double enlargedLeft = 60;
    double enlargedWidthLess = 90;
    bool yieldAfterZoom = false;
    // Auto Size fits this text across the page.
    std::function<QString()> autoSizeReference;
    // A click of the range option (none: it only names the document).
    std::function<void()> rangeOptionClicked;
    // Builds the document again from the print group.
    std::function<void()> rebuild;
    SettingRecord guideLinesRecord{SettingsFile::GColor3, 10};
    // What Cancel does besides hiding the panel.
    std::function<void()> onCancel;
};

class PrintPreviewPanel : public Panel3D {
    Q_OBJECT
public:
    // Builds the panel's controls through the window's factory, the panel itself at `place`
    // in `parent`; hidden.
    PrintPreviewPanel(QWidget *parent, ControlFactory &make, const TwipsRect &place, PrintPreviewValues values);
    // The place of a panel that covers its window's whole content panel while it shows.
    static constexpr TwipsRect OverContent{60, 60, 10715, 7215};

    PrintPreview *preview() const { return VSPrinter1; }
    bool isEnlarged() const;

    // Shows the panel for the print group as the window has set it, and builds the document.
    // The font boxes show the group; the sample too, unless the window keeps it as it was.
    enum class Sample { Refresh, Keep };
    void ShowPanel(Sample sample = Sample::Refresh);
    // The font boxes and the sample from the print group.
    void ShowPrintFont();
    void PreviewCommand(int index);
    void PreviewZoom();
    // The Esc key while the panel shows: an enlarged preview goes back to its place, else the
    // panel closes as by its Cancel button.
    void EscapeKey();
    void AutoSizePrintFont();
    void SetPreviewGuideLines(int index);
    // Selects the stored guide-lines option without writing it back (the window's load).
    void SelectStoredGuideLines();
    // The window's set-up: panel and sample colour, portrait.
    void PrepareForWindow(quint32 panelColor);
    // The window's panel colour: the panel, its frames, option buttons and check boxes, and the
    // preview round the page. The value boxes and the sample keep theirs.
    void setPanelColor(quint32 color);
    // The value boxes' colour (the planner gives them its panel colour too).
    void setValueBoxColor(quint32 color);
    // The range option names the document on show.
    void setRangeCaption(const QString &caption);
    // The window's activation: the small buttons' top, and the normal place kept for PreviewZoom.
    void PlaceForActivation(double smallButtonsTop);

    // The print group as a font.
    static PrintFont printFont();
    // The print group takes a choice of the font dialog: font and colour.
    static void takePrintGroup(const FontChoice &chosen);

    // The controls under the shown panel leave the keyboard: no Tab stop, access key or Enter
    // may reach a button the user cannot see. Run again after a window step that enabled one.
    void ShutOutCoveredControls();
    // True for a control the shown panel lies over, or one inside such a control.
    bool covers(const QWidget *w) const;

private:
    void showFontBoxes();
    void enableCoveredControls();
    void bringButtonsForward();
    // False when the window went away meanwhile.
    bool yieldIfAlive();

    PrintPreviewValues values_;
    ControlFactory &make_;
    PrintPreview *VSPrinter1 = nullptr;
    QPushButton *SSCommand1 = nullptr;
    QPushButton *SSCommand2 = nullptr;
    QGroupBox *rangeFrame_ = nullptr;
    QRadioButton *rangeOption_ = nullptr;
    QGroupBox *displayFrame_ = nullptr;
    std::array<QRadioButton *, 2> guideOptions_{};
    std::array<Panel3D *, 3> Panel3D80{};
    Panel3D *Panel3d82 = nullptr;
    std::array<QPushButton *, 5> SSCommand80{};
    QList<QPointer<QWidget>> covered_;
    // Where the focus stood before the panel showed: it goes back there when the panel closes.
    QPointer<QWidget> focusBeforeShow_;
};
