// Leaks on purpose from inside a Qt event handler, where nearly every allocation of the program is
// made. Its test passes only when leak checking reports the leak, so suppressions that would hide
// our own leaks fail the suite.
#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        auto *leaked = new QObject;
        leaked->setObjectName(QStringLiteral("leaked on purpose"));
        QCoreApplication::quit();
    });
    return app.exec();
}
