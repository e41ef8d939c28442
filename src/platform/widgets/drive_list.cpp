#include "platform/widgets/drive_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

namespace {

std::shared_ptr<VolumeProvider> g_provider;

bool isPseudoFileSystem(const QByteArray &type)
{
    static const QList<QByteArray> pseudo{
        "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "ramfs", "cgroup", "cgroup2",
        "securityfs", "pstore", "bpf", "debugfs", "tracefs", "configfs", "fusectl", "mqueue",
        "hugetlbfs", "autofs", "binfmt_misc", "efivarfs", "nsfs", "rpc_pipefs", "nfsd",
        "selinuxfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal"};
    return pseudo.contains(type);
}

// True when `root` is `path` or one of its ancestors.
bool holds(const QString &root, const QString &path)
{
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

QList<Volume> SystemVolumes::volumes() const
{
    QList<Volume> out;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        // Single files bind-mounted into containers are no volumes either.
        if (!s.isValid() || !s.isReady() || isPseudoFileSystem(s.fileSystemType())
            || !QFileInfo(s.rootPath()).isDir())
            continue;
        out.append({s.rootPath(), s.name()});
    }
    return out;
}

QString SystemVolumes::rootOf(const QString &folder) const
{
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.rootPath() : QStringLiteral("/");
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent), fallbackFolder_(QDir::homePath())
{
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (drive() == lastDrive_)
            return;
        lastDrive_ = drive();
        emit changed();
    });
}

void DriveList::setProvider(std::shared_ptr<VolumeProvider> provider)
{
    g_provider = std::move(provider);
}

const VolumeProvider &DriveList::provider()
{
    static const SystemVolumes system;
    if (g_provider)
        return *g_provider;
    return system;
}

QString DriveList::drive() const
{
    return currentData().toString();
}

bool DriveList::setDrive(const QString &path)
{
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        if (holds(root, target) && (best < 0 || root.size() > itemData(best).toString().size()))
            best = i;
    }
    if (best < 0)
        return false;
    setCurrentIndex(best);
    return true;
}

bool DriveList::followDrive(const QString &path)
{
    const QSignalBlocker quiet(this);
    if (!setDrive(path))
        return false;
    lastDrive_ = drive();
    return true;
}

void DriveList::setFallbackFolder(const QString &folder)
{
    fallbackFolder_ = folder;
    refresh();
}

QString DriveList::fallbackDrive() const
{
    return provider().rootOf(fallbackFolder_);
}

void DriveList::refresh()
{
    QList<Volume> volumes = provider().volumes();
    // A volume the system does not offer (none at all, or one it filters out) still holds the
    // folder the list falls back to.
    const QString fallback = fallbackDrive();
    if (std::none_of(volumes.cbegin(), volumes.cend(), [&](const Volume &v) { return v.root == fallback; }))
        volumes.prepend({fallback, {}});
    {
        // Re-reading the same volumes is no change.
        const QSignalBlocker quiet(this);
        clear();
        for (const Volume &v : volumes) {
            const QString shown = v.label.isEmpty() ? v.root
                                                    : QStringLiteral("%1  [%2]").arg(v.root, v.label);
            addItem(shown, v.root);
        }
        int keep = findData(lastDrive_);
        if (keep < 0)
            keep = findData(fallback);
        setCurrentIndex(keep >= 0 ? keep : 0);
    }
    if (drive() != lastDrive_) {
        lastDrive_ = drive();
        emit changed();
    }
}

void DriveList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}
