/*
 * Carries out the preview's zoom and print commands on the controls the window hands over. The
 * zoom button's caption is the only record of the zoom state: IsEnlarged reads it and ToggleZoom
 * flips it. ToggleZoom restores the width and left that KeepPreviewPlace stored in HINFO1, so
 * KeepPreviewPlace has to run at least once while the page is at its normal place. The widget
 * pointers may be null and are checked before use.
 */
#include "plus/calendar/page_commands.h"

#include "platform/printing/print_preview.h"
#include "shared/control_factory.h"
#include "shared/hinfo1.h"

#include <QAbstractButton>

namespace {

const QString kEnlarge = QStringLiteral("Enlarge");
const QString kNormal = QStringLiteral("Normal");
constexpr double kEnlargedLeft = 90;
constexpr double kEnlargedWidthLess = 190;

void raise(QWidget *w)
{
    if (w)
        w->raise();
}

void setVisible(QWidget *w, bool on)
{
    if (w)
        w->setVisible(on);
}

} // namespace

namespace CalendarPage {

bool IsEnlarged(const CalendarPreviewControls &c)
{
    return c.SSCommand1 && c.SSCommand1->text() == kNormal;
}

void KeepPreviewPlace(const CalendarPreviewControls &c, const ControlFactory &make)
{
    if (!c.vp || IsEnlarged(c))
        return;
    const TwipsRect r = make.twips(c.vp);
    HINFO1::PreviewWidth = int(r.width);
    HINFO1::PreviewLeft = int(r.left);
}

void ToggleZoom(const CalendarPreviewControls &c, ControlFactory &make)
{
    if (!c.vp || !c.SSCommand1)
        return;
    TwipsRect r = make.twips(c.vp);
    const bool enlarge = !IsEnlarged(c);
    if (enlarge) {
        c.SSCommand1->setText(kNormal);
        r.left = kEnlargedLeft;
        // Without a panel the preview's own width is used. With a panel 9000 wide, the enlarged
        // preview is 8810 wide and starts at left 90.
        r.width = (c.Panel3D1 ? make.twips(c.Panel3D1).width : r.width) - kEnlargedWidthLess;
        make.placeExact(c.vp, r);
        c.vp->setZoom(PrintPreview::FitWidth);
        setVisible(c.MonthView1, false);
        setVisible(c.Combo1, false);
    } else {
        c.SSCommand1->setText(kEnlarge);
        r.width = HINFO1::PreviewWidth;
        r.left = HINFO1::PreviewLeft;
        make.placeExact(c.vp, r);
        c.vp->setZoom(PrintPreview::WholePage);
    }
    // The buttons are raised after the preview so that the widened preview never covers them.
    raise(c.vp);
    raise(c.SSCommand1);
    raise(c.SSCommand2);
    // The month view and the import box come back only after the preview has shrunk, and the
    // import box is lifted above the rest.
    if (!enlarge) {
        setVisible(c.MonthView1, true);
        setVisible(c.Combo1, true);
        raise(c.Combo1);
    }
}

PrintOutcome PrintPage(PrintPreview &vp)
{
    return vp.print();
}

} // namespace CalendarPage
