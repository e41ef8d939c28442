/*
 * Fills two list widgets from the file system. FolderList shows one entry for each ancestor of its
 * path, from "/" down to the folder itself, then the folder's sub-folders. Each entry carries its
 * full path (PathRole) and its depth, and TreeIndent uses the depth to shift the entry right.
 * setPath and refresh both end in fill, which rebuilds every item; opening an entry by
 * double-click or Enter goes back through setPath. FileList keeps a folder and a ";"-separated
 * pattern, and lists the matching files again whenever either changes.
 */
#include "platform/widgets/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// One role above PathRole, which is Qt::UserRole, so the two never overwrite each other on an
// item.
constexpr int DepthRole = Qt::UserRole + 1;
// Pixels per level of depth: an entry at depth 3 is drawn 42 px in.
constexpr int IndentPx = 14;

// Indents each entry by its depth in the tree.
class TreeIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Only the left edge moves, so the indent takes room from the text rather than widening
        // the row.
        shifted.rect.adjust(index.data(DepthRole).toInt() * IndentPx, 0, 0, 0);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widened by the same amount, so the horizontal extent covers the indented text.
        return QStyledItemDelegate::sizeHint(option, index)
            + QSize(index.data(DepthRole).toInt() * IndentPx, 0);
    }
};

QString absoluteClean(const QString &path)
{
    // Relative paths resolve against the current directory, and cleanPath drops ".", "..", doubled
    // and trailing slashes: "/usr/./share/../lib/" becomes "/usr/lib". Equal folders therefore
    // compare equal in setPath.
    return QDir::cleanPath(QDir(path).absolutePath());
}

// A folder we may list: it exists and we may read and enter it.
bool listable(const QString &path)
{
    const QFileInfo info(path);
    // Readable to list its entries, executable to enter it.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList subFolders(const QString &path)
{
    // Without QDir::Hidden, hidden folders are left out.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
}

} // namespace

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new TreeIndent(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::open);
    setPath(QDir::currentPath());
}

bool FolderList::setPath(const QString &path)
{
    // Everything is checked before any state changes, so a refused path leaves both the list and
    // path_ untouched.
    const QString target = absoluteClean(path);
    if (!listable(target))
        return false;
    // Taken before path_ is overwritten. Setting the same folder again still refills the list, but
    // emits nothing.
    const bool moved = target != path_;
    path_ = target;
    // fill reads path_ for the ancestors, so path_ must be set first.
    fill(subFolders(target));
    if (moved)
        emit changed();
    return true;
}

bool FolderList::refresh()
{
    // Unlike setPath, this never emits changed, even though the list is rebuilt.
    if (!listable(path_))
        return false;
    fill(subFolders(path_));
    return true;
}

void FolderList::fill(const QStringList &children)
{
    // Deletes every item, so item pointers held from before are no longer valid.
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QString &name, const QString &full, int depth, const QIcon &icon) {
        auto *item = new QListWidgetItem(icon, name, this);
        item->setData(PathRole, full);
        item->setData(DepthRole, depth);
        return item;
    };

    // For "/usr/share", parts are "usr" and "share". The entries become "/" at depth 0, "usr"
    // (/usr) at depth 1, "share" (/usr/share) at depth 2, and the sub-folders at depth 3. At "/"
    // itself, parts is empty, so only the root entry comes before the sub-folders at depth 1.
    QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString full = QStringLiteral("/");
    QListWidgetItem *current = add(full, full, 0, openIcon);
    for (int i = 0; i < parts.size(); ++i) {
        // Joins with exactly one slash, so "/" plus "usr" gives "/usr", not "//usr".
        full = QDir(full).filePath(parts.at(i));
        // After the loop, current is the folder's own entry, or the root entry when the path is
        // "/".
        current = add(parts.at(i), full, i + 1, openIcon);
    }
    const int childDepth = int(parts.size()) + 1;
    for (const QString &child : children)
        add(child, QDir(path_).filePath(child), childDepth, closedIcon);
    setCurrentItem(current);
    // The sub-folders in view as far as the height allows, the current folder always.
    if (count() > 0)
        scrollToItem(item(count() - 1));
    // Each scroll moves only as far as needed. The first pulls the view down to the last
    // sub-folder, and this one moves back only if that pushed the current folder off the top.
    scrollToItem(current);
}

void FolderList::open(QListWidgetItem *item)
{
    // Opening an entry whose folder has since vanished is refused quietly by setPath.
    if (item)
        setPath(item->data(PathRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter open the current entry. The event is not
    // passed on, so the base class does nothing with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

FileList::FileList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit clicked(item->text()); });
    setFolder(QDir::currentPath());
}

bool FileList::setFolder(const QString &folder)
{
    const QString target = absoluteClean(folder);
    // Same rules as FolderList::setPath, except that no signal is sent.
    if (!listable(target))
        return false;
    folder_ = target;
    return refresh();
}

void FileList::setPattern(const QString &pattern)
{
    // Kept even when the folder can no longer be listed; the list then keeps its old contents.
    pattern_ = pattern;
    refresh();
}

bool FileList::refresh()
{
    if (!listable(folder_))
        return false;
    QDir dir(folder_);
    // Empty pieces are skipped, so "*.xls;;*.csv" gives two filters.
    dir.setNameFilters(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    // QDir::Files without QDir::Hidden leaves hidden files out.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    clear();
    addItems(files);
    return true;
}
