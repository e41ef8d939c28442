// The layers of src/ as the build keeps them: platform <- shared <- shell, activities, plus,
// utilities; no window library includes another's headers, so what crosses windows goes through
// the shared module, the settings store or the files. Only the application layer sees them all.
// Beside it, the one closed-window idiom: outside the frame, no window checks with a QPointer of
// its own whether it survived a step; it asks survives(), waitSeconds() and their kin.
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

// The classes of src/ built on the frame's windows.
QStringList windowClasses(const QString &text)
{
    static const QRegularExpression windowClass(
        QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(?:ActivityWindow|ProgramWindow)\\b"));
    QStringList out;
    for (auto m = windowClass.globalMatch(text); m.hasNext();)
        out << m.next().captured(1);
    return out;
}

// The lines of a window's source that keep a guarded pointer to a window (its own `this`, or any
// pointer of a window class) to learn afterwards whether it is still there.
QStringList survivalChecks(const QString &text, const QStringList &windows)
{
    const QString classes = QStringList(windows + QStringList{QStringLiteral("ActivityWindow"), QStringLiteral("ProgramWindow")})
                                .join(QLatin1Char('|'));
    const QRegularExpression guard(QStringLiteral("QPointer\\s*<\\s*(?:const\\s+)?(?:%1)\\s*>|"
                                                  "QPointer\\s*<[^>]*>\\s*\\w+\\s*[({=]\\s*this\\s*[)};]")
                                       .arg(classes));
    QStringList out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (guard.match(lines.at(i)).hasMatch())
            out << QStringLiteral("%1: %2").arg(i + 1).arg(lines.at(i).trimmed());
    return out;
}

struct SourceFile {
    QString rel;
    QString text;
};

QList<SourceFile> sources()
{
    const QString src = qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/src/");
    QList<SourceFile> out;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.append({path.mid(src.size()), QString::fromUtf8(f.readAll())});
    }
    return out;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void noLayerIncludesAHigherOneOrASibling()
    {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        QStringList faults;
        const QList<SourceFile> files = sources();
        for (const SourceFile &file : files) {
            const QString from = layerOf(file.rel);
            for (auto m = include.globalMatch(file.text); m.hasNext();) {
                const QString target = m.next().captured(1);
                // A name without a folder is a generated file or a neighbour in the same folder.
                if (!target.contains(QLatin1Char('/')))
                    continue;
                const QString to = layerOf(target);
                if (!mayInclude(from, to))
                    faults << file.rel + QStringLiteral(" includes ") + target;
            }
        }
        QVERIFY(files.size() > 50);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What the check below takes for a survival check, and what it leaves alone.
    void survivalCheckPatterns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("own this") << "    QPointer<Form9> self(this);" << true;
        QTest::newRow("base class, braces") << "QPointer<ActivityWindow> guard{this};" << true;
        QTest::newRow("assigned this") << "QPointer<QWidget> alive = this;" << true;
        QTest::newRow("a window kept") << "QPointer<Form3> window_;" << true;
        QTest::newRow("a control") << "QPointer<QPushButton> escapeButton_;" << false;
        QTest::newRow("the frame's call") << "if (!survives([&] { step(); }))" << false;
    }
    void survivalCheckPatterns()
    {
        QFETCH(QString, line);
        QFETCH(bool, flagged);
        QCOMPARE(!survivalChecks(line, {QStringLiteral("Form3"), QStringLiteral("Form9")}).isEmpty(), flagged);
    }

    // Windows learn whether they survived a step from the frame (survives(), waitSeconds(),
    // yieldEvents() ...), never from a guarded pointer of their own; only the frame keeps one.
    void windowsAskTheFrameWhetherTheySurvived()
    {
        const QList<SourceFile> files = sources();
        QStringList windows;
        for (const SourceFile &file : files)
            windows << windowClasses(file.text);
        QVERIFY(windows.contains(QStringLiteral("Form6")));
        QStringList faults;
        for (const SourceFile &file : files) {
            const QString layer = layerOf(file.rel);
            if (layer == QLatin1String("platform") || layer == QLatin1String("shared"))
                continue;
            for (const QString &line : survivalChecks(file.text, windows))
                faults << file.rel + QLatin1Char(':') + line;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLayering)
#include "tst_layering.moc"
