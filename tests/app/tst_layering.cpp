// The layers of src/ as the build keeps them: platform <- shared <- shell, activities, plus,
// utilities; no window library includes another's headers, so what crosses windows goes through
// the shared module, the settings store or the files. Only the application layer sees them all.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The layer of a file or an included path, relative to src/: "platform", "shared", "shell",
// "activities/hangman" ...; "app" for the application layer and main.cpp.
QString layerOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return QStringLiteral("app");
    const QString &top = parts.first();
    if (top == QLatin1String("activities") || top == QLatin1String("plus") || top == QLatin1String("utilities"))
        return parts.size() > 2 ? top + QLatin1Char('/') + parts.at(1) : top;
    return top;
}

bool mayInclude(const QString &from, const QString &to)
{
    if (from == to || from == QLatin1String("app") || to == QLatin1String("platform"))
        return true;
    if (to == QLatin1String("shared"))
        return from != QLatin1String("platform");
    return false;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void noLayerIncludesAHigherOneOrASibling()
    {
        const QString src = qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/src/");
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        QStringList faults;
        int files = 0;
        QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = path.mid(src.size());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            const QString from = layerOf(rel);
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                // A name without a folder is a generated file or a neighbour in the same folder.
                if (!target.contains(QLatin1Char('/')))
                    continue;
                const QString to = layerOf(target);
                if (!mayInclude(from, to))
                    faults << rel + QStringLiteral(" includes ") + target;
            }
        }
        QVERIFY(files > 50);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLayering)
#include "tst_layering.moc"
