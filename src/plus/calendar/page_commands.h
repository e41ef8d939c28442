#pragma once
// The commands of the Calendar Maker's preview: the zoom button ("Enlarge" / "Normal") and
// print. The window calls them with the controls it made.

#include "platform/services.h"

class ControlFactory;
class PrintPreview;
class QAbstractButton;
class QWidget;

struct CalendarPreviewControls {
    PrintPreview *vp = nullptr;
    QAbstractButton *SSCommand1 = nullptr; // "Enlarge" / "Normal"
    QWidget *SSCommand2 = nullptr;         // "Auto Size"
    QWidget *MonthView1 = nullptr;
    QWidget *Combo1 = nullptr;             // the import box
    QWidget *Panel3D1 = nullptr;           // the content panel
};

// In a namespace of their own: PrintPage is also the print engine's page.
namespace CalendarPage {

// True while the page is enlarged (the zoom button reads "Normal").
bool IsEnlarged(const CalendarPreviewControls &c);

// At activation: keeps the preview's normal width and left in HINFO1::PreviewWidth and
// PreviewLeft, unless the page is enlarged (the preview is not at its normal place then).
void KeepPreviewPlace(const CalendarPreviewControls &c, const ControlFactory &make);

// "Enlarge": the preview widens over the panel (left 90, the panel's width less 190) and shows
// the page as wide as itself (zoom 4); the month view and the import box hide. "Normal": back to
// the kept width and left and the whole page (zoom 3); the month view and the import box return.
// The window lets itself repaint afterwards.
void ToggleZoom(const CalendarPreviewControls &c, ControlFactory &make);

// "&Print": the page through the system print dialog.
PrintOutcome PrintPage(PrintPreview &vp);

} // namespace CalendarPage
