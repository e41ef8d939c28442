// The help window: topic pages, links between them, the contents page, and its place among
// the program's modal dialogs.
#include "fakes.h"
#include "platform/widgets/help_viewer.h"
#include "shared/help_topics.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>

namespace {

// Copies every file in data/help, under the directory named by KESTROVA_SOURCE_DIR, into the
// environment's content help folder. A missing source directory fails the test with its path
// shown.
void stageHelpPages(const TestEnvironment &env)
{
    const QDir source(qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/help"));
    QVERIFY2(source.exists(), qPrintable(source.path()));
    const QDir target(env.contentDir() + QStringLiteral("/help"));
    QVERIFY(QDir().mkpath(target.path()));
    for (const QString &name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), target.filePath(name)));
}

// Returns null when no help window exists; the browser is found by the object name "HelpBrowser".
QTextBrowser *browser()
{
    return HelpViewer::window() ? HelpViewer::window()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"))
                                : nullptr;
}

QString shownPage()
{
    // Gives only the shown page's file name, e.g. "1000.html".
    return QFileInfo(HelpViewer::currentSource().toLocalFile()).fileName();
}

QAction *toolbarAction(const char *name)
{
    // Finds a toolbar action by object name, e.g. "HelpBack"; the help window must already exist.
    return HelpViewer::window()->findChild<QAction *>(QLatin1String(name));
}

// Clicks the first link to `href` on the page on show, as the window system delivers a click,
// so a window blocked by a modal dialog would not get it.
bool clickLink(const QString &href)
{
    // Returns false when there is no browser, when the window is never exposed, or when no
    // fragment on the page links to href.
    QTextBrowser *b = browser();
    QWidget *top = HelpViewer::window();
    if (!b || !QTest::qWaitForWindowExposed(top))
        return false;
    QTextDocument *doc = b->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != href)
                continue;
            QTextCursor at(doc);
            // Aims at the middle character of the link, so the click lands inside it rather than
            // on its edge.
            at.setPosition(f.position() + f.length() / 2);
            b->setTextCursor(at);
            // Scrolls the link into view first, since a point outside the viewport would miss it.
            b->ensureCursorVisible();
            // The cursor rectangle is in viewport coordinates; mapping it to the top-level window
            // gives the point for the window-handle click.
            const QPoint p = b->viewport()->mapTo(top, b->cursorRect(at).center());
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, p);
            return true;
        }
    }
    return false;
}

// Counts the times a window is hidden.
struct HideCounter : QObject {
    // Installs itself on w; the caller must keep the counter alive for as long as w can be hidden.
    HideCounter(QWidget *w, int *count) : count_(count) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        *count_ += e->type() == QEvent::Hide;
        // Returning false lets every event, Hide included, reach the window unchanged.
        return false;
    }
    int *count_;
};

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    // Deleting the help window after each test means the next test starts with none, as the first
    // test checks.
    void cleanup()
    {
        delete HelpViewer::window();
    }

    void mainWindowTopicOpensOneHelpWindow()
    {
        TestEnvironment env;
        stageHelpPages(env);
        QVERIFY(!HelpViewer::window());

        HelpViewer::showTopic(1000, nullptr);
        QWidget *w = HelpViewer::window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova Help"));
        QCOMPARE(shownPage(), QStringLiteral("1000.html"));
        QCOMPARE(browser()->documentTitle(), QStringLiteral("The main window"));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Appointment notice")));
        QVERIFY(toolbarAction("HelpContents")->isEnabled());
        // Back is disabled on the first page, since there is no history yet.
        QVERIFY(!toolbarAction("HelpBack")->isEnabled());
        QVERIFY(w->width() >= 500 && w->height() >= 400);

        // Another topic reuses the window.
        HelpViewer::showTopic(2005, nullptr);
        QCOMPARE(HelpViewer::window(), w);
        QCOMPARE(shownPage(), QStringLiteral("2005.html"));
        QCOMPARE(w->findChildren<QTextBrowser *>().size(), 1);
    }

    void linksMoveBetweenTopics()
    {
        TestEnvironment env;
        stageHelpPages(env);
        HelpViewer::showTopic(1000, nullptr);

        QVERIFY(clickLink(QStringLiteral("2002.html")));
        QCOMPARE(shownPage(), QStringLiteral("2002.html"));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Use Puzzle")));

        // Back and Forward step through the history of followed links.
        toolbarAction("HelpBack")->trigger();
        QCOMPARE(shownPage(), QStringLiteral("1000.html"));
        QVERIFY(toolbarAction("HelpForward")->isEnabled());
        toolbarAction("HelpForward")->trigger();
        QCOMPARE(shownPage(), QStringLiteral("2002.html"));

        // Contents opens index.html, whose links also work.
        toolbarAction("HelpContents")->trigger();
        QCOMPARE(shownPage(), QStringLiteral("index.html"));
        QVERIFY(clickLink(QStringLiteral("2005.html")));
        QCOMPARE(shownPage(), QStringLiteral("2005.html"));
    }

    void unknownTopicShowsContents_data()
    {
        QTest::addColumn<int>("topic");
        // Unknown, zero and negative topic numbers all fall back to index.html.
        QTest::newRow("no such page") << 4242;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
    }
    void unknownTopicShowsContents()
    {
        QFETCH(int, topic);
        TestEnvironment env;
        stageHelpPages(env);
        HelpViewer::showTopic(topic, nullptr);
        QCOMPARE(shownPage(), QStringLiteral("index.html"));
        QCOMPARE(HelpViewer::window()->windowTitle(), QStringLiteral("Kestrova Help"));
    }

    void everyTopicHasItsOwnPage()
    {
        TestEnvironment env;
        stageHelpPages(env);
        // Each entry of HelpTopicTable needs a page named after its number with a non-empty title;
        // a failure names the topic's window.
        for (const HelpTopic &topic : HelpTopicTable()) {
            HelpViewer::showTopic(topic.number, nullptr);
            QCOMPARE(shownPage(), QStringLiteral("%1.html").arg(topic.number));
            QVERIFY2(!browser()->documentTitle().isEmpty(), qPrintable(topic.window));
        }
    }

    void brokenLinkAndWebAddress()
    {
        TestEnvironment env;
        const QDir help(env.contentDir() + QStringLiteral("/help"));
        QVERIFY(QDir().mkpath(help.path()));
        // Builds a bare help folder by hand, so only these two pages exist.
        const auto write = [&](const QString &name, const QByteArray &html) {
            QFile f(help.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html);
        };
        write(QStringLiteral("index.html"), "<html><head><title>Contents</title></head><body>c</body></html>");
        write(QStringLiteral("1000.html"),
              "<html><head><title>Main</title></head><body>"
              "<p><a href=\"https://www.kestrova.example/\">site</a></p>"
              "<p><a href=\"3999.html\">gone</a></p></body></html>");

        HelpViewer::showTopic(1000, nullptr);
        // A web address goes to the fake web opener, and the window stays on 1000.html.
        QVERIFY(clickLink(QStringLiteral("https://www.kestrova.example/")));
        QCOMPARE(env.web->opened, QList<QUrl>{QUrl(QStringLiteral("https://www.kestrova.example/"))});
        QCOMPARE(shownPage(), QStringLiteral("1000.html"));

        // A link to a page that does not exist lands on the contents page.
        QVERIFY(clickLink(QStringLiteral("3999.html")));
        QCOMPARE(shownPage(), QStringLiteral("index.html"));
    }

    void missingPagesGiveAMessage()
    {
        TestEnvironment env; // empty content folder
        HelpViewer::showTopic(2002, nullptr);
        QVERIFY(HelpViewer::window()->isVisible());
        // With no pages at all, the window still opens and shows the message telling the user to
        // reinstall.
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Help is not available")));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("install the program again")));
    }

    void usableWhileAModalDialogRuns()
    {
        TestEnvironment env;
        stageHelpPages(env);
        HelpViewer::showTopic(1000, nullptr);
        QWidget *w = HelpViewer::window();

        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect frame = w->frameGeometry();
        int hidden = 0;
        HideCounter counter(w, &hidden);

        // While a modal dialog runs, showing a topic with the dialog as parent must reuse the same
        // window without hiding or moving it, and its links must still answer clicks.
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        HelpViewer::showTopic(1010, &dialog);
        QCOMPARE(HelpViewer::window(), w);
        // The open window stays on the screen where it stood: one taken down and put up again is
        // placed anew by the window manager, which puts it where its frame stood.
        QCOMPARE(hidden, 0);
        QCOMPARE(w->frameGeometry(), frame);
        QCOMPARE(shownPage(), QStringLiteral("1010.html"));
        QVERIFY(clickLink(QStringLiteral("1000.html")));
        QCOMPARE(shownPage(), QStringLiteral("1000.html"));

        // The dialog closes; help stays open on its own.
        dialog.reject();
        // Once the dialog closes, the window has no parent and stays where it stood, still
        // answering clicks.
        QCOMPARE(HelpViewer::window(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->parentWidget());
        QCOMPARE(hidden, 0);
        QCOMPARE(w->frameGeometry(), frame);
        QVERIFY(clickLink(QStringLiteral("2002.html")));
        QCOMPARE(shownPage(), QStringLiteral("2002.html"));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
