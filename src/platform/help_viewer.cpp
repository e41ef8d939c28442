#include "platform/help_viewer.h"

#include "platform/program_folder.h"

#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace HelpViewer {

void showTopic(int topic, QWidget *caller)
{
    static QPointer<QDialog> window;
    if (!window) {
        window = new QDialog(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Kestrova Help"));
        window->resize(640, 560);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenExternalLinks(true);
        layout->addWidget(browser);
    }
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
    const QString page = ProgramFolder::contentPath(QStringLiteral("help/%1.html").arg(topic));
    browser->setSearchPaths({ProgramFolder::contentPath(QStringLiteral("help"))});
    browser->setSource(QUrl::fromLocalFile(page));
    Q_UNUSED(caller);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace HelpViewer
