#include "shared/main_toolbar_buttons.h"

#include "core/program_folder.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace {

const char *const kToolTips[20] = {
    "Main Menu", "Crossword Puzzles", "Famous Quotes", "Hangman", "Knowledge Tic-Tac-Toe",
    "Matching Game 1", "Matching Game 2", "Word Scrambler", "Birthyear Information",
    "General Thoughts", "Humorous Thoughts", "Daily Planner", "To Do List", "Date Function",
    "Calendar Maker", "Family Names Entry", "Sound Information", "Web Site", "Help", "Exit"};

QIcon buttonIcon(int index)
{
    QIcon icon;
    const QString base = ProgramFolder::contentPath(QStringLiteral("icons/toolbar-%1").arg(index));
    if (QFileInfo::exists(base + QStringLiteral(".png")))
        icon.addFile(base + QStringLiteral(".png"), QSize(32, 32));
    if (QFileInfo::exists(base + QStringLiteral("@2x.png")))
        icon.addFile(base + QStringLiteral("@2x.png"), QSize(64, 64));
    if (icon.isNull()) {
        // Without the shipped pictures the button keeps its size, so the layout does not move.
        QPixmap blank(32, 32);
        blank.fill(Qt::transparent);
        icon.addPixmap(blank);
    }
    return icon;
}

} // namespace

QString MainToolbarToolTip(int index)
{
    if (index < 1 || index > 20)
        return {};
    return QString::fromLatin1(kToolTips[index - 1]);
}

QList<ToolbarButtonDesign> MainToolbarButtons()
{
    // One set of icons for the run: an icon made anew for every window's toolbar leaves its
    // scaled and disabled pictures in the pixmap cache under a new key, so each window switch
    // kept more memory. Made again only when the content folder changes (tests).
    static QString madeFor;
    static QList<ToolbarButtonDesign> buttons;
    if (buttons.isEmpty() || madeFor != ProgramFolder::contentDir()) {
        madeFor = ProgramFolder::contentDir();
        buttons.clear();
        for (int i = 1; i <= 20; ++i)
            buttons.append(ToolbarButtonDesign{QString::number(i), MainToolbarToolTip(i), buttonIcon(i)});
    }
    return buttons;
}
