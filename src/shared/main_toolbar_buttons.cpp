#include "shared/main_toolbar_buttons.h"

#include "core/program_folder.h"
#include "shared/window_catalogue.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace {

// The buttons that open no window of the catalogue: Main Menu before the windows' buttons, the
// program's own commands after them.
struct CommandButton {
    int index;
    const char *toolTip;
};
const CommandButton kFirst{1, "Main Menu"};
const CommandButton kLast[] = {
    {16, "Family Names Entry"}, {17, "Sound Information"}, {18, "Web Site"}, {19, "Help"}, {20, "Exit"}};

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
        const auto add = [](int index, const char *toolTip) {
            buttons.append(ToolbarButtonDesign{QString::number(index), QString::fromLatin1(toolTip), buttonIcon(index)});
        };
        add(kFirst.index, kFirst.toolTip);
        for (const CatalogueButton *b : WindowCatalogue::buttons())
            add(b->index, b->toolTip);
        for (const CommandButton &b : kLast)
            add(b.index, b.toolTip);
    }
    return buttons;
}
