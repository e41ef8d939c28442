#pragma once

#include <QListWidget>
#include <QString>

// A folder path ending in one slash, as the path labels beside the lists show it.
inline QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The folder list: the current folder's ancestors from "/" down, then its sub-folders (hidden
// ones left out, in order without regard to case), drawn as a tree opened down to the current
// folder. A double-click or Enter on a folder opens it. It is read at once, never in the
// background, so a caller sees the new contents as soon as setPath returns.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    // The path each entry stands for.
    static constexpr int PathRole = Qt::UserRole;

    // Starts on the current directory.
    explicit FolderList(QWidget *parent = nullptr);

    QString path() const { return path_; }
    // False, and nothing changes, when the folder does not exist or cannot be listed.
    bool setPath(const QString &path);
    // Reads the current folder again; false when it can no longer be listed.
    bool refresh();

signals:
    // Once for every change of path().
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open(QListWidgetItem *item);
    void fill(const QStringList &children);

    QString path_;
};

// The file list: the files of a folder whose names match the pattern without regard to case
// ("*.xls" lists "a.XLS"; several patterns are separated by ";"), sorted the same way, hidden
// files left out.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString folder() const { return folder_; }
    // False, and nothing changes, when the folder cannot be listed.
    bool setFolder(const QString &folder);
    QString pattern() const { return pattern_; }
    void setPattern(const QString &pattern);
    // Reads the folder again; false when it can no longer be listed.
    bool refresh();

signals:
    void clicked(const QString &name);

private:
    QString folder_;
    QString pattern_ = QStringLiteral("*");
};
