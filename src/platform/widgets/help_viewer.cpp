#include "platform/widgets/help_viewer.h"

#include "core/program_folder.h"
#include "platform/services.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>

namespace HelpViewer {
namespace {

QString pageFile(const QString &name)
{
    return ProgramFolder::contentPath(QStringLiteral("help/") + name);
}

class HelpWindow : public QMainWindow {
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("HelpWindow"));
        setWindowTitle(QStringLiteral("Kestrova Help"));
        setAttribute(Qt::WA_DeleteOnClose);

        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        // Every link comes through followLink: pages stay in this window, web addresses go to
        // the user's browser through the Web service.
        browser_->setOpenLinks(false);
        browser_->setOpenExternalLinks(false);
        setCentralWidget(browser_);

        auto *bar = new QToolBar(QStringLiteral("Navigation"), this);
        bar->setObjectName(QStringLiteral("HelpToolbar"));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->setIconSize(QSize(16, 16));
        addToolBar(Qt::TopToolBarArea, bar);

        contents_ = bar->addAction(QStringLiteral("Contents"), this, [this] { showContents(); });
        contents_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        contents_->setObjectName(QStringLiteral("HelpContents"));
        back_ = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
        back_->setObjectName(QStringLiteral("HelpBack"));
        back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        back_->setShortcut(QKeySequence::Back);
        back_->setEnabled(false);
        forward_ = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
        forward_->setObjectName(QStringLiteral("HelpForward"));
        forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
        forward_->setShortcut(QKeySequence::Forward);
        forward_->setEnabled(false);

        connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
        // Each page is a new document; give every one the same comfortable margin.
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setPageMargin(); });
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { followLink(url); });

        const QSize screen = Services::screen().size();
        resize(qMin(760, screen.width() * 9 / 10), qMin(700, screen.height() * 9 / 10));
    }

    QTextBrowser *browser() const { return browser_; }

    void showPage(const QString &name)
    {
        const QString path = pageFile(name);
        if (QFileInfo(path).isFile())
            browser_->setSource(QUrl::fromLocalFile(path));
        else
            showContents();
    }

    void showContents()
    {
        const QString path = pageFile(QString::fromLatin1(ContentsPage));
        if (QFileInfo(path).isFile()) {
            browser_->setSource(QUrl::fromLocalFile(path));
            return;
        }
        browser_->setHtml(QStringLiteral(
            "<h2>Help is not available</h2>"
            "<p>The help pages of Kestrova could not be found. They belong in the folder "
            "<b>%1</b>.</p><p>Please install the program again.</p>")
                              .arg(pageFile(QString()).toHtmlEscaped()));
        setPageMargin();
    }

private:
    void setPageMargin() { browser_->document()->setDocumentMargin(18); }

    void followLink(const QUrl &link)
    {
        const QUrl target = browser_->source().resolved(link);
        if (!target.isLocalFile()) {
            if (!target.scheme().isEmpty())
                Services::web().open(target);
            return;
        }
        if (QFileInfo(target.toLocalFile()).isFile())
            browser_->setSource(target);
        else
            showContents();
    }

    QTextBrowser *browser_ = nullptr;
    QAction *contents_ = nullptr;
    QAction *back_ = nullptr;
    QAction *forward_ = nullptr;
};

QPointer<HelpWindow> g_window;

// A window opened while a modal dialog runs would take no input until the dialog closes, so
// the help window rides on the dialog meanwhile (the dialog stands as its transient parent) and
// goes back to being on its own afterwards. Only its native window changes hands: a window given
// a new parent widget is taken down and put up again, and the window manager then puts it where
// its frame stood, a title strip higher.
void attachToModalDialog(HelpWindow *w)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == w)
        return;
    w->winId();
    modal->winId();
    QWindow *over = modal->windowHandle();
    if (!w->windowHandle() || !over || w->windowHandle()->transientParent() == over)
        return;
    w->windowHandle()->setTransientParent(over);
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        QObject::connect(
            dialog, &QDialog::finished, w,
            [w, over = QPointer<QWindow>(over)] {
                if (QWindow *native = w->windowHandle(); native && native->transientParent() == over)
                    native->setTransientParent(nullptr);
            },
            Qt::SingleShotConnection);
    }
}

// The help window, made the first time; `fresh` says whether it was.
HelpWindow *helpWindow(bool &fresh)
{
    fresh = !g_window;
    if (fresh)
        g_window = new HelpWindow;
    attachToModalDialog(g_window);
    return g_window;
}

// Shows the topic's page and puts the window up; one that does not `activate` is put up without
// taking the keys where the window manager allows.
void putUp(HelpWindow *help, bool fresh, int topic, bool activate)
{
    help->showPage(QStringLiteral("%1.html").arg(topic));
    help->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    help->show();
    help->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (fresh)
        help->browser()->setFocus();
    help->raise();
    if (activate)
        help->activateWindow();
}

// The least size the help window is made to fit beside a control.
constexpr QSize kLeastBeside(320, 240);

} // namespace

void showTopic(int topic, QWidget *caller)
{
    bool fresh = false;
    HelpWindow *help = helpWindow(fresh);
    // First shown over the window that asked, so it never lands in a screen corner, and whole on
    // the screen however near its edge that window stands.
    if (QWidget *over = caller ? caller->window() : nullptr; fresh && over && over->isVisible())
        WindowPlacement::centreWhole(help, WindowPlacement::expectedFrame(over));
    putUp(help, fresh, topic, true);
}

void showTopicBeside(int topic, QWidget *control)
{
    bool fresh = false;
    HelpWindow *help = helpWindow(fresh);
    QWidget *over = control->window();
    const QRect overFrame = WindowPlacement::frameInPlace(over);
    const QRect at = fresh ? WindowPlacement::centredOn(WindowPlacement::expectedFrame(help).size(), overFrame)
                           : WindowPlacement::frameInPlace(help);
    // Beside the control's window where the screen has room, else beside the control alone: the
    // window that keeps the keys stays in front and would hide what the help window shows under it.
    const QRect area = WindowPlacement::screenArea(at);
    QRect clear = WindowPlacement::wholeClearOf(at, overFrame, area, kLeastBeside);
    if (clear.intersects(overFrame))
        clear = WindowPlacement::wholeClearOf(at, QRect(control->mapToGlobal(QPoint(0, 0)), control->size()), area,
                                              kLeastBeside);
    if (fresh || clear != at)
        WindowPlacement::setFrame(help, clear);
    putUp(help, fresh, topic, false);
    // The keys go back where a window manager handed them to the new window all the same.
    over->activateWindow();
}

QWidget *window()
{
    return g_window;
}

QUrl currentSource()
{
    return g_window ? g_window->browser()->source() : QUrl();
}

} // namespace HelpViewer
