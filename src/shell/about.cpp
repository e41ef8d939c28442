#include "shell/about.h"

#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "shared/back_color.h"
#include "shared/main_window.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr double kAboutWidth = 5550;
constexpr double kAboutHeight = 4230;
constexpr QSize kBadgeSize(150, 57); // pixels at the design size

// The line under the panel, 2 pixels wide.
class AboutLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), 1), palette().color(QPalette::Mid));
        p.fillRect(QRect(0, 1, width(), 1), palette().color(QPalette::Light));
    }
};

QString lines(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

QString About1::ProductText()
{
    return QStringLiteral("Kestrova\rVersion 6.0\r\r(c) The Kestrova Team\rFree software for home and school");
}

QString About1::SoftwareInformationText()
{
    return QStringLiteral("This Software was Written\rby The Kestrova Team\rDOS Version : 1990 - 1994.\r"
                          "Windows Version: 1995 - 2013.\rLast Update - 01/30/2013");
}

About1::About1(QWidget *parent) : DialogFrame(parent)
{
    setObjectName(QStringLiteral("About1"));
    setWindowTitle(WindowCatalogue::caption(objectName()));
    setFont(Fonts::sans(8.25, true));

    mO = new QMenu(QStringLiteral("&Options"), this);
    mO->setObjectName(QStringLiteral("mO"));
    ControlFactory::item(mO, QStringLiteral("mOOK"), QStringLiteral("OK"), [this] { accept(); });
    setPopupMenu(mO);

    constexpr auto NoPopup = ControlFactory::NoPopup;
    ControlFactory &make = controls();
    SSPanel1 = make.panel(client(), QStringLiteral("SSPanel1"), {116, 100, 5284, 2730}, NoPopup);

    Image2 = make.make<QLabel>(SSPanel1, QStringLiteral("Image2"), {45, 45, 5212, 2649}, NoPopup);
    Image2->setScaledContents(true);
    Image2->setFrameShape(QFrame::Box);

    Image1 = make.make<QLabel>(SSPanel1, QStringLiteral("Image1"), {240, 195, 480, 480}, NoPopup);
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setPixmap(readPixmap(ProgramFolder::contentPath(QStringLiteral("icons/kestrova-64.png"))));

    // Sized to its text at Load.
    Label1 = make.make<QLabel>(SSPanel1, QStringLiteral("Label1"), {1080, 130, 1500, 450}, NoPopup);
    Label1->setStyleSheet(QStringLiteral("background: transparent;"));

    Image3 = make.make<QLabel>(SSPanel1, QStringLiteral("Image3"), {2930, 600, 2250, 855}, NoPopup);
    Image3->setScaledContents(true);
    Image3->setStyleSheet(QStringLiteral("background: transparent;"));
    Image3->setPixmap(readPixmap(ProgramFolder::contentPath(QStringLiteral("pictures/about-badge.png"))));

    QFont webFont = Fonts::sans(9.75);
    Label4 = make.label(SSPanel1, QStringLiteral("Label4"), QStringLiteral("Web Site:"), {1080, 2364, 932, 262},
                        webFont, NoPopup);
    Label4->setStyleSheet(QStringLiteral("background: transparent;"));

    webFont.setBold(true);
    webFont.setUnderline(true);
    Label5 = make.label(SSPanel1, QStringLiteral("Label5"), QStringLiteral("www.kestrova.example"),
                        {1975, 2360, 2045, 303}, webFont, NoPopup);
    Label5->setStyleSheet(QStringLiteral("background: transparent; color: #0000FF;"));
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->installEventFilter(this);

    Command1 = make.button(SSPanel1, QStringLiteral("Command1"), QStringLiteral("OK"), {4193, 2190, 963, 451}, font());
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    Command1->installEventFilter(this);
    setDefaultButton(Command1);
    // The only control that takes the focus: F9 works whenever the window is active.
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(Image1),
                       static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image3)})
        w->setFocusPolicy(Qt::NoFocus);

    make.make<AboutLine>(client(), QStringLiteral("Line1"), {115, 2934, 5285, 30}, NoPopup);

    // The window's background stands in for the label that lies behind the panel.
    addPopupControl(client(), mO);

    // Load
    setDesignSize(kAboutWidth, kAboutHeight);
    // Half the main window, title strip included; the controls scale with it in both displays.
    const QSizeF main = mainSizeTwips();
    setFrameSizeTwips(0.5 * main.width(), 0.5 * main.height());
    scaler()->setEnabled(true);
    MainWindow::CentreOnMainWindow(this, 100);

    const bool smaller = HINFO1::DisplayMode == 9;
    QFont productFont = font();
    productFont.setPointSize(smaller ? 10 : 12);
    Label1->setFont(productFont);
    Label1->setText(lines(ProductText()));
    Label1->adjustSize();
    // A monitor too small for the full-screen text gets it a little smaller rather than cut off.
    while (Label1->geometry().right() > SSPanel1->width() - 4 && productFont.pointSizeF() > 6) {
        productFont.setPointSizeF(productFont.pointSizeF() - 0.5);
        Label1->setFont(productFont);
        Label1->adjustSize();
    }
    placeBadge((smaller ? 0.52 : 0.6) * widthTwips(), 0.09 * heightTwips());
    fitWebSiteName();

    SetWidgetBackColor(client(), Colors::kButtonFace); // the hidden Label2's colour
    SSPanel1->setBackColor(Colors::kButtonFace);

    // Only a picture name the program knows; anything else shows "WP2.jpg".
    const QString bg = HINFO1::BackgroundValue.kind() == TaggedValue::Kind::Text ? HINFO1::BackgroundValue.toText() : QString();
    QString name = ProgramFolder::backgroundPictureFile(bg);
    if (name.isEmpty())
        name = QStringLiteral("WP2.jpg");
    QPixmap pixmap;
    const QString path = ProgramFolder::findForRead(name);
    if (!path.isEmpty())
        pixmap = readPixmap(path);
    builtInBackground_ = pixmap.isNull();
    if (builtInBackground_)
        pixmap = readPixmap(ProgramFolder::contentPath(QStringLiteral("pictures/about-background.png")));
    Image2->setPixmap(pixmap);

    Command1->setFocus();
    (void)yieldEvents();
}

void About1::placeBadge(double leftTwips, double topTwips)
{
    // The badge keeps its proportions at the scale of the text, and never covers the product
    // text, the OK button or the panel's edge: the notice lines are longer than the place the
    // badge was drawn for, so it goes below them where they meet. Its left edge stays put.
    scaler()->exclude(Image3);
    const double ratio = qMin(double(client()->width()) / ControlFactory::pixelsOf(kAboutWidth),
                              double(client()->height()) / ControlFactory::pixelsOf(kAboutHeight));
    const int gap = 4;
    const double aspect = double(kBadgeSize.width()) / kBadgeSize.height();
    QRect badge(ControlFactory::pixelsOf(leftTwips), ControlFactory::pixelsOf(topTwips),
                qRound(kBadgeSize.width() * ratio), qRound(kBadgeSize.height() * ratio));
    const int room = SSPanel1->width() - gap - badge.left();
    if (badge.width() > room)
        badge.setSize(QSize(qMax(1, room), qMax(1, qRound(room / aspect))));
    const QRect text = Label1->geometry();
    if (badge.intersects(text)) {
        badge.moveTop(text.bottom() + 1 + gap);
        const QRect ok = Command1->geometry();
        if (badge.right() >= ok.left() && badge.bottom() >= ok.top() - gap) {
            const int height = qMax(1, ok.top() - gap - badge.top());
            badge.setSize(QSize(qMax(1, qRound(height * aspect)), height));
        }
    }
    Image3->setGeometry(badge);
}

void About1::fitWebSiteName()
{
    // The site's name is shown whole: the label grows to its text, and both web-site labels
    // move left as far as the icon's column when it would otherwise reach the OK button.
    const int need = Label5->fontMetrics().horizontalAdvance(Label5->text()) + 4;
    if (need <= Label5->width())
        return;
    const int limit = Command1->x() - 6;
    const int shift = qBound(0, Label5->x() + need - limit, qMax(0, Label4->x() - Image1->x()));
    Label4->move(Label4->x() - shift, Label4->y());
    Label5->setGeometry(Label5->x() - shift, Label5->y(), need, Label5->height());
}

void About1::Activate()
{
    HINFO1::ShowDefaultPointer();
}

bool About1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9) {
        CodeBox();
        return true;
    }
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        WebSiteClicked();
        return true;
    }
    return DialogFrame::eventFilter(watched, event);
}

void About1::CodeBox()
{
    std::optional<QString> code;
    if (!inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), QString(), &code, QPoint(2800, 1800))
        || !code)
        return;
    const QString typed = code->toUpper();
    if (typed == QLatin1String("PLANKET") || typed == QLatin1String("GROVIL"))
        (void)ask(SoftwareInformationText(), StyleOk + IconInformation, QStringLiteral("Software Information"));
}

void About1::WebSiteClicked()
{
    MainWindow::OpenWebSite();
}
