#include "platform/widgets/drive_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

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
    const QString home = homeRoot();
    bool homeListed = false;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        // Single files bind-mounted into containers are no volumes either.
        if (!s.isValid() || !s.isReady() || isPseudoFileSystem(s.fileSystemType())
            || !QFileInfo(s.rootPath()).isDir())
            continue;
        out.append({s.rootPath(), s.name()});
        homeListed = homeListed || s.rootPath() == home;
    }
    if (!homeListed)
        out.prepend({home, QStorageInfo(home).name()});
    return out;
}

QString SystemVolumes::homeRoot() const
{
    const QStorageInfo home(QDir::homePath());
    return home.isValid() ? home.rootPath() : QStringLiteral("/");
}

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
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

QString DriveList::homeDrive() const
{
    return provider().homeRoot();
}

void DriveList::refresh()
{
    const QList<Volume> volumes = provider().volumes();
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
            keep = findData(homeDrive());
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
