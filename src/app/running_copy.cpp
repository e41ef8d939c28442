#include "app/running_copy.h"

#include "shared/window_registry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <unistd.h>

namespace {
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
} // namespace

// The folder's real path, hashed so that any path fits a socket's short name; the user's id keeps
// another user's socket of the same path from standing in the way.
QString RunningCopy::serverName(const QString &dataFolder)
{
    const QFileInfo info(dataFolder);
    const QString path = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("kestrova-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

RunningCopy::RunningCopy(const QString &dataFolder)
    : folder_(dataFolder), serverName_(serverName(dataFolder)), lock_(QDir(dataFolder).filePath(LockFileName))
{
    // Age never makes a lock stale: a copy may run for days. Only a holder that is gone does.
    lock_.setStaleLockTime(0);
}

RunningCopy::~RunningCopy() = default;

RunningCopy::Start RunningCopy::start()
{
    // The holder may be between taking the lock and listening, or just ending: a few tries.
    const QDeadlineTimer deadline(5000);
    for (;;) {
        if (lock_.tryLock(0)) {
            if (!listen())
                qWarning("Kestrova: a later start on %s cannot reach this copy: %s", qPrintable(folder_),
                         qPrintable(server_->errorString()));
            return Start::First;
        }
        if (lock_.error() != QLockFile::LockFailedError)
            return Start::First;
        if (handOver())
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::Unreachable;
        QThread::msleep(100);
    }
}

qint64 RunningCopy::holderProcess() const
{
    qint64 pid = 0;
    QString host, application;
    return lock_.getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool RunningCopy::listen()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, a socket left under the name is a crashed copy's.
    QLocalServer::removeServer(serverName_);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine())
                    if (socket->readLine() == kShowRequest)
                        emit showRequested();
            });
        }
    });
    // A later start that came while this copy ends would hand over to nobody: once the event loop
    // is left it finds no socket, and takes the folder when the lock goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, server_.get(), &QLocalServer::close);
    return server_->listen(serverName_);
}

bool RunningCopy::handOver() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

namespace {

QWidget *windowOnShow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *main = WindowRegistry::find(QStringLiteral("Startfrm"));
    for (QWidget *w : WindowRegistry::loaded())
        if (w != main && w->isWindow() && w->isVisible())
            return w;
    return main && main->isVisible() ? main : nullptr;
}

} // namespace

void BringProgramToFront()
{
    QWidget *front = windowOnShow();
    if (!front)
        return;
    // A dialog over a minimised window comes back with the window.
    for (QWidget *w = front; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}
