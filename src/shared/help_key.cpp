#include "shared/help_key.h"

#include "platform/services.h"
#include "shared/window_catalogue.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace HelpKey {

QShortcut *install(QWidget *window, std::function<void()> help)
{
    // One shortcut for the whole window, not a key handler of a control: a text box or a list
    // with the focus passes F1 on, and a window in front (a message box, a dialog) is another
    // window, whose own F1 this one never sees.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("HelpKey"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, std::move(help));
    return f1;
}

void showWindowTopic(QWidget *window)
{
    if (const int topic = WindowCatalogue::helpTopic(window->objectName()); topic > 0)
        Services::help().showTopic(topic, window);
}

} // namespace HelpKey
