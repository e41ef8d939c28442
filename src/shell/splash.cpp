#include "shell/splash.h"

#include "platform/fonts.h"
#include "platform/icon_caching_style.h"
#include "platform/widgets/panel3d.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/program_window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {

// How long the splash waits for the window system to put it on screen before its own waits.
constexpr int kMapTimeoutMs = 2000;

class SplashLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawLine(0, 0, width(), 0);
    }
};

} // namespace

Splash1::Splash1(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash1"));
    setModal(true);
    setFixedSize(ControlFactory::pixelsOf(4680), ControlFactory::pixelsOf(3195));

    // The splash keeps one size: its controls are simply put at their rectangles.
    ControlFactory make;
    auto *outer = make.make<Panel3D>(this, QStringLiteral("Panel3D7"), {0, 0, 4660, 3190}, ControlFactory::NoPopup);
    outer->setBevelOuter(Panel3D::BevelRaised);
    auto *inner = make.make<Panel3D>(outer, QStringLiteral("SSPanel1"), {75, 75, 4530, 3045}, ControlFactory::NoPopup);
    inner->setBevelOuter(Panel3D::BevelInset);

    QLabel *name = make.label(inner, QStringLiteral("Label6"), QStringLiteral("Kestrova"), {100, 0, 4365, 975}, QFont(),
                              ControlFactory::NoPopup);
    QFont nameFont = Fonts::installedFace(Fonts::serif(36, true));
    nameFont.setItalic(true);
    name->setFont(nameFont);
    // Both texts stand at the top of their labels, so neither the picture nor the line under
    // them cuts their lower edge.
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name->setStyleSheet(QStringLiteral("color: #0000FF; background: transparent;"));

    auto *image = make.make<QLabel>(inner, QStringLiteral("Image1"), {360, 730, 3800, 1770}, ControlFactory::NoPopup);
    image->setScaledContents(true);
    image->setFrameShape(QFrame::Box);
    image->setPixmap(readPixmap(ProgramFolder::contentPath(QStringLiteral("pictures/splash.png"))));

    QLabel *version = make.label(inner, QStringLiteral("Label7"), QStringLiteral("Version 6.0"), {100, 2500, 4365, 600},
                                 QFont(), ControlFactory::NoPopup);
    version->setFont(Fonts::installedFace(Fonts::serif(21.75, true)));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setStyleSheet(QStringLiteral("color: #0000FF; background: transparent;"));

    make.make<SplashLine>(inner, QStringLiteral("Line1_0"), {90, 2930, 4210, 15}, ControlFactory::NoPopup);

    // Centred on the screen.
    const QSize screen = Services::screen().size();
    move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
}

void Splash1::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    QTimer::singleShot(0, this, [this] { GotFocus(); });
}

void Splash1::GotFocus()
{
    if (done_)
        return;
    done_ = true;
    showPainted();
    waitsFrom_ = Services::clock().now();
    finishWaits();
}

void Splash1::finishWaits()
{
    // The player's backend, the windows' fonts and the warmed-up windows load while the picture
    // shows anyway, not at the first click or a window's first opening.
    Services::sound().prepare();
    Fonts::prepareWindowFonts();
    // The month arrows of the calendars of the Daily Planner and its kin.
    IconCachingStyle::prepare({QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight});
    ActivityWindow::runWarmUps();
    // Two two-second waits, begun when the splash was painted.
    HINFO1::WaitSecondsFrom(waitsFrom_, 4);
    YieldEvents();
    accept();
}

namespace {

QPointer<Splash1> &shownFirst()
{
    static QPointer<Splash1> splash;
    return splash;
}

} // namespace

void Splash1::showFirst()
{
    auto *splash = new Splash1;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // Its got-focus handling waits for the start-up's splash step instead.
    splash->done_ = true;
    splash->show();
    splash->showPainted();
    splash->waitsFrom_ = Services::clock().now();
    shownFirst() = splash;
}

void Splash1::runOnce()
{
    if (Splash1 *splash = shownFirst()) {
        shownFirst() = nullptr;
        splash->finishWaits();
        return;
    }
    Splash1 splash;
    splash.exec();
}

void Splash1::stepAside(const std::function<void()> &step)
{
    const QPointer<Splash1> splash = shownFirst();
    if (!splash) {
        step();
        return;
    }
    splash->hide();
    step();
    if (!splash)
        return;
    splash->show();
    splash->showPainted();
    splash->waitsFrom_ = Services::clock().now();
}

void Splash1::showPainted()
{
    // A window manager maps the window a while after it was shown, and nothing repaints during
    // the waits: hold them until the window is on screen, then paint it whole.
    QElapsedTimer waited;
    waited.start();
    while (!testAttribute(Qt::WA_Mapped) && waited.elapsed() < kMapTimeoutMs) {
        QEventLoop pause;
        QTimer::singleShot(10, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    // Sends the picture to the display before the waits begin.
    YieldEvents();
}
