/*
 * Implements the shared modal dialog frame. The constructor builds the client area with its
 * elastic scaler, the title strip, access keys, F1 and a control factory whose pop-up hook reads
 * whichever pop-up menu is set when each control is made. The sizing methods turn twips into a
 * fixed pixel size and then call layOut, which puts the menu bar (made on first use) above the
 * client area; resizeEvent repeats that layout. The first showEvent stops every button except the
 * default one from being auto-default and queues Activate, and done runs Unload once before the
 * dialog closes.
 */
#include "shared/dialog_frame.h"
#include "shared/access_keys.h"
#include "shared/help_key.h"
#include "shared/hinfo1.h"

#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/own_title_bar.h"
#include "platform/widgets/popup_controls.h"
#include "platform/twips.h"

#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

// controls_ starts with no scaler because the scaler does not exist yet; the body replaces it once
// vsElasticLight1 is made.
DialogFrame::DialogFrame(QWidget *parent) : QDialog(parent), WindowSteps(this), controls_(nullptr, {})
{
    // A fixed dialog: its title and close box, no minimise or maximise button.
    OwnTitleBar::install(this, true);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    vsElasticLight1 = new ElasticScaler(client_);
    vsElasticLight1->setObjectName(QStringLiteral("vsElasticLight1"));
    popupControls_ = new PopupControls(this);
    AccessKeys::install(this);
    // Once unloaded_ is set, F1 does nothing, so a dialog that is closing shows no help.
    HelpKey::install(this, [this] {
        if (!unloaded_)
            HelpKeyPressed();
    });
    // The hook reads popupMenu_ as each control is made, so setPopupMenu must come before the
    // controls that should open it; controls made earlier get no pop-up.
    controls_ = ControlFactory(vsElasticLight1, [this](QWidget *w) {
        if (popupMenu_)
            addPopupControl(w, popupMenu_);
    });
}

void DialogFrame::HelpKeyPressed()
{
    HelpKey::showWindowTopic(this);
}

QMenuBar *DialogFrame::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // The dialog is fixed: the menu bar may not wrap into a second row and steal space.
        menuBar_->setNativeMenuBar(false);
        // Laying out at once pushes the client area down below the new bar.
        layOut();
    }
    return menuBar_;
}

void DialogFrame::setDesignSize(double widthTwips, double heightTwips)
{
    vsElasticLight1->setDesignSize(QSize(Twips::toPx(widthTwips), Twips::toPx(heightTwips)));
}

void DialogFrame::setSizeTwips(double widthTwips, double heightTwips)
{
    // The title strip and the border come on top, as a window manager's frame did.
    const QMargins frame = contentsMargins();
    // qMax(1, …) keeps a zero or negative size at one pixel at least, and the frame margins are
    // added outside it; for example, margins of 4 on the left and right add 8 pixels to the width.
    setFixedSize(qMax(1, Twips::toPx(widthTwips)) + frame.left() + frame.right(),
                 qMax(1, Twips::toPx(heightTwips)) + frame.top() + frame.bottom());
    layOut();
}

QMargins DialogFrame::chrome() const
{
    QMargins around = contentsMargins();
    // The menu bar's height counts as chrome because layOut takes it from the top of the client
    // area.
    if (menuBar_)
        around.setTop(around.top() + menuBar_->sizeHint().height());
    return around;
}

void DialogFrame::setFrameSizeTwips(double widthTwips, double heightTwips)
{
    // Unlike setSizeTwips, no margins are added, because the size given already includes them.
    setFixedSize(qMax(1, Twips::toPx(widthTwips)), qMax(1, Twips::toPx(heightTwips)));
    layOut();
}

void DialogFrame::setFrameSizeAtLeastDesign(double widthTwips, double heightTwips)
{
    // With 0 × 0 (fitDesignSize) this comes to exactly the design size plus the frame and the menu
    // bar.
    const QSize least = vsElasticLight1->designSize().grownBy(chrome());
    setFrameSizeTwips(qMax(widthTwips, Twips::fromPx(least.width())), qMax(heightTwips, Twips::fromPx(least.height())));
}

QSizeF DialogFrame::mainSizeTwips()
{
    // A stored size of 0 or less falls back to 12000 × 9000 twips.
    return {HINFO1::MainWidth > 0 ? double(HINFO1::MainWidth) : 12000.0,
            HINFO1::MainHeight > 0 ? double(HINFO1::MainHeight) : 9000.0};
}

double DialogFrame::widthTwips() const
{
    // contentsRect leaves out the frame margins but still includes the menu bar.
    return Twips::fromPx(contentsRect().width());
}
double DialogFrame::heightTwips() const
{
    return Twips::fromPx(contentsRect().height());
}

void DialogFrame::layOut()
{
    QRect area = contentsRect();
    if (menuBar_) {
        const int bar = menuBar_->sizeHint().height();
        menuBar_->setGeometry(area.x(), area.y(), area.width(), bar);
        area.setTop(area.top() + bar);
    }
    // qMax(0, …) keeps the height from going negative when the bar is taller than the area.
    client_->setGeometry(area.x(), area.y(), area.width(), qMax(0, area.height()));
}

void DialogFrame::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    layOut();
}

void DialogFrame::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void DialogFrame::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The focused button first, then the default button; elsewhere Enter does nothing.
        QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
        if (!target)
            target = defaultButton_;
        // A disabled or hidden target is not clicked, but Enter is still consumed, so QDialog
        // never handles it.
        if (target && target->isEnabled() && target->isVisible())
            target->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DialogFrame::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Hiding and showing the dialog again does not repeat the setup or Activate.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Enter is handled by the dialog (keyPressEvent); no button takes the default part by itself.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != defaultButton_)
            b->setAutoDefault(false);
    // A zero timer runs Activate after the show has finished; the isVisible check skips it if the
    // dialog was closed in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Activate();
    });
}

void DialogFrame::done(int result)
{
    // unloaded_ is set before Unload runs, so a done call from inside Unload cannot run it twice,
    // and isClosing reports true from then on.
    if (!unloaded_) {
        unloaded_ = true;
        Unload();
    }
    QDialog::done(result);
}

void DialogFrame::addPopupControl(QWidget *control, QMenu *menu)
{
    popupControls_->add(control, menu);
}
