// Usage: kestrova_helpcheck <help folder>
// Prints one line per fault and exits with 1 when there is any.
#include "platform/widgets/help_viewer.h"
#include "shared/help_topics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

QStringList g_faults;

void fault(const QString &page, const QString &what)
{
    g_faults << page + QStringLiteral(": ") + what;
}

QString readPage(const QDir &dir, const QString &name)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QSet<QString> anchorsOf(const QString &html)
{
    QSet<QString> ids;
    static const QRegularExpression re(QStringLiteral(R"((?:id|name)\s*=\s*["']([^"']+)["'])"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();)
        ids.insert(it.next().captured(1));
    return ids;
}

void checkPage(const QDir &dir, const QString &name, const QString &html)
{
    static const QRegularExpression title(QStringLiteral(R"(<title>\s*([^<]*\S)\s*</title>)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!title.match(html).hasMatch())
        fault(name, QStringLiteral("no title"));

    // <tag ... attr="value">: links of <a> may leave the program; every other reference
    // (style sheet, picture) must be a file beside the pages.
    static const QRegularExpression ref(
        QStringLiteral(R"(<(\w+)[^>]*?\s(href|src)\s*=\s*["']([^"']*)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = ref.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString tag = m.captured(1).toLower();
        const QString target = m.captured(3);
        static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
        if (scheme.match(target).hasMatch()) {
            if (tag != QStringLiteral("a"))
                fault(name, QStringLiteral("external resource ") + target);
            else if (!target.startsWith(QStringLiteral("https://")))
                fault(name, QStringLiteral("unexpected link ") + target);
            continue;
        }
        const qsizetype hash = target.indexOf(QLatin1Char('#'));
        const QString file = hash < 0 ? target : target.left(hash);
        const QString fragment = hash < 0 ? QString() : target.mid(hash + 1);
        if (file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))) {
            fault(name, QStringLiteral("link outside the help folder ") + target);
            continue;
        }
        const QString page = file.isEmpty() ? name : file;
        if (!QFile::exists(dir.filePath(page))) {
            fault(name, QStringLiteral("broken link ") + target);
            continue;
        }
        if (!fragment.isEmpty() && !anchorsOf(page == name ? html : readPage(dir, page)).contains(fragment))
            fault(name, QStringLiteral("no anchor for ") + target);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kestrova_helpcheck <help folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString contentsName = QString::fromLatin1(HelpViewer::ContentsPage);
    const QString contents = readPage(dir, contentsName);
    if (contents.isEmpty())
        fault(contentsName, QStringLiteral("missing"));

    for (const HelpTopic &topic : HelpTopicTable()) {
        const QString page = QStringLiteral("%1.html").arg(topic.number);
        if (!QFile::exists(dir.filePath(page)))
            fault(page, QStringLiteral("missing page for the %1 topic").arg(topic.window));
        const QRegularExpression listed(QStringLiteral(R"(href\s*=\s*["']%1["'])")
                                            .arg(QRegularExpression::escape(page)));
        if (!contents.isEmpty() && !listed.match(contents).hasMatch())
            fault(contentsName, QStringLiteral("does not list ") + page);
    }

    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &page : pages)
        checkPage(dir, page, readPage(dir, page));

    QTextStream err(stderr);
    for (const QString &f : g_faults)
        err << "help: " << f << '\n';
    return g_faults.isEmpty() ? 0 : 1;
}
