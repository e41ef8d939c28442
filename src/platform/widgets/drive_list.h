#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <memory>

// A mounted volume as the drive list shows it.
struct Volume {
    QString root;  // its mount point, "/" or "/media/me/STICK"
    QString label; // may be empty
};

// Where the drive list's volumes come from; tests put their own volumes in place.
class VolumeProvider {
public:
    virtual ~VolumeProvider() = default;
    virtual QList<Volume> volumes() const = 0;
    // The root of the volume that holds `folder`, whether or not volumes() offers it.
    virtual QString rootOf(const QString &folder) const = 0;
};

// The system's volumes: those QStorageInfo reports valid and ready, without pseudo file systems
// (proc, sysfs, devtmpfs, cgroup and the like).
class SystemVolumes : public VolumeProvider {
public:
    QList<Volume> volumes() const override;
    QString rootOf(const QString &folder) const override;
};

// The drive list: one entry per volume, shown as its root and its label when it has one.
// `changed` is emitted once for every change of the chosen drive, by the user or by code.
// A volume that cannot be read is still listed: moving a FolderList to its root is what fails.
// The volume of the fall-back folder (the home folder unless set) is always listed: it stands
// where the original fell back to drive C:.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    // Null puts the system's volumes back.
    static void setProvider(std::shared_ptr<VolumeProvider> provider);
    static const VolumeProvider &provider();

    // The chosen volume's root.
    QString drive() const;
    // Chooses the volume that holds `path` (the deepest one when volumes nest); false, and
    // nothing changes, when no listed volume holds it.
    bool setDrive(const QString &path);
    // The same without a drive change: the list follows a folder chosen in a folder list, and a
    // later choice of the volume it showed before is a change again.
    bool followDrive(const QString &path);
    // The folder whose volume the list falls back to; reads the volumes again.
    void setFallbackFolder(const QString &folder);
    // The volume of the fall-back folder.
    QString fallbackDrive() const;
    // Reads the volumes again, keeping the chosen one when it is still there.
    void refresh();

signals:
    void changed();

protected:
    // The list is read again each time it opens, so a medium mounted meanwhile shows.
    void showPopup() override;

private:
    QString lastDrive_;
    QString fallbackFolder_;
};
