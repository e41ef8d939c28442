// The layers of src/ as the build keeps them: core <- platform <- shared <- shell, activities,
// plus, utilities. core/ includes only itself and every layer may use it; platform/ is one layer
// whatever its sub-folder. No window library includes another's headers, so what crosses windows
// goes through the shared module, the settings store or the files. Only the application layer
// sees them all. A module (modules/<name>) shares no code with the program but the interface it
// implements: it includes only that header, and nothing includes the module. The build-time
// tools and the core library compile no file of a window's folder, and within a folder no two
// units need each other. An include of the project's own header counts in angle brackets as in
// quotes. Beside it, the one closed-window idiom: outside the frame, no window checks with a
// QPointer of its own whether it survived a step, nor asks whether it is closing; it asks
// survives(), waitSeconds() and their kin, and shows its dialogs and the shared module's boxes
// through those calls too, never through the Dialogs service or the module itself.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The layer of a file or an included path, relative to src/: "core", "platform", "shared",
// "shell", "activities/hangman", "modules/sound" ...; "app" for the application layer and main.cpp.
QString layerOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return QStringLiteral("app");
    const QString &top = parts.first();
    if (top == QLatin1String("activities") || top == QLatin1String("plus") || top == QLatin1String("utilities")
        || top == QLatin1String("modules"))
        return parts.size() > 2 ? top + QLatin1Char('/') + parts.at(1) : top;
    return top;
}

bool mayInclude(const QString &from, const QString &to)
{
    // The layers every window stands on, from the bottom: each includes only those below it.
    static const QStringList base{QStringLiteral("core"), QStringLiteral("platform"), QStringLiteral("shared")};
    if (from == to)
        return true;
    if (from.startsWith(QLatin1String("modules")) || to.startsWith(QLatin1String("modules")))
        return false;
    const auto fromRank = base.indexOf(from);
    const auto toRank = base.indexOf(to);
    if (toRank >= 0)
        return fromRank < 0 || toRank < fromRank;
    return from == QLatin1String("app");
}

struct SourceFile {
    QString rel;
    QString text;
};

// The folders of src/ that hold the project's headers.
const QStringList &projectFolders()
{
    static const QStringList folders{"activities", "app",  "core",  "modules",  "platform",
                                     "plus",       "shared", "shell", "utilities"};
    return folders;
}

// The headers a text includes, as written: every one in quotes, and those in angle brackets
// that lie in a folder of src/ ("#include <shared/hinfo1.h>"), not a library's.
QStringList includesOf(const QString &text)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*(?:\"([^\"]+)\"|<([^>]+)>)"),
                                            QRegularExpression::MultilineOption);
    QStringList out;
    for (auto m = include.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        const QString angled = match.captured(2);
        if (angled.isEmpty())
            out << match.captured(1);
        else if (angled.contains(QLatin1Char('/')) && projectFolders().contains(angled.section(QLatin1Char('/'), 0, 0)))
            out << angled;
    }
    return out;
}

// The names a text lists in a macro's parentheses: the interfaces a header declares
// (Q_DECLARE_INTERFACE) or a module's class implements (Q_INTERFACES).
QSet<QString> interfaceNames(const QString &text, const QString &macro)
{
    const QRegularExpression call(QRegularExpression::escape(macro) + QStringLiteral("\\s*\\(([^),]*)"));
    QSet<QString> out;
    for (auto m = call.globalMatch(text); m.hasNext();)
        for (const QString &name : m.next().captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            out.insert(name);
    return out;
}

// Every include across layers that the layers forbid, as "file includes target". A module's
// include is allowed where the header declares an interface the including file implements.
QStringList includeFaults(const QList<SourceFile> &files)
{
    QHash<QString, QString> texts;
    for (const SourceFile &file : files)
        texts.insert(file.rel, file.text);
    QStringList faults;
    for (const SourceFile &file : files) {
        const QString from = layerOf(file.rel);
        for (const QString &target : includesOf(file.text)) {
            // A name without a folder is a generated file or a neighbour in the same folder.
            if (!target.contains(QLatin1Char('/')))
                continue;
            const QString to = layerOf(target);
            if (mayInclude(from, to))
                continue;
            if (from.startsWith(QLatin1String("modules")) && !to.startsWith(QLatin1String("modules"))
                && interfaceNames(texts.value(target), QStringLiteral("Q_DECLARE_INTERFACE"))
                       .intersects(interfaceNames(file.text, QStringLiteral("Q_INTERFACES"))))
                continue;
            faults << file.rel + QStringLiteral(" includes ") + target;
        }
    }
    return faults;
}

// The files of a window's folder (or of the shell) that a CMake list names by path, comments aside:
// "src/activities/quotes/quote_table_data.cpp", or a unit "plus/thoughts/thought_content_rules".
QStringList windowFilesNamed(const QString &cmakeText)
{
    static const QRegularExpression comment(QStringLiteral("#[^\n]*"));
    static const QRegularExpression windowFile(
        QStringLiteral("(?:^|[\\s/\"(;])((?:activities|plus|utilities)/[\\w-]+/[\\w.-]+|shell/[\\w.-]+)"));
    QStringList out;
    const QString text = QString(cmakeText).remove(comment);
    for (auto m = windowFile.globalMatch(text); m.hasNext();)
        out << m.next().captured(1);
    return out;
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
// pointer of a window class) to learn afterwards whether it is still there, or that ask a window
// whether it is closing.
QStringList survivalChecks(const QString &text, const QStringList &windows)
{
    const QString classes = QStringList(windows + QStringList{QStringLiteral("ActivityWindow"), QStringLiteral("ProgramWindow")})
                                .join(QLatin1Char('|'));
    const QRegularExpression guard(QStringLiteral("QPointer\\s*<\\s*(?:const\\s+)?(?:%1)\\s*>|"
                                                  "QPointer\\s*<[^>]*>\\s*\\w+\\s*[({=]\\s*this\\s*[)};]|"
                                                  "\\bisClosing\\s*\\(")
                                       .arg(classes));
    QStringList out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (guard.match(lines.at(i)).hasMatch())
            out << QStringLiteral("%1: %2").arg(i + 1).arg(lines.at(i).trimmed());
    return out;
}

// Whether a file lies in a window's folder, whose dialogs go through its frame: activities/,
// plus/, utilities/ and shell/, the main window aside (the program's root, it has no frame).
bool inWindowFolder(const QString &rel)
{
    const QString top = rel.section(QLatin1Char('/'), 0, 0);
    const bool windows = top == QLatin1String("activities") || top == QLatin1String("plus")
        || top == QLatin1String("utilities") || top == QLatin1String("shell");
    return windows && !rel.startsWith(QLatin1String("shell/startfrm"));
}

// The lines of a source that show a dialog past the window's frame: through the Dialogs
// service, or one of the shared module's boxes called by its own name. The frame's calls of the
// same names (showLoadingError(), reportFailedSave() ...) say whether the window survived.
QStringList dialogsPastTheFrame(const QString &text)
{
    static const QRegularExpression call(QStringLiteral(
        "\\bServices\\s*::\\s*dialogs\\s*\\(|"
        "\\b(?:ShowColorConflict|ShowLoadingError|ShowAllDisplayed|ReportFailedSave|ReportFileFailure)\\s*\\("));
    QStringList out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines.at(i).section(QStringLiteral("//"), 0, 0);
        if (call.match(code).hasMatch())
            out << QStringLiteral("%1: %2").arg(i + 1).arg(lines.at(i).trimmed());
    }
    return out;
}

// The units of each folder that need each other round a cycle: unit A needs unit B (same
// folder, another unit) when A's header or source includes B's header; a private header
// (name_private.h) belongs to its unit. One line a cycle, its units in order
// ("activities/tictactoe: answer_round question_bank").
QStringList includeCycles(const QList<SourceFile> &files)
{
    static const QRegularExpression extension(QStringLiteral("(_private)?\\.(h|cpp)$"));
    const auto unitOf = [](const QString &path) { return QString(path).remove(extension); };
    const auto folderOf = [](const QString &path) { return path.left(std::max(0, int(path.lastIndexOf(QLatin1Char('/'))))); };
    QSet<QString> known;
    for (const SourceFile &file : files)
        known.insert(file.rel);
    QMap<QString, QSet<QString>> needs;
    for (const SourceFile &file : files) {
        const QString folder = folderOf(file.rel);
        const QString unit = unitOf(file.rel);
        needs[unit];
        for (QString target : includesOf(file.text)) {
            // A name without a folder is a neighbour in the same folder (or a generated file).
            if (!target.contains(QLatin1Char('/')))
                target = folder.isEmpty() ? target : folder + QLatin1Char('/') + target;
            if (folderOf(target) == folder && known.contains(target) && unitOf(target) != unit)
                needs[unit].insert(unitOf(target));
        }
    }
    // Tarjan's strongly connected components: a component of more than one unit is a cycle.
    QHash<QString, int> index;
    QHash<QString, int> low;
    QStringList stack;
    QSet<QString> onStack;
    QStringList cycles;
    std::function<void(const QString &)> visit = [&](const QString &unit) {
        index[unit] = low[unit] = int(index.size());
        stack << unit;
        onStack.insert(unit);
        for (const QString &next : needs.value(unit)) {
            if (!index.contains(next)) {
                visit(next);
                low[unit] = std::min(low[unit], low[next]);
            } else if (onStack.contains(next)) {
                low[unit] = std::min(low[unit], index[next]);
            }
        }
        if (low[unit] != index[unit])
            return;
        QStringList component;
        QString member;
        do {
            member = stack.takeLast();
            onStack.remove(member);
            component << member.mid(member.lastIndexOf(QLatin1Char('/')) + 1);
        } while (member != unit);
        if (component.size() > 1) {
            component.sort();
            cycles << folderOf(unit) + QStringLiteral(": ") + component.join(QLatin1Char(' '));
        }
    };
    for (auto it = needs.cbegin(); it != needs.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    cycles.sort();
    return cycles;
}

// The files below a folder of the source tree whose names match, relative to that folder.
QList<SourceFile> filesBelow(const QString &folder, const QStringList &patterns)
{
    const QString root = qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QLatin1Char('/') + folder + QLatin1Char('/');
    QList<SourceFile> out;
    QDirIterator it(root, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.append({path.mid(root.size()), QString::fromUtf8(f.readAll())});
    }
    return out;
}

QList<SourceFile> sources()
{
    return filesBelow(QStringLiteral("src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")});
}

} // namespace

Q_DECLARE_METATYPE(SourceFile)

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    // What the check below takes for an include across layers: small trees of their own.
    void includeRulePatterns_data()
    {
        QTest::addColumn<QList<SourceFile>>("files");
        QTest::addColumn<QStringList>("faults");
        const auto file = [](const char *rel, const QString &text) { return SourceFile{QLatin1String(rel), text}; };
        const auto including = [](const char *target) { return QStringLiteral("#include \"%1\"\n").arg(QLatin1String(target)); };
        const SourceFile player = file("platform/sound_player.h", "Q_DECLARE_INTERFACE(SoundPlayer, \"iid\")");
        const SourceFile engine = file("platform/spelling/spelling_engine.h", "Q_DECLARE_INTERFACE(SpellingEngine, \"iid\")");
        QTest::newRow("each layer on those below")
            << QList<SourceFile>{file("platform/grid/a.cpp", including("core/b.h") + including("platform/widgets/c.h")),
                                 file("shared/d.cpp", including("platform/e.h") + including("core/b.h")),
                                 file("plus/todo/f.cpp", including("shared/g.h") + including("core/b.h")),
                                 file("app/h.cpp", including("plus/todo/f.h") + including("shell/i.h")),
                                 file("main.cpp", including("app/h.h"))}
            << QStringList{};
        QTest::newRow("core on platform or shared")
            << QList<SourceFile>{file("core/a.cpp", including("platform/twips.h") + including("shared/hinfo1.h"))}
            << QStringList{"core/a.cpp includes platform/twips.h", "core/a.cpp includes shared/hinfo1.h"};
        QTest::newRow("in angle brackets")
            << QList<SourceFile>{file("core/a.cpp", "#include <shared/hinfo1.h>\n# include <platform/twips.h>\n"
                                                    "#include <QString>\n#include <QtCore/QList>\n#include <sys/stat.h>\n"),
                                 file("shared/b.cpp", "#include <core/vb.h>\n")}
            << QStringList{"core/a.cpp includes shared/hinfo1.h", "core/a.cpp includes platform/twips.h"};
        QTest::newRow("platform on shared")
            << QList<SourceFile>{file("platform/widgets/a.cpp", including("shared/hinfo1.h"))}
            << QStringList{"platform/widgets/a.cpp includes shared/hinfo1.h"};
        QTest::newRow("shared on a window, a window on another")
            << QList<SourceFile>{file("shared/a.cpp", including("shell/startfrm.h")),
                                 file("plus/todo/b.cpp", including("plus/planner/c.h"))}
            << QStringList{"shared/a.cpp includes shell/startfrm.h", "plus/todo/b.cpp includes plus/planner/c.h"};
        QTest::newRow("a module on the interface it implements")
            << QList<SourceFile>{player, file("modules/sound/m.cpp", including("platform/sound_player.h")
                                                                         + "Q_INTERFACES(SoundPlayer)")}
            << QStringList{};
        QTest::newRow("a module on other headers")
            << QList<SourceFile>{player, engine,
                                 file("modules/sound/m.cpp", including("platform/sound_player.h")
                                                                 + including("platform/spelling/spelling_engine.h")
                                                                 + including("core/vb.h") + "Q_INTERFACES(SoundPlayer)")}
            << QStringList{"modules/sound/m.cpp includes platform/spelling/spelling_engine.h",
                           "modules/sound/m.cpp includes core/vb.h"};
        QTest::newRow("anyone on a module")
            << QList<SourceFile>{file("app/a.cpp", including("modules/sound/m.h")),
                                 file("platform/b.cpp", including("modules/sound/m.h"))}
            << QStringList{"app/a.cpp includes modules/sound/m.h", "platform/b.cpp includes modules/sound/m.h"};
    }
    void includeRulePatterns()
    {
        QFETCH(QList<SourceFile>, files);
        QFETCH(QStringList, faults);
        QCOMPARE(includeFaults(files), faults);
    }

    void noLayerIncludesAHigherOneOrASibling()
    {
        const QList<SourceFile> files = sources();
        QVERIFY(files.size() > 50);
        // Every folder of src/ is one the angle-bracket includes are read for.
        for (const SourceFile &file : files)
            if (file.rel.contains(QLatin1Char('/')))
                QVERIFY2(projectFolders().contains(file.rel.section(QLatin1Char('/'), 0, 0)), qPrintable(file.rel));
        const QStringList faults = includeFaults(files);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What the check below takes for a window's file named in a CMake list, and what it leaves.
    void windowFilePatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("source by path")
            << "add_executable(t main.cpp ${CMAKE_SOURCE_DIR}/src/activities/quotes/quote_table_data.cpp)"
            << QStringList{"activities/quotes/quote_table_data.cpp"};
        QTest::newRow("a unit in a list") << "set(units core/vb\n    plus/thoughts/thought_content_rules)"
                                          << QStringList{"plus/thoughts/thought_content_rules"};
        QTest::newRow("the shell") << "\"${CMAKE_SOURCE_DIR}/src/shell/startfrm.cpp\"" << QStringList{"shell/startfrm.cpp"};
        QTest::newRow("core units") << "set(units core/cp1252 core/record_file)" << QStringList{};
        QTest::newRow("content") << "${CMAKE_SOURCE_DIR}/data/crosswords/level1.txt" << QStringList{};
        QTest::newRow("a comment") << "# once compiled from activities/crossword/crossword_rules.cpp" << QStringList{};
    }
    void windowFilePatterns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        QCOMPARE(windowFilesNamed(text), named);
    }

    // The tools and the core library take what they share with the windows from core/, so a
    // window's folder holds only what its library compiles.
    void noToolOrCoreCompilesAWindowsFile()
    {
        QList<SourceFile> lists;
        for (const SourceFile &list : filesBelow(QStringLiteral("tools"), {QStringLiteral("CMakeLists.txt")}))
            lists << SourceFile{QStringLiteral("tools/") + list.rel, list.text};
        // The core library's list, and the one that adds it.
        for (const SourceFile &list : filesBelow(QStringLiteral("src"), {QStringLiteral("CMakeLists.txt")}))
            if (list.rel == QLatin1String("CMakeLists.txt") || list.rel.startsWith(QLatin1String("core/")))
                lists << SourceFile{QStringLiteral("src/") + list.rel, list.text};
        QVERIFY(lists.size() > 5);
        QStringList faults;
        for (const SourceFile &list : std::as_const(lists))
            for (const QString &file : windowFilesNamed(list.text))
                faults << list.rel + QStringLiteral(" compiles ") + file;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // What the check below takes for an include cycle: small folders of their own.
    void includeCyclePatterns_data()
    {
        QTest::addColumn<QList<SourceFile>>("files");
        QTest::addColumn<QStringList>("cycles");
        const auto file = [](const char *rel, const QStringList &includes) {
            QString text;
            for (const QString &target : includes)
                text += QStringLiteral("#include \"%1\"\n").arg(target);
            return SourceFile{QLatin1String(rel), text};
        };
        QTest::newRow("two units")
            << QList<SourceFile>{file("x/a.h", {}), file("x/a.cpp", {"x/a.h", "x/b.h"}), file("x/b.h", {}),
                                 file("x/b.cpp", {"x/b.h", "x/a.h"})}
            << QStringList{"x: a b"};
        QTest::newRow("round three, one through a header")
            << QList<SourceFile>{file("x/a.h", {"x/b.h"}), file("x/b.h", {}), file("x/b.cpp", {"c.h"}), file("x/c.h", {}),
                                 file("x/c.cpp", {"x/a.h"})}
            << QStringList{"x: a b c"};
        QTest::newRow("a private header")
            << QList<SourceFile>{file("x/a.h", {}), file("x/a_private.h", {"x/a.h"}), file("x/a.cpp", {"x/a_private.h"})}
            << QStringList{};
        QTest::newRow("one way")
            << QList<SourceFile>{file("x/a.h", {}), file("x/a.cpp", {"x/a.h", "x/b.h"}), file("x/b.h", {}),
                                 file("x/b.cpp", {"x/b.h"})}
            << QStringList{};
        QTest::newRow("across folders")
            << QList<SourceFile>{file("x/a.h", {}), file("x/a.cpp", {"y/b.h"}), file("y/b.h", {}), file("y/b.cpp", {"x/a.h"})}
            << QStringList{};
    }
    void includeCyclePatterns()
    {
        QFETCH(QList<SourceFile>, files);
        QFETCH(QStringList, cycles);
        QCOMPARE(includeCycles(files), cycles);
    }

    // Within a folder the units form layers too: what one needs never needs it back.
    void noIncludeCycleInAFolder()
    {
        const QStringList cycles = includeCycles(sources());
        QVERIFY2(cycles.isEmpty(), qPrintable(cycles.join(QLatin1Char('\n'))));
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
        QTest::newRow("asks whether closing") << "    if (isClosing())" << true;
        QTest::newRow("asks another window") << "if (!w || w->isClosing ())" << true;
        QTest::newRow("the frame's call") << "if (!survives([&] { step(); }))" << false;
    }
    void survivalCheckPatterns()
    {
        QFETCH(QString, line);
        QFETCH(bool, flagged);
        QCOMPARE(!survivalChecks(line, {QStringLiteral("Form3"), QStringLiteral("Form9")}).isEmpty(), flagged);
    }

    // Windows learn whether they survived a step from the frame (survives(), waitSeconds(),
    // yieldEvents() ...), never from a guarded pointer of their own nor from isClosing(); only
    // the frame asks those.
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

    // What the check below takes for a dialog past the frame, and what it leaves alone.
    void dialogPatterns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("the service") << "    const int a = Services::dialogs().messageBox(t, 0, title);" << true;
        QTest::newRow("the service, spaced") << "Dialogs &d = Services :: dialogs ();" << true;
        QTest::newRow("a module box") << "        HINFO1::ShowLoadingError();" << true;
        QTest::newRow("a module report") << "HINFO1::ReportFailedSave(WriteTextSetting(r, v), windowTitle());" << true;
        QTest::newRow("a box by its bare name") << "    ShowAllDisplayed(item);" << true;
        QTest::newRow("the frame's box") << "    if (!showLoadingError())" << false;
        QTest::newRow("the frame's report") << "(void)reportFailedSave(result, windowTitle());" << false;
        QTest::newRow("the module's pointer") << "    HINFO1::ShowBusyPointer();" << false;
        QTest::newRow("another service") << "    Services::sound().beep();" << false;
        QTest::newRow("a comment") << "x = 1; // not HINFO1::ShowLoadingError() but the frame's" << false;
    }
    void dialogPatterns()
    {
        QFETCH(QString, line);
        QFETCH(bool, flagged);
        QCOMPARE(!dialogsPastTheFrame(line).isEmpty(), flagged);
    }

    // A window shows every dialog and box through its frame's calls, which say whether it
    // survived; the main window, which has no frame, asks the service itself.
    void windowsShowDialogsThroughTheFrame()
    {
        QStringList faults;
        int windowFiles = 0;
        for (const SourceFile &file : sources()) {
            if (!inWindowFolder(file.rel))
                continue;
            ++windowFiles;
            for (const QString &line : dialogsPastTheFrame(file.text))
                faults << file.rel + QLatin1Char(':') + line;
        }
        QVERIFY(windowFiles > 50);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLayering)
#include "tst_layering.moc"
